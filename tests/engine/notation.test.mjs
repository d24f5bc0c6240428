// Formula notation and ion arithmetic: display markup, names without " ion",
// units and the criss-cross formula, acids of anions and generated cations.
import { test } from "node:test";
import assert from "node:assert/strict";
import { scope } from "./engine.mjs";

const {
  SUBD,
  fHTML,
  chgHTML,
  ionHTML,
  bare,
  gcd,
  unit,
  ionicFormula,
  acidOf,
  genCat,
  prefixName,
  splitPrefix,
  upperNumerals,
  singleSpaced,
  IONS,
  XAN,
  CATS,
  ANS,
  IDE,
} = scope;

// The ion of IONS or XAN with this name.
const ALL = IONS.concat(XAN);
const ion = (n) => ALL.find((r) => r.n === n) || null;

test("display formulas put digit runs in subscripts, except the water count of a hydrate", () => {
  const cases = [
    ["Al2(SO4)3", "Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>"],
    ["NaCl", "NaCl"],
    ["[Al(OH)4]2", "[Al(OH)<sub>4</sub>]<sub>2</sub>"],
    ["CuSO4·5H2O", "CuSO<sub>4</sub>·5H<sub>2</sub>O"],
    ["Na2CO3·10H2O", "Na<sub>2</sub>CO<sub>3</sub>·10H<sub>2</sub>O"],
    ["CuSO4·H2O", "CuSO<sub>4</sub>·H<sub>2</sub>O"],
    ["H₂O", "H₂O"],
    ["P4O10", "P<sub>4</sub>O<sub>10</sub>"],
    ["(Hg2)3(PO4)2", "(Hg<sub>2</sub>)<sub>3</sub>(PO<sub>4</sub>)<sub>2</sub>"],
    ["12", "<sub>12</sub>"],
    ["", ""],
  ];
  // That this markup is already in the browser's own serialised form is
  // checked on the page (tests/page/engine-in-page.test.mjs).
  assert.deepEqual(
    cases.map(([f]) => fHTML(f)),
    cases.map(([, html]) => html),
  );
});

test("charges and ions are shown with superscript charges and the minus sign", () => {
  const r = {
    chg: [1, -1, 2, -3, 4, -4, 8].map(chgHTML),
    ions: [
      "mercury(I) ion",
      "phosphate ion",
      "sulfate ion",
      "ammonium ion",
      "chloride ion",
      "hexacyanidoferrate(II) ion",
      "tetrahydroxidoaluminate ion",
    ].map((n) => ionHTML(ion(n))),
  };
  assert.deepEqual(r.chg, [
    "<sup>+</sup>",
    "<sup>−</sup>",
    "<sup>2+</sup>",
    "<sup>3−</sup>",
    "<sup>4+</sup>",
    "<sup>4−</sup>",
    "<sup>8+</sup>",
  ]);
  assert.deepEqual(r.ions, [
    "Hg<sub>2</sub><sup>2+</sup>",
    "PO<sub>4</sub><sup>3−</sup>",
    "SO<sub>4</sub><sup>2−</sup>",
    "NH<sub>4</sub><sup>+</sup>",
    "Cl<sup>−</sup>",
    "Fe(CN)<sub>6</sub><sup>4−</sup>",
    "Al(OH)<sub>4</sub><sup>−</sup>",
  ]);
});

test('bare removes one trailing " ion" and nothing else; SUBD lists the subscript digits', () => {
  const names = [
    "sulfate ion",
    "carbide (acetylide) ion",
    "binoxalate",
    "ion",
    " ion",
    "lion",
    "ion ion",
    "ions",
    "cation",
  ];
  const r = { bare: names.map(bare), subd: SUBD };
  assert.deepEqual(r.bare, [
    "sulfate",
    "carbide (acetylide)",
    "binoxalate",
    "ion",
    "",
    "lion",
    "ion",
    "ions",
    "cation",
  ]);
  assert.equal(r.subd, "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089");
});

test("prefixed names: no mono- on the first element, the a/o dropped before oxide (kept in the 2005 form but for monoxide), read back by splitPrefix", () => {
  const cases = [
    [["N", 2, "O", 5], "dinitrogen pentoxide", "dinitrogen pentaoxide"],
    [["C", 1, "O", 1], "carbon monoxide", "carbon monoxide"],
    [["C", 1, "O", 2], "carbon dioxide", "carbon dioxide"],
    [["P", 4, "O", 10], "tetraphosphorus decoxide", "tetraphosphorus decaoxide"],
    [["S", 1, "F", 6], "sulfur hexafluoride", "sulfur hexafluoride"],
    [["N", 1, "Cl", 3], "nitrogen trichloride", "nitrogen trichloride"],
  ];
  assert.deepEqual(
    cases.map(([args]) => [prefixName(...args), prefixName(...args, "2005")]),
    cases.map(([, us, iupac]) => [us, iupac]),
  );
  // Every second word written, in both forms, reads back to its count and -ide word.
  for (const [sym, root] of IDE) {
    for (let c = 1; c <= 10; c++) {
      for (const form of ["us", "2005"]) {
        const second = prefixName("N", 1, sym, c, form).split(" ")[1];
        assert.deepEqual(
          splitPrefix(second, (w) => w === root),
          [c, root],
          `${sym} ${c} ${form}`,
        );
      }
    }
  }
  assert.equal(
    splitPrefix("pentchloride", (w) => w === "chloride"),
    null,
  );
});

test("Roman numerals in brackets are put in capitals; typed blanks are trimmed and single", () => {
  assert.deepEqual(
    ["iron(iii) oxide", "copper(i) sulfate(vi)", "tin(IV) chloride", "sodium chloride", "vi(ii)", "(ivx)"].map(
      upperNumerals,
    ),
    ["iron(III) oxide", "copper(I) sulfate(VI)", "tin(IV) chloride", "sodium chloride", "vi(II)", "(IVX)"],
  );
  assert.deepEqual(["  sodium \t\n chloride ", "\u0085iron\u0085(iii)\u00a0oxide\u0085", "", " "].map(singleSpaced), [
    "sodium chloride",
    "iron (iii) oxide",
    "",
    "",
  ]);
});

test("units of an ion keep the mercury(I) unit and complex ions whole", () => {
  const cases = [
    ["mercury(I) ion", 1, "Hg2"],
    ["mercury(I) ion", 3, "(Hg2)3"],
    ["tetrahydroxidoaluminate ion", 1, "[Al(OH)4]"],
    ["tetrahydroxidoaluminate ion", 2, "[Al(OH)4]2"],
    ["sulfate ion", 1, "SO4"],
    ["sulfate ion", 3, "(SO4)3"],
    ["azide ion", 3, "(N3)3"],
    ["peroxide ion", 2, "(O2)2"],
    ["chloride ion", 2, "Cl2"],
    ["iron(III) ion", 2, "Fe2"],
    ["ammonium ion", 1, "NH4"],
    ["carbide ion", 3, "C3"],
  ];
  const r = {
    units: cases.map(([n, c]) => unit(ion(n), c)),
    gen: unit({ f: "Ti", q: 3, n: "titanium(III) ion", k: "tm", gen: true }, 2),
    gcd: [
      [4, 6],
      [6, 4],
      [3, 1],
      [2, 2],
      [5, 0],
      [0, 5],
      [12, 18],
    ].map(([a, b]) => gcd(a, b)),
  };
  assert.deepEqual(
    r.units,
    cases.map((c) => c[2]),
  );
  assert.equal(r.gen, "Ti2");
  assert.deepEqual(r.gcd, [2, 2, 1, 2, 5, 5, 6]);
});

test("ionicFormula crosses the charges over, reduces, and never splits a unit", () => {
  const cases = [
    ["sodium ion", "chloride ion", "NaCl", 1, 1],
    ["aluminum ion", "sulfate ion", "Al2(SO4)3", 2, 3],
    ["calcium ion", "oxide ion", "CaO", 1, 1],
    ["lead(IV) ion", "oxide ion", "PbO2", 1, 2],
    ["tin(IV) ion", "sulfate ion", "Sn(SO4)2", 1, 2],
    ["ammonium ion", "phosphate ion", "(NH4)3PO4", 3, 1],
    ["mercury(I) ion", "chloride ion", "Hg2Cl2", 1, 2],
    ["mercury(I) ion", "nitrate ion", "Hg2(NO3)2", 1, 2],
    ["mercury(I) ion", "sulfate ion", "Hg2SO4", 1, 1],
    ["mercury(I) ion", "phosphate ion", "(Hg2)3(PO4)2", 3, 2],
    ["sodium ion", "peroxide ion", "Na2O2", 2, 1],
    ["sodium ion", "tetrahydroxidoaluminate ion", "Na[Al(OH)4]", 1, 1],
    ["barium ion", "tetrahydroxidoaluminate ion", "Ba[Al(OH)4]2", 1, 2],
    ["potassium ion", "hexacyanidoferrate(II) ion", "K4[Fe(CN)6]", 4, 1],
    ["iron(III) ion", "hexacyanidoferrate(II) ion", "Fe4[Fe(CN)6]3", 4, 3],
    ["aluminum ion", "carbide ion", "Al4C3", 4, 3],
    ["calcium ion", "carbide (acetylide) ion", "CaC2", 1, 1],
    ["iron(II) ion", "disulfide ion", "FeS2", 1, 1],
    ["calcium ion", "orthosilicate ion", "Ca2SiO4", 2, 1],
    ["ammonium ion", "sulfate ion", "(NH4)2SO4", 2, 1],
  ];
  const by = (list, n) => list.find((x) => x.n === n);
  const r = cases.map(([c, a]) => ionicFormula(by(CATS, c), by(ANS, a)));
  assert.deepEqual(
    r,
    cases.map(([, , f, nc, na]) => ({ f, nc, na })),
  );
});

test("every cation of CATS with every anion of ANS gives a neutral formula in lowest terms", () => {
  const gcd = (a, b) => (b ? gcd(b, a % b) : a);
  const bad = [];
  for (const c of CATS) {
    for (const a of ANS) {
      const r = ionicFormula(c, a);
      const ok =
        Object.keys(r).join() === "f,nc,na" &&
        r.nc * c.q + r.na * a.q === 0 &&
        gcd(r.nc, r.na) === 1 &&
        /^[A-Za-z0-9()[\]]+$/.test(r.f) &&
        r.f.includes(c.f) &&
        r.f.includes(a.f);
      if (!ok) bad.push([c.n, a.n, r]);
    }
  }
  assert.deepEqual(bad, []);
});

// The acids of ANS, in the order of ANS.
const ACIDS = [
  ["fluoride ion", "HF", "hydrofluoric acid"],
  ["chloride ion", "HCl", "hydrochloric acid"],
  ["bromide ion", "HBr", "hydrobromic acid"],
  ["iodide ion", "HI", "hydroiodic acid"],
  ["sulfide ion", "H2S", "hydrosulfuric acid"],
  ["cyanide ion", "HCN", "hydrocyanic acid"],
  ["cyanate ion", "HOCN", "cyanic acid"],
  ["azide ion", "HN3", "hydrazoic acid"],
  ["acetate ion", "CH3COOH", "acetic acid"],
  ["formate ion", "HCOOH", "formic acid"],
  ["benzoate ion", "C6H5COOH", "benzoic acid"],
  ["oxalate ion", "H2C2O4", "oxalic acid"],
  ["carbonate ion", "H2CO3", "carbonic acid"],
  ["nitrate ion", "HNO3", "nitric acid"],
  ["nitrite ion", "HNO2", "nitrous acid"],
  ["sulfate ion", "H2SO4", "sulfuric acid"],
  ["sulfite ion", "H2SO3", "sulfurous acid"],
  ["thiosulfate ion", "H2S2O3", "thiosulfuric acid"],
  ["phosphate ion", "H3PO4", "phosphoric acid"],
  ["hydrogen phosphite ion", "H3PO3", "phosphorous acid"],
  ["perchlorate ion", "HClO4", "perchloric acid"],
  ["chlorate ion", "HClO3", "chloric acid"],
  ["chlorite ion", "HClO2", "chlorous acid"],
  ["hypochlorite ion", "HClO", "hypochlorous acid"],
  ["perbromate ion", "HBrO4", "perbromic acid"],
  ["bromate ion", "HBrO3", "bromic acid"],
  ["bromite ion", "HBrO2", "bromous acid"],
  ["hypobromite ion", "HBrO", "hypobromous acid"],
  ["periodate ion", "HIO4", "periodic acid"],
  ["iodate ion", "HIO3", "iodic acid"],
  ["iodite ion", "HIO2", "iodous acid"],
  ["hypoiodite ion", "HIO", "hypoiodous acid"],
  ["permanganate ion", "HMnO4", "permanganic acid"],
  ["chromate ion", "H2CrO4", "chromic acid"],
  ["dichromate ion", "H2Cr2O7", "dichromic acid"],
  ["silicate ion", "H2SiO3", "silicic acid"],
  ["borate ion", "H3BO3", "boric acid"],
  ["arsenate ion", "H3AsO4", "arsenic acid"],
  ["arsenite ion", "H3AsO3", "arsenous acid"],
];

test("acidOf over ANS gives exactly the 39 acids, in order; every other anion has none", () => {
  const r = ANS.map((a) => [a.n, acidOf(a)]);
  const acids = r.filter(([, acid]) => acid !== null && acid !== undefined);
  assert.deepEqual(
    acids,
    ACIDS.map(([n, f, name]) => [n, { f, name }]),
  );
  const none = r.filter(([, acid]) => acid === null).map(([n]) => n);
  assert.equal(none.length, 25);
  for (const n of [
    "hydroxide ion",
    "oxide ion",
    "nitride ion",
    "peroxide ion",
    "hydrogen sulfate ion",
    "manganate ion",
    "disulfide ion",
    "carbide ion",
    "carbide (acetylide) ion",
  ]) {
    assert.ok(none.includes(n), n);
  }
});

test("acidOf gives a fresh record each call and reads the name, not the position", () => {
  const sulfate = ANS.find((a) => a.n === "sulfate ion");
  const r = {
    fresh: acidOf(sulfate) !== acidOf(sulfate),
    // A record that is no table ion still gets its acid by name and charge.
    made: acidOf({ f: "XO4", q: -2, n: "sulfate ion" }),
    noStem: acidOf({ f: "X", q: -1, n: "constructor ion" }),
  };
  assert.deepEqual(r, { fresh: true, made: { f: "H2XO4", name: "sulfuric acid" }, noStem: null });
});

test("genCat makes a variable-charge metal cation only for an allowed charge", () => {
  const cases = [
    ["Ti", 3, "titanium(III) ion", false],
    ["Ti", 2, "titanium(II) ion", true],
    ["Mn", 4, "manganese(IV) ion", false],
    ["Mn", 6, "manganese(VI) ion", true],
    ["Mn", 7, "manganese(VII) ion", false],
    ["Ni", 3, "nickel(III) ion", true],
    ["Ni", 4, "nickel(IV) ion", true],
    ["Co", 4, "cobalt(IV) ion", true],
    ["Cr", 4, "chromium(IV) ion", false],
    ["Os", 8, "osmium(VIII) ion", false],
    ["Po", 2, "polonium(II) ion", false],
    ["Fe", 3, "iron(III) ion", false],
    ["V", 2, "vanadium(II) ion", true],
    ["Tl", 1, "thallium(I) ion", false],
    // Yttrium, lanthanum and most lanthanides have the one charge +3: no generated cation.
    ["Y", 3, null],
    ["Gd", 3, null],
    ["Y", 4, null],
    ["Fe", 4, null],
    ["Cu", 3, null],
    ["Hg", 1, null],
    ["Au", 2, null],
    ["Na", 2, null],
    ["Na", 1, null],
    ["Al", 3, null],
    ["Sb", 3, null],
    ["Ge", 2, null],
    ["C", 4, null],
    ["U", 4, null],
    ["Fe", 0, null],
    ["Os", 9, null],
    ["Fe", -2, null],
    ["Fe", 2.5, null],
    ["fe", 2, null],
    ["FE", 2, null],
    ["constructor", 2, null],
  ];
  const r = cases.map(([s, q]) => genCat(s, q));
  assert.deepEqual(
    r,
    cases.map(([f, q, n, gen]) => (n === null ? null : { f, q, n, k: "tm", gen })),
  );
});

test("genCat agrees with every single-metal record of the table, and builds afresh", () => {
  const r = {
    table: IONS.filter((i) => i.k === "tm" && i.f !== "Hg2").map((i) => [i.n, genCat(i.f, i.q)]),
    fresh: genCat("Ti", 3) !== genCat("Ti", 3),
  };
  assert.equal(r.table.length, 20);
  for (const [n, g] of r.table) assert.deepEqual(g && [g.n, g.gen], [n, false], n);
  assert.ok(r.fresh);
});
