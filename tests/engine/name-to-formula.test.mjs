// Name to formula: the engine's nameToFormula (the one the page publishes as
// TQ._t.nameToFormula), and the cation and anion name indexes it reads.
import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { scope } from "./engine.mjs";

const { nameToFormula, CATN, CATS, C2M, ANN, ANS, XAN, ionicFormula, PEROXIDE_METALS, SUPEROXIDE_METALS } = scope;
const { METHANIDE_METALS, INTERSTITIAL_CARBIDES } = await import("../../page/data/compounds.js");

// nameToFormula on every text of the list.
function n2f(list) {
  return list.map((t) => nameToFormula(t));
}

const MSG = {
  2: (rest) => `Leave out mono- on the first element: write "${rest}".`,
  3: () => "Unknown acid name.",
  4: (metal, numeral = "II") =>
    `${metal} can form more than one ion \u2014 include the charge as a Roman numeral, e.g. "${metal}(${numeral}) \u2026".`,
  5: (el, suggestion) => `${el} has only one common charge, so no Roman numeral is used: write "${suggestion}".`,
  6: () =>
    'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  7: () => "Hydrate names apply to ionic compounds.",
};
const err = (n, ...args) => ({ err: MSG[n](...args) });

const FE2O3_STEPS = [
  "Cation: iron(III) = Fe<sup>3+</sup>; anion: oxide = O<sup>2\u2212</sup>.",
  "Balance the charges: 2 \u00d7 (+3) + 3 \u00d7 (-2) = 0 \u2192 Fe<sub>2</sub>O<sub>3</sub>.",
];
const CUSO4_STEPS = [
  "Cation: copper(II) = Cu<sup>2+</sup>; anion: sulfate = SO<sub>4</sub><sup>2\u2212</sup>.",
  "Balance the charges: 1 \u00d7 (+2) + 1 \u00d7 (-2) = 0 \u2192 CuSO<sub>4</sub>.",
];

// [typed, expected]. Expected is null, an error record, or {f, type, steps}
// where steps is the full list, or {index: text} for the steps a case names
// together with `count`, the number of steps.
const CASES = [
  ["", null],
  [" \t\u00a0\n\u3000\u0085\u2028 ", null],
  ["iron(III) oxide", { f: "Fe2O3", type: "ionic", steps: FE2O3_STEPS }],
  ["  Iron(  III )\u00a0 Oxide\t", { f: "Fe2O3", type: "ionic", steps: FE2O3_STEPS }],
  ["\u0085iron(III)\u0085\u2029oxide\u0085", { f: "Fe2O3", type: "ionic", steps: FE2O3_STEPS }],
  ["iron (III) oxide", err(4, "iron")],
  [
    "ferric chloride",
    {
      f: "FeCl3",
      type: "ionic",
      steps: { 0: "Cation: ferric = Fe<sup>3+</sup>; anion: chloride = Cl<sup>\u2212</sup>." },
      count: 2,
    },
  ],
  [
    "copper(II) sulfate pentahydrate",
    {
      f: "CuSO4\u00b75H2O",
      type: "hydrate",
      steps: [...CUSO4_STEPS, '"pentahydrate" = 5 water molecules: \u00b75H\u2082O.'],
    },
  ],
  [
    "Copper(ii)\u2003sulphate\u00a0PENTAHYDRATE",
    {
      f: "CuSO4\u00b75H2O",
      type: "hydrate",
      steps: [...CUSO4_STEPS, '"pentahydrate" = 5 water molecules: \u00b75H\u2082O.'],
    },
  ],
  [
    "sodium chloride monohydrate",
    {
      f: "NaCl\u00b7H2O",
      type: "hydrate",
      steps: { 2: '"monohydrate" = 1 water molecule: \u00b7H\u2082O.' },
      count: 3,
    },
  ],
  [
    "iron(III) oxide decahydrate",
    {
      f: "Fe2O3\u00b710H2O",
      type: "hydrate",
      steps: { 2: '"decahydrate" = 10 water molecules: \u00b710H\u2082O.' },
      count: 3,
    },
  ],
  ["copper(II) sulfate hydrate", err(6)],
  [
    "ammonium sulfate",
    {
      f: "(NH4)2SO4",
      type: "ionic",
      steps: {
        1: "Balance the charges: 2 \u00d7 (+1) + 1 \u00d7 (-2) = 0 \u2192 (NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>.",
      },
      count: 2,
    },
  ],
  [
    "sodium bicarbonate",
    {
      f: "NaHCO3",
      type: "ionic",
      steps: { 0: "Cation: sodium = Na<sup>+</sup>; anion: bicarbonate = HCO<sub>3</sub><sup>\u2212</sup>." },
      count: 2,
    },
  ],
  ["potassium bisulfate", { f: "KHSO4", type: "ionic" }],
  ["calcium binoxalate", { f: "Ca(HC2O4)2", type: "ionic" }],
  [
    "calcium carbide",
    {
      f: "CaC2",
      type: "ionic",
      steps: { 0: "Cation: calcium = Ca<sup>2+</sup>; anion: carbide = C<sub>2</sub><sup>2\u2212</sup>." },
      count: 2,
    },
  ],
  ["sodium carbide", { f: "Na2C2", type: "ionic" }],
  [
    "aluminum carbide",
    {
      f: "Al4C3",
      type: "ionic",
      steps: { 1: "Balance the charges: 4 \u00d7 (+3) + 3 \u00d7 (-4) = 0 \u2192 Al<sub>4</sub>C<sub>3</sub>." },
      count: 2,
    },
  ],
  ["calcium carbide (acetylide)", { f: "CaC2", type: "ionic" }],
  ["calcium carbide( acetylide )", err(6)],
  ["calcium carbide(acetylide)", err(6)],
  ["aluminum acetylide", { f: "Al2(C2)3", type: "ionic" }],
  [
    "iron(III) carbide",
    {
      err: "Only beryllium and aluminum form carbides of the C\u2074\u207b ion (Be\u2082C, Al\u2084C\u2083); iron does not. Its carbides such as Fe\u2083C, iron carbide (cementite), are interstitial: carbon atoms sit in the gaps of the metal's lattice.",
    },
  ],
  [
    "magnesium carbide",
    {
      err: "Only beryllium and aluminum form carbides of the C\u2074\u207b ion (Be\u2082C, Al\u2084C\u2083); magnesium does not.",
    },
  ],
  ["tungsten carbide", { f: "WC", type: "common" }],
  ["iron carbide", { f: "Fe3C", type: "common" }],
  ["Cementite", { f: "Fe3C", type: "common" }],
  [
    "titanium carbide",
    {
      f: "TiC",
      type: "common",
      steps: [
        '"titanium carbide" is an interstitial carbide: carbon atoms sit in the gaps of the metal\'s lattice, so its formula is not worked out from ion charges: TiC (hard, used in cutting tools).',
      ],
    },
  ],
  ["lead(IV) oxide", { f: "PbO2", type: "ionic" }],
  [
    "mercury(I) chloride",
    {
      f: "Hg2Cl2",
      type: "ionic",
      steps: { 1: "Balance the charges: 1 \u00d7 (+2) + 2 \u00d7 (-1) = 0 \u2192 Hg<sub>2</sub>Cl<sub>2</sub>." },
      count: 2,
    },
  ],
  ["mercurous nitrate", { f: "Hg2(NO3)2", type: "ionic" }],
  ["mercury(I) phosphate", { f: "(Hg2)3(PO4)2", type: "ionic" }],
  ["potassium hexacyanidoferrate(II)", { f: "K4[Fe(CN)6]", type: "ionic" }],
  ["iron(III) hexacyanidoferrate(II)", { f: "Fe4[Fe(CN)6]3", type: "ionic" }],
  ["iron chloride", err(4, "iron")],
  ["gold chloride", err(4, "gold", "I")],
  ["titanium tetrachloride", err(4, "titanium", "III")],
  ["vanadium oxide", err(4, "vanadium", "III")],
  ["silver(I) chloride", err(5, "silver", "silver chloride")],
  ["silver(II) chloride", err(5, "silver", "silver chloride")],
  [
    "silver(II) fluoride",
    {
      f: "AgF2",
      type: "ionic",
      steps: {
        0: "Cation: silver(II) = Ag<sup>2+</sup>; anion: fluoride = F<sup>\u2212</sup>.",
        2: "Note: silver usually forms Ag\u207a; with fluorine it forms Ag\u00b2\u207a, a very strong oxidant.",
      },
      count: 3,
    },
  ],
  ["Praseodymium(IV) oxide", { f: "PrO2", type: "ionic" }],
  ["sodium(I) chloride", err(5, "sodium", "sodium chloride")],
  ["zinc(II) chloride", err(5, "zinc", "zinc chloride")],
  ["sodium(V) chloride", err(6)],
  ["sodium(I) chloride pentahydrate", err(5, "sodium", "sodium chloride")],
  ["sodium(I) hexacyanidoferrate(II)", err(5, "sodium", "sodium hexacyanidoferrate(ii)")],
  ["aluminium(III) oxide", err(5, "aluminum", "aluminum oxide")],
  ["scandium(III) chloride", err(5, "scandium", "scandium chloride")],
  [
    "platinum(IV) chloride",
    {
      f: "PtCl4",
      type: "ionic",
      steps: { 0: "Cation: platinum(IV) = Pt<sup>4+</sup>; anion: chloride = Cl<sup>\u2212</sup>." },
      count: 2,
    },
  ],
  ["manganese(VII) oxide", { f: "Mn2O7", type: "ionic" }],
  ["yttrium(III) chloride", err(5, "yttrium", "yttrium chloride")],
  ["lanthanum oxide", { f: "La2O3", type: "ionic" }],
  // Peroxides only of the metals that form them; hydrogen compounds of groups 16 and 17 take no prefixes.
  ["barium peroxide", { f: "BaO2", type: "ionic" }],
  [
    "iron(II) peroxide",
    {
      err: "Only lithium, sodium, potassium, rubidium, cesium, magnesium, calcium, strontium, barium, zinc, cadmium and mercury(II) form peroxides; iron does not.",
    },
  ],
  [
    "mercury(I) peroxide",
    {
      err: "Only lithium, sodium, potassium, rubidium, cesium, magnesium, calcium, strontium, barium, zinc, cadmium and mercury(II) form peroxides; mercury(I) does not.",
    },
  ],
  ["ammonium superoxide", { err: "Only sodium, potassium, rubidium and cesium form superoxides; ammonium does not." }],
  ["iron(II) superoxide", { err: "Only sodium, potassium, rubidium and cesium form superoxides; iron does not." }],
  ["potassium superoxide", { f: "KO2", type: "ionic" }],
  ["zinc peroxide", { f: "ZnO2", type: "ionic" }],
  ["mercury(II) peroxide", { f: "HgO2", type: "ionic" }],
  [
    "hydrogen dichloride",
    { err: "Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen chloride, HCl." },
  ],
  [
    "dihydrogen monosulfide",
    { err: "Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen sulfide, H₂S." },
  ],
  // Other names of acids; hydrates above ten; one formula, two readings.
  ["hydriodic acid", { f: "HI", type: "acid", steps: { 0: '"hydriodic acid" is another name of hydroiodic acid.' } }],
  ["phosphonic acid", { f: "H3PO3", type: "acid", count: 3 }],
  ["cyanic acid", { f: "HOCN", type: "acid", count: 2 }],
  ["aluminum sulfate octadecahydrate", { f: "Al2(SO4)3\u00b718H2O", type: "hydrate" }],
  ["copper(II) sulfate 24-hydrate", { f: "CuSO4\u00b724H2O", type: "hydrate" }],
  // A second reading is mentioned only when it is a known compound: copper(I) permanganate is none.
  ["copper(II) manganate", { f: "CuMnO4", type: "ionic", count: 3 }],
  [
    "dihydrogen monoxide",
    { f: "H2O", type: "covalent", steps: { 2: "H<sub>2</sub>O is usually called by its common name, water." } },
  ],
  ["osmium(VIII) oxide", { f: "OsO4", type: "ionic" }],
  ["titanium(III) chloride dihydrate", { f: "TiCl3\u00b72H2O", type: "hydrate" }],
  ["iron(IV) carbide", err(6)],
  ["copper(III) oxide", err(6)],
  ["iron(IV) oxide", err(6)],
  [
    "carbon monoxide",
    {
      f: "CO",
      type: "covalent",
      steps: { 0: "Two nonmetals with Greek prefixes \u2192 covalent: 1 carbon and 1 oxygen." },
      count: 2,
    },
  ],
  [
    "carbon monooxide",
    {
      f: "CO",
      type: "covalent",
      steps: {
        2: 'Note: "monooxide" keeps the o of mono-, as the 2005 IUPAC rules do for every prefix; "monoxide" is the exception they allow, and the spelling most books use.',
      },
      count: 3,
    },
  ],
  ["monocarbon dioxide", err(2, "carbon dioxide")],
  ["monosodium chloride", err(2, "sodium chloride")],
  ["monocarbon dioxide monohydrate", err(7)],
  ["carbon oxide", err(6)],
  [
    "dinitrogen pentaoxide",
    {
      f: "N2O5",
      type: "covalent",
      steps: [
        "Two nonmetals with Greek prefixes \u2192 covalent: 2 nitrogen and 5 oxygen.",
        "Write the prefixes as subscripts (do not reduce): N<sub>2</sub>O<sub>5</sub>.",
      ],
    },
  ],
  ["dinitrogen pentoxide", { f: "N2O5", type: "covalent" }],
  ["dinitrogen tetroxide", { f: "N2O4", type: "covalent" }],
  ["tetraphosphorus decoxide", { f: "P4O10", type: "covalent" }],
  ["sulfur hexafluoride", { f: "SF6", type: "covalent" }],
  ["dihydrogen monoxide", { f: "H2O", type: "covalent" }],
  ["dihydrogen sulfide", err(6)],
  ["silicon dioxide", { f: "SiO2", type: "covalent" }],
  ["xenon tetrafluoride", { f: "XeF4", type: "covalent" }],
  ["argon difluoride", err(6)],
  ["calcium dichloride", err(6)],
  ["phosphorus pentchloride", err(6)],
  [
    "hydrogen chloride",
    {
      f: "HCl",
      type: "covalent",
      steps: ["Hydrogen + chloride (Cl<sup>\u2212</sup>) \u2192 one H for each negative charge: HCl."],
    },
  ],
  [
    "hydrogen oxide",
    { f: "H2O", type: "covalent", steps: { 1: "H<sub>2</sub>O is usually called by its common name, water." } },
  ],
  [
    "hydrogen nitride",
    {
      f: "NH3",
      type: "covalent",
      steps: [
        "Hydrogen + nitride (N<sup>3\u2212</sup>) \u2192 one H for each negative charge: NH<sub>3</sub>.",
        "NH<sub>3</sub> is usually called by its common name, ammonia.",
      ],
    },
  ],
  ["hydrogen carbide", { f: "CH4", type: "covalent" }],
  ["hydrogen telluride", { f: "H2Te", type: "covalent" }],
  [
    "dioxygen monoxide",
    {
      err: "Both words name oxygen, so this names no compound: a compound of two nonmetals has two different elements.",
    },
  ],
  ["hydrogen hydride", { err: "H\u2082 is the element hydrogen (molecules of 2 atoms), not a compound." }],
  ["hydrogen cyanide", err(6)],
  ["hydrogen sulfate", err(6)],
  ["hydrogen chloride monohydrate", err(7)],
  [
    "hydrogen peroxide",
    { f: "H2O2", type: "common", steps: ['"hydrogen peroxide" is a common name: H<sub>2</sub>O<sub>2</sub>.'] },
  ],
  [
    "hydrobromic acid",
    {
      f: "HBr",
      type: "acid",
      steps: [
        '"hydrobromic acid" comes from the bromide ion, Br<sup>\u2212</sup>.',
        "Add enough H\u207a to cancel the charge (1 H): HBr.",
      ],
    },
  ],
  [
    "phosphorous acid",
    {
      f: "H3PO3",
      type: "acid",
      steps: [
        '"phosphorous acid" comes from the hydrogen phosphite ion, HPO<sub>3</sub><sup>2\u2212</sup>.',
        "Add enough H\u207a to cancel the charge (2 H): H<sub>3</sub>PO<sub>3</sub>.",
      ],
    },
  ],
  ["hydrazoic acid", { f: "HN3", type: "acid" }],
  ["acetic acid", { f: "CH3COOH", type: "acid" }],
  [
    "sulphuric acid",
    {
      f: "H2SO4",
      type: "acid",
      steps: { 0: '"sulfuric acid" comes from the sulfate ion, SO<sub>4</sub><sup>2\u2212</sup>.' },
      count: 2,
    },
  ],
  ["arsenious acid", { f: "H3AsO3", type: "acid", steps: { 0: '"arsenious acid" is another name of arsenous acid.' } }],
  ["sulfic acid", err(3)],
  ["hydroselenic acid", err(3)],
  ["sulfic acid pentahydrate", err(3)],
  ["sulfuric acid pentahydrate", err(7)],
  ["carbon dioxide monohydrate", err(7)],
  ["water", { f: "H2O", type: "common", steps: ['"water" is a common name: H<sub>2</sub>O.'] }],
  ["ammonia monohydrate", err(6)],
  ["silicon carbide", { f: "SiC", type: "covalent", steps: ["silicon carbide: 1 : 1 network solid \u2192 SiC."] }],
  ["Boron  Nitride", { f: "BN", type: "covalent" }],
  [
    "iron(II,III) oxide",
    {
      f: "Fe3O4",
      type: "ionic",
      steps: ["iron(II,III) oxide is a mixed oxide with the metal in two charge states: Fe<sub>3</sub>O<sub>4</sub>."],
    },
  ],
  ["iron(II, III) oxide", err(6)],
  [
    "caesium chloride",
    {
      f: "CsCl",
      type: "ionic",
      steps: { 0: "Cation: cesium = Cs<sup>+</sup>; anion: chloride = Cl<sup>\u2212</sup>." },
      count: 2,
    },
  ],
  ["aluminium oxide", { f: "Al2O3", type: "ionic" }],
];

test("typed names give their formula, type and steps, or the one message", () => {
  const got = n2f(CASES.map((c) => c[0]));
  CASES.forEach(([typed, want], i) => {
    const r = got[i];
    if (want === null || "err" in want) {
      assert.deepEqual(r, want, typed);
      return;
    }
    assert.deepEqual(Object.keys(r).sort(), ["f", "steps", "type"], typed);
    assert.equal(r.f, want.f, typed);
    assert.equal(r.type, want.type, typed);
    if (Array.isArray(want.steps)) assert.deepEqual(r.steps, want.steps, typed);
    else {
      for (const [k, text] of Object.entries(want.steps || {})) assert.equal(r.steps[k], text, `${typed}, step ${k}`);
      if (want.count) assert.equal(r.steps.length, want.count, typed);
    }
  });
});

test("each call builds a fresh record: changing one answer changes no later answer", () => {
  const a = nameToFormula("copper(II) sulfate pentahydrate");
  const first = JSON.stringify(a);
  a.f = "X";
  a.steps.length = 0;
  nameToFormula("sodium(I) chloride");
  const again = JSON.stringify(nameToFormula("copper(II) sulfate pentahydrate"));
  assert.equal(again, first);
});

test("the cation index: 69 names, longest first, each name's -ous/-ic name right after it on ties", () => {
  const r = {
    names: CATN.map((e) => e[0]),
    pairs: CATN.every((e) => Array.isArray(e) && e.length === 2 && CATS.includes(e[1])),
    // Position of each entry's record in CATS, and whether it is the old name.
    from: CATN.map((e) => [CATS.indexOf(e[1]), e[0] !== e[1].n.slice(0, -4).toLowerCase()]),
    syms: Object.fromEntries(CATN.map((e) => [e[0], e[1].f])),
    c2m: [...C2M].sort(),
  };
  assert.equal(r.names.length, 69);
  assert.ok(r.pairs, "each entry is [name, the CATS record itself]");
  assert.equal(new Set(r.names).size, 69);
  assert.ok(r.names.every((n) => !n.includes(" ") && n === n.toLowerCase()));
  const OLD =
    "cuprous cupric ferrous ferric cobaltous cobaltic nickelous manganous manganic chromous chromic stannous stannic plumbous plumbic mercuric mercurous aurous auric".split(
      " ",
    );
  assert.deepEqual(r.names.filter((n, i) => r.from[i][1]).sort(), OLD.sort());
  for (const n of [
    "iron(iii)",
    "mercury(i)",
    "ammonium",
    "titanium(iv)",
    "bismuth(iii)",
    "aluminum",
    "cesium",
    "yttrium",
  ])
    assert.ok(r.names.includes(n), n);
  assert.equal(r.syms.mercurous, "Hg2");
  assert.equal(r.syms["mercury(i)"], "Hg2");
  assert.equal(r.syms.mercuric, "Hg");
  // Longest first; equal lengths keep the order of addition (CATS order, a name before its old name).
  for (let i = 1; i < r.names.length; i++) {
    const [a, b] = [r.names[i - 1], r.names[i]];
    assert.ok(a.length >= b.length, `${a} before ${b}`);
    if (a.length === b.length) {
      const [pa, oa] = r.from[i - 1];
      const [pb, ob] = r.from[i];
      assert.ok(pa < pb || (pa === pb && !oa && ob), `${a} before ${b} on a tie`);
    }
  }
  assert.deepEqual(r.c2m, ["Ba", "Ca", "Cs", "K", "Li", "Na", "Rb", "Sr"]);
});

test("the anion index: 70 names in ANS order, bi- names after their anion, acetylide last", () => {
  const r = {
    names: ANN.map((e) => e[0]),
    at: ANN.map((e) => ANS.indexOf(e[1])),
    last: ANN[ANN.length - 1][1] === XAN[2],
    ans: ANS.map((a) => a.n.slice(0, -4).toLowerCase()),
    formula: Object.fromEntries(ANN.map((e) => [e[0], e[1].f + " " + e[1].q])),
  };
  assert.equal(r.names.length, 70);
  const BI = ["bisulfide", "binoxalate", "bicarbonate", "bisulfate", "bisulfite"];
  // Without the bi- names and the closing acetylide, the index is ANS in order.
  const plain = r.names.filter((n, i) => !BI.includes(n) && i < 69);
  assert.deepEqual(plain, r.ans);
  for (const b of BI) {
    const i = r.names.indexOf(b);
    assert.equal(r.at[i], r.at[i - 1], `${b} follows its own anion`);
  }
  assert.equal(r.names[69], "acetylide");
  assert.ok(r.last, "acetylide is the C2 anion of XAN itself");
  assert.equal(r.formula.carbide, "C -4");
  assert.equal(r.formula["carbide (acetylide)"], "C2 -2");
  assert.equal(r.formula.bisulfide, "HS -1");
  assert.equal(r.formula.binoxalate, "HC2O4 -1");
  assert.equal(r.formula["hexacyanidoferrate(ii)"], "Fe(CN)6 -4");
});

test("every cation name with every anion name reads back as the criss-cross formula of that pair", () => {
  // The pairs from the indexes and what ionicFormula makes of them.
  const pairs = [];
  for (const [cn, c] of CATN) {
    for (const [an, a] of ANN) {
      pairs.push({
        name: `${cn} ${an}`,
        sym: c.f,
        anion: an,
        f: ionicFormula(c, a).f,
        // Pairs that form no compound: peroxides and superoxides of other
        // metals, C(4-) carbides of metals that form none (an interstitial
        // carbide of the same formula is read as that carbide).
        refused:
          (a.f === "O2" && !(a.q === -2 ? PEROXIDE_METALS : SUPEROXIDE_METALS).has(c.f)) ||
          (a === XAN[1] && !C2M.has(c.f) && !METHANIDE_METALS.has(c.f)),
        interstitial: a === XAN[1] && INTERSTITIAL_CARBIDES.has(ionicFormula(c, a).f),
        acetylide: ionicFormula(c, XAN[2]).f,
      });
    }
  }
  assert.equal(pairs.length, 69 * 70);
  // The acetylide metals read "carbide" as C2(2-): the only pairs that read back differently.
  const ACETYLIDE_METALS = ["Li", "Na", "K", "Rb", "Cs", "Ca", "Sr", "Ba"];
  const expected = (p) => (p.anion === "carbide" && ACETYLIDE_METALS.includes(p.sym) ? p.acetylide : p.f);
  const differ = pairs.filter((p) => expected(p) !== p.f).map((p) => `${p.name} ${expected(p)}`);
  assert.deepEqual(differ.sort(), [
    "barium carbide BaC2",
    "calcium carbide CaC2",
    "cesium carbide Cs2C2",
    "lithium carbide Li2C2",
    "potassium carbide K2C2",
    "rubidium carbide Rb2C2",
    "sodium carbide Na2C2",
    "strontium carbide SrC2",
  ]);
  // As typed (lower case), shouted, and with a hydrate word cycling through the ten prefixes.
  const HYD = ["mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"];
  const typed = pairs.map((p, i) => [p.name, p.name.toUpperCase(), `${p.name} ${HYD[i % 10]}hydrate`]).flat();
  const got = n2f(typed);
  const wrong = [];
  pairs.forEach((p, i) => {
    const [plain, shouted, hydrate] = got.slice(3 * i, 3 * i + 3);
    const n = (i % 10) + 1;
    const want = expected(p);
    if (p.interstitial) {
      if (!plain || plain.f !== want || plain.type !== "common" || !hydrate.err) wrong.push([p.name, plain]);
      return;
    }
    if (p.refused) {
      // Refused with or without water.
      if (!plain || !plain.err || !hydrate || hydrate.err !== plain.err) wrong.push([p.name, plain]);
      return;
    }
    // Two steps, then one where the formula has a second reading (CuMnO4) and
    // one where the compound is not known (CuI2).
    const extra = plain && plain.steps && plain.steps.slice(2);
    const known =
      extra &&
      extra.every((t) =>
        / can also be read as |^Note: .* is not a known compound that can be isolated \u2014 /.test(t),
      );
    if (!plain || plain.f !== want || plain.type !== "ionic" || !known) wrong.push([p.name, plain]);
    else if (JSON.stringify(shouted) !== JSON.stringify(plain)) wrong.push([p.name.toUpperCase(), shouted]);
    else if (!hydrate || hydrate.f !== `${want}\u00b7${n > 1 ? n : ""}H2O` || hydrate.type !== "hydrate")
      wrong.push([typed[3 * i + 2], hydrate]);
  });
  assert.deepEqual(wrong.slice(0, 5), []);
});

// ---- Any input: never a throw, always one of the three well-shaped answers.

const TYPES = ["ionic", "covalent", "acid", "common", "hydrate"];
const MESSAGE_SHAPES = [
  /^Leave out mono- on the first element: write "[a-z]+ [a-z]+"\.$/,
  /^Unknown acid name\.$/,
  /^([a-z]+) can form more than one ion \u2014 include the charge as a Roman numeral, e\.g\. "\1\((I|II|III)\) \u2026"\.$/,
  /^Only [a-z(), I]+ form (peroxides|superoxides|carbides of the C\u2074\u207b ion \(.*\)); [a-z()I]+ does not\.( Its carbides such as .* are interstitial: .*)?$/,
  /^Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen [a-z]+, H[\u2082]?[A-Z][a-z]?\.$/,
  /^Both words name [a-z]+, so this names no compound: a compound of two nonmetals has two different elements\.$/,
  /^H\u2082 is the element hydrogen \(molecules of 2 atoms\), not a compound\.$/,
  /^[a-z]+ has only one common charge, so no Roman numeral is used: write ".*"\.$/s,
  new RegExp(`^${MSG[6]().replace(/[.()]/g, "\\$&")}$`),
  /^Hydrate names apply to ionic compounds\.$/,
];

// Throws on an answer that is not null, an error record or a success record.
function assertShape(raw, r) {
  const blank = /^[\s\u0085]*$/.test(raw);
  if (r === null) {
    assert.ok(blank, `null only for blank input: ${JSON.stringify(raw)}`);
    return;
  }
  assert.ok(!blank, `blank input gives null: ${JSON.stringify(raw)}`);
  if ("err" in r) {
    assert.deepEqual(Object.keys(r), ["err"]);
    assert.ok(
      MESSAGE_SHAPES.some((re) => re.test(r.err)),
      `message ${JSON.stringify(r.err)} for ${JSON.stringify(raw)}`,
    );
    return;
  }
  assert.deepEqual(Object.keys(r).sort(), ["f", "steps", "type"]);
  assert.ok(TYPES.includes(r.type));
  assert.match(r.f, /^[A-Za-z0-9()[\]]+(\u00b7([2-9]|10)?H2O)?$/);
  assert.equal(r.type === "hydrate", r.f.includes("\u00b7"));
  assert.ok(Array.isArray(r.steps) && r.steps.length >= 1 && r.steps.length <= 5);
  for (const s of r.steps) {
    assert.equal(typeof s, "string");
    // The only markup of a step is the subscripts and superscripts of formulas.
    assert.doesNotMatch(s.replace(/<\/?su[bp]>/g, ""), /[<>&]/, `step ${JSON.stringify(s)} for ${JSON.stringify(raw)}`);
  }
}

const VALID = [
  "iron(III) oxide",
  "copper(II) sulfate pentahydrate",
  "sodium chloride",
  "calcium carbide (acetylide)",
  "aluminium sulphate",
  "caesium hydrogen sulfate",
  "mercurous nitrate",
  "potassium hexacyanidoferrate(II)",
  "platinum(IV) chloride",
  "dinitrogen pentoxide",
  "sulphuric acid",
  "hydrogen chloride",
  "sodium(I) chloride",
  "iron(II,III) oxide",
  "gold chloride",
  "monocarbon dioxide",
  "water",
];
const SPACES = [" ", "  ", "\t", "\n", "\r\n", "\u00a0", "\u2003", "\u202f", "\u3000", "\ufeff", "\u0085", "\u2028"];

// Edits that folding undoes: case, white space of every kind, blanks just
// inside brackets, British spellings. Each maps (text, random) to text.
const HARMLESS = [
  (s, r) => s.replace(/./g, (c) => (r() < 0.5 ? c.toUpperCase() : c)),
  (s, r) => s.replace(/ /g, () => SPACES[Math.floor(r() * SPACES.length)] + (r() < 0.3 ? "\t" : "")),
  (s, r) => SPACES[Math.floor(r() * SPACES.length)] + s + SPACES[Math.floor(r() * SPACES.length)],
  (s, r) =>
    s
      .replace(/\(/g, () => "(" + SPACES[Math.floor(r() * SPACES.length)])
      .replace(/\)/g, () => SPACES[Math.floor(r() * SPACES.length)] + ")"),
  (s) =>
    s
      .replace(/aluminum/gi, "aluminium")
      .replace(/cesium/gi, "caesium")
      .replace(/sulf/gi, "sulph"),
];
const MARKUP = ["<", ">", "&", "&amp;", '"', "'", "<b>", "</sub>", "<img src=x onerror=alert(1)>", "\u0000", "\ud800"];

function mutate(s, edits, random) {
  let out = s;
  for (const e of edits) out = e(out, random);
  return out;
}

test("names changed only in case, blanks, brackets and spelling give the same answer", () => {
  const bases = n2f(VALID);
  fc.assert(
    fc.property(
      fc.nat(VALID.length - 1),
      fc.subarray([0, 1, 2, 3, 4]),
      fc.infiniteStream(fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true })),
      (i, which, stream) => {
        const it = stream[Symbol.iterator]();
        const typed = mutate(
          VALID[i],
          which.map((k) => HARMLESS[k]),
          () => it.next().value,
        );
        const r = nameToFormula(typed);
        assert.deepEqual(r, bases[i], JSON.stringify(typed));
      },
    ),
    { numRuns: 600 },
  );
});

test("random text and damaged names never throw and always give a well-shaped answer", () => {
  const damaged = fc
    .tuple(
      fc.constantFrom(...VALID),
      fc.array(
        fc.tuple(
          fc.nat(60),
          fc.oneof(
            fc.constantFrom(...MARKUP, ...SPACES, "(", ")", "mono", " acid", " hydrate", " dihydrate"),
            fc.fullUnicodeString({ maxLength: 3 }),
          ),
        ),
        {
          maxLength: 4,
        },
      ),
    )
    .map(([s, edits]) =>
      edits.reduce((t, [at, ins]) => t.slice(0, at % (t.length + 1)) + ins + t.slice(at % (t.length + 1)), s),
    );
  const words = fc
    .array(
      fc.constantFrom(
        "iron",
        "sodium",
        "(iii)",
        "(i)",
        "(",
        ")",
        " ",
        "mono",
        "di",
        "penta",
        "oxide",
        "carbide",
        "acid",
        "hydrate",
        "ic",
        "ous",
        "<",
        "&",
        "\u00a0",
        "caesium",
        "sulph",
      ),
      { maxLength: 8 },
    )
    .map((a) => a.join(""));
  const anything = fc.oneof(fc.fullUnicodeString({ maxLength: 40 }), fc.string({ maxLength: 40 }), words, damaged);
  fc.assert(
    fc.property(fc.array(anything, { minLength: 1, maxLength: 50 }), (texts) => {
      const got = texts.map((t) => {
        try {
          return { r: nameToFormula(t) };
        } catch (e) {
          return { thrown: String(e) };
        }
      });
      texts.forEach((t, i) => {
        assert.ok(!("thrown" in got[i]), `${JSON.stringify(t)} threw ${got[i].thrown}`);
        assertShape(t, got[i].r);
      });
    }),
    { numRuns: 80 },
  );
  // Inputs that are no text at all are answered as blank.
  assert.deepEqual(
    [undefined, null, 42, {}].map((x) => nameToFormula(x)),
    [null, null, null, null],
  );
});
