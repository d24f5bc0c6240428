// The chemical data: element table and indexes, ion table and the collections
// derived from it, and the naming vocabulary. The tables are behaviour (order,
// charges, flags and names decide what the engine answers), so they are
// compared whole against the tables they must hold. (That the page publishes
// these very records is checked on the page, tests/page/engine-in-page.test.mjs.)
import { test } from "node:test";
import assert from "node:assert/strict";
import { scope } from "./engine.mjs";

// Symbol and name of elements 1 to 86, in atomic-number order.
const ELEMENTS = `
H Hydrogen, He Helium, Li Lithium, Be Beryllium, B Boron, C Carbon, N Nitrogen, O Oxygen, F Fluorine, Ne Neon,
Na Sodium, Mg Magnesium, Al Aluminum, Si Silicon, P Phosphorus, S Sulfur, Cl Chlorine, Ar Argon, K Potassium,
Ca Calcium, Sc Scandium, Ti Titanium, V Vanadium, Cr Chromium, Mn Manganese, Fe Iron, Co Cobalt, Ni Nickel,
Cu Copper, Zn Zinc, Ga Gallium, Ge Germanium, As Arsenic, Se Selenium, Br Bromine, Kr Krypton, Rb Rubidium,
Sr Strontium, Y Yttrium, Zr Zirconium, Nb Niobium, Mo Molybdenum, Tc Technetium, Ru Ruthenium, Rh Rhodium,
Pd Palladium, Ag Silver, Cd Cadmium, In Indium, Sn Tin, Sb Antimony, Te Tellurium, I Iodine, Xe Xenon,
Cs Cesium, Ba Barium, La Lanthanum, Ce Cerium, Pr Praseodymium, Nd Neodymium, Pm Promethium, Sm Samarium,
Eu Europium, Gd Gadolinium, Tb Terbium, Dy Dysprosium, Ho Holmium, Er Erbium, Tm Thulium, Yb Ytterbium,
Lu Lutetium, Hf Hafnium, Ta Tantalum, W Tungsten, Re Rhenium, Os Osmium, Ir Iridium, Pt Platinum, Au Gold,
Hg Mercury, Tl Thallium, Pb Lead, Bi Bismuth, Po Polonium, At Astatine, Rn Radon`
  .trim()
  .split(/,\s*/)
  .map((p) => p.split(" "));
const NONMETALS = "H He C N O F Ne P S Cl Ar Se Br Kr I Xe At Rn".split(" ");
const METALLOIDS = "B Si Ge As Sb Te".split(" ");

// The ion table in order: f, q, n, t, k, must-know (1/0), traditional name.
const ION_ROWS = [
  ["H", 1, "hydrogen ion", "cation", "mono", 1], // 1
  ["Li", 1, "lithium ion", "cation", "mono", 1], // 2
  ["Na", 1, "sodium ion", "cation", "mono", 1], // 3
  ["K", 1, "potassium ion", "cation", "mono", 1], // 4
  ["Rb", 1, "rubidium ion", "cation", "mono", 0], // 5
  ["Cs", 1, "cesium ion", "cation", "mono", 0], // 6
  ["Ag", 1, "silver ion", "cation", "mono", 1], // 7
  ["Be", 2, "beryllium ion", "cation", "mono", 0], // 8
  ["Mg", 2, "magnesium ion", "cation", "mono", 1], // 9
  ["Ca", 2, "calcium ion", "cation", "mono", 1], // 10
  ["Sr", 2, "strontium ion", "cation", "mono", 0], // 11
  ["Ba", 2, "barium ion", "cation", "mono", 1], // 12
  ["Zn", 2, "zinc ion", "cation", "mono", 1], // 13
  ["Cd", 2, "cadmium ion", "cation", "mono", 0], // 14
  ["Al", 3, "aluminum ion", "cation", "mono", 1], // 15
  ["Ga", 3, "gallium ion", "cation", "mono", 0], // 16
  ["Sc", 3, "scandium ion", "cation", "mono", 0], // 17
  ["Cu", 1, "copper(I) ion", "cation", "tm", 1, "cuprous ion"], // 18
  ["Cu", 2, "copper(II) ion", "cation", "tm", 1, "cupric ion"], // 19
  ["Fe", 2, "iron(II) ion", "cation", "tm", 1, "ferrous ion"], // 20
  ["Fe", 3, "iron(III) ion", "cation", "tm", 1, "ferric ion"], // 21
  ["Co", 2, "cobalt(II) ion", "cation", "tm", 1, "cobaltous ion"], // 22
  ["Co", 3, "cobalt(III) ion", "cation", "tm", 0, "cobaltic ion"], // 23
  ["Ni", 2, "nickel(II) ion", "cation", "tm", 1, "nickelous ion"], // 24
  ["Mn", 2, "manganese(II) ion", "cation", "tm", 1, "manganous ion"], // 25
  ["Mn", 3, "manganese(III) ion", "cation", "tm", 0, "manganic ion"], // 26
  ["Cr", 2, "chromium(II) ion", "cation", "tm", 0, "chromous ion"], // 27
  ["Cr", 3, "chromium(III) ion", "cation", "tm", 1, "chromic ion"], // 28
  ["Sn", 2, "tin(II) ion", "cation", "tm", 1, "stannous ion"], // 29
  ["Sn", 4, "tin(IV) ion", "cation", "tm", 1, "stannic ion"], // 30
  ["Pb", 2, "lead(II) ion", "cation", "tm", 1, "plumbous ion"], // 31
  ["Pb", 4, "lead(IV) ion", "cation", "tm", 0, "plumbic ion"], // 32
  ["Hg", 2, "mercury(II) ion", "cation", "tm", 1, "mercuric ion"], // 33
  ["Hg2", 2, "mercury(I) ion", "cation", "tm", 1, "mercurous ion"], // 34
  ["Au", 1, "gold(I) ion", "cation", "tm", 0, "aurous ion"], // 35
  ["Au", 3, "gold(III) ion", "cation", "tm", 0, "auric ion"], // 36
  ["Ti", 4, "titanium(IV) ion", "cation", "tm", 0], // 37
  ["Bi", 3, "bismuth(III) ion", "cation", "tm", 0], // 38
  ["NH4", 1, "ammonium ion", "cation", "poly", 1], // 39
  ["H3O", 1, "hydronium ion", "cation", "poly", 1], // 40
  ["H", -1, "hydride ion", "anion", "mono", 0], // 41
  ["F", -1, "fluoride ion", "anion", "mono", 1], // 42
  ["Cl", -1, "chloride ion", "anion", "mono", 1], // 43
  ["Br", -1, "bromide ion", "anion", "mono", 1], // 44
  ["I", -1, "iodide ion", "anion", "mono", 1], // 45
  ["O", -2, "oxide ion", "anion", "mono", 1], // 46
  ["S", -2, "sulfide ion", "anion", "mono", 1], // 47
  ["Se", -2, "selenide ion", "anion", "mono", 0], // 48
  ["N", -3, "nitride ion", "anion", "mono", 1], // 49
  ["P", -3, "phosphide ion", "anion", "mono", 0], // 50
  ["OH", -1, "hydroxide ion", "anion", "poly", 1], // 51
  ["CN", -1, "cyanide ion", "anion", "poly", 1], // 52
  ["OCN", -1, "cyanate ion", "anion", "poly", 0], // 53
  ["SCN", -1, "thiocyanate ion", "anion", "poly", 1], // 54
  ["N3", -1, "azide ion", "anion", "poly", 0], // 55
  ["NH2", -1, "amide ion", "anion", "poly", 0], // 56
  ["HS", -1, "hydrogen sulfide ion", "anion", "poly", 0, "bisulfide ion"], // 57
  ["O2", -2, "peroxide ion", "anion", "poly", 1], // 58
  ["O2", -1, "superoxide ion", "anion", "poly", 0], // 59
  ["CH3COO", -1, "acetate ion", "anion", "poly", 1], // 60
  ["HCOO", -1, "formate ion", "anion", "poly", 0], // 61
  ["C6H5COO", -1, "benzoate ion", "anion", "poly", 0], // 62
  ["C2O4", -2, "oxalate ion", "anion", "poly", 1], // 63
  ["HC2O4", -1, "hydrogen oxalate ion", "anion", "poly", 0, "binoxalate"], // 64
  ["CO3", -2, "carbonate ion", "anion", "poly", 1], // 65
  ["HCO3", -1, "hydrogen carbonate ion", "anion", "poly", 1, "bicarbonate ion"], // 66
  ["NO3", -1, "nitrate ion", "anion", "poly", 1], // 67
  ["NO2", -1, "nitrite ion", "anion", "poly", 1], // 68
  ["SO4", -2, "sulfate ion", "anion", "poly", 1], // 69
  ["HSO4", -1, "hydrogen sulfate ion", "anion", "poly", 1, "bisulfate ion"], // 70
  ["SO3", -2, "sulfite ion", "anion", "poly", 1], // 71
  ["HSO3", -1, "hydrogen sulfite ion", "anion", "poly", 0, "bisulfite ion"], // 72
  ["S2O3", -2, "thiosulfate ion", "anion", "poly", 1], // 73
  ["PO4", -3, "phosphate ion", "anion", "poly", 1], // 74
  ["HPO4", -2, "hydrogen phosphate ion", "anion", "poly", 1], // 75
  ["H2PO4", -1, "dihydrogen phosphate ion", "anion", "poly", 1], // 76
  ["HPO3", -2, "hydrogen phosphite ion", "anion", "poly", 0], // 77
  ["ClO4", -1, "perchlorate ion", "anion", "poly", 1], // 78
  ["ClO3", -1, "chlorate ion", "anion", "poly", 1], // 79
  ["ClO2", -1, "chlorite ion", "anion", "poly", 1], // 80
  ["ClO", -1, "hypochlorite ion", "anion", "poly", 1], // 81
  ["BrO4", -1, "perbromate ion", "anion", "poly", 0], // 82
  ["BrO3", -1, "bromate ion", "anion", "poly", 0], // 83
  ["BrO2", -1, "bromite ion", "anion", "poly", 0], // 84
  ["BrO", -1, "hypobromite ion", "anion", "poly", 0], // 85
  ["IO4", -1, "periodate ion", "anion", "poly", 0], // 86
  ["IO3", -1, "iodate ion", "anion", "poly", 0], // 87
  ["IO2", -1, "iodite ion", "anion", "poly", 0], // 88
  ["IO", -1, "hypoiodite ion", "anion", "poly", 0], // 89
  ["MnO4", -1, "permanganate ion", "anion", "poly", 1], // 90
  ["MnO4", -2, "manganate ion", "anion", "poly", 0], // 91
  ["CrO4", -2, "chromate ion", "anion", "poly", 1], // 92
  ["Cr2O7", -2, "dichromate ion", "anion", "poly", 1], // 93
  ["SiO3", -2, "silicate ion", "anion", "poly", 0], // 94
  ["SiO4", -4, "orthosilicate ion", "anion", "poly", 0], // 95
  ["BO3", -3, "borate ion", "anion", "poly", 0], // 96
  ["AsO4", -3, "arsenate ion", "anion", "poly", 0], // 97
  ["AsO3", -3, "arsenite ion", "anion", "poly", 0], // 98
  ["Al(OH)4", -1, "tetrahydroxidoaluminate ion", "anion", "poly", 0], // 99
  ["Fe(CN)6", -4, "hexacyanidoferrate(II) ion", "anion", "poly", 0], // 100
  ["Fe(CN)6", -3, "hexacyanidoferrate(III) ion", "anion", "poly", 0], // 101
];
// The extra anions, in order.
const XAN_ROWS = [
  ["S2", -2, "disulfide ion", "anion", "poly", 0],
  ["C", -4, "carbide ion", "anion", "mono", 0],
  ["C2", -2, "carbide (acetylide) ion", "anion", "poly", 0],
];

function record([f, q, n, t, k, core, old]) {
  const r = { f, q, n };
  if (old) r.old = old;
  Object.assign(r, { t, k });
  if (core) r.core = true;
  return r;
}

// Records as JSON-safe values that keep a field holding undefined visible.
function plain(list) {
  return list.map((r) =>
    Object.fromEntries(Object.entries(r).map(([k, v]) => [k, v === undefined ? "<undefined>" : v])),
  );
}

test("the element table holds elements 1 to 86 with their names and metal classes, in order", () => {
  const els = scope.ELS.map((e) => ({ ...e, keys: Object.keys(e).sort().join() }));
  assert.equal(els.length, 86);
  const expected = ELEMENTS.map(([s, n]) => ({
    s,
    n,
    m: NONMETALS.includes(s) ? "Nonmetal" : METALLOIDS.includes(s) ? "Metalloid" : "Metal",
    keys: "m,n,s",
  }));
  assert.deepEqual(els, expected);
  assert.equal(els.filter((e) => e.m === "Metal").length, 62);
  assert.equal(new Set(els.map((e) => e.n.toLowerCase())).size, 86);
});

test("EL finds an element by its exact symbol and ELN by its lower-cased name, the same records", () => {
  const { EL, ELN, ELS } = scope;
  const look = (m, k) => (m.get(k) ? m.get(k).s : null);
  const r = {
    sameEL: ELS.every((e) => EL.get(e.s) === e) && EL.size === 86,
    sameELN: ELS.every((e) => ELN.get(e.n.toLowerCase()) === e) && ELN.size === 86,
    bySymbol: ["Co", "CO", "co", "U", "W", "Hg", "Hg2", "constructor", "__proto__", ""].map((k) => look(EL, k)),
    byName: [
      "sulfur",
      "sulphur",
      "aluminum",
      "Aluminum",
      "aluminium",
      "cesium",
      "caesium",
      "tungsten",
      "wolfram",
      "constructor",
      "toString",
    ].map((k) => look(ELN, k)),
    classes: ["Co", "Bi", "Po", "Al", "Sn", "At", "Ge", "Sb", "Te", "B"].map((s) => EL.get(s).m),
    hg: EL.get("Hg").n.toLowerCase(),
  };
  assert.ok(r.sameEL);
  assert.ok(r.sameELN);
  assert.deepEqual(r.bySymbol, ["Co", null, null, null, "W", "Hg", null, null, null, null]);
  assert.deepEqual(r.byName, ["S", null, "Al", null, null, "Cs", null, "W", null, null, null]);
  assert.deepEqual(r.classes, [
    "Metal",
    "Metal",
    "Metal",
    "Metal",
    "Metal",
    "Nonmetal",
    "Metalloid",
    "Metalloid",
    "Metalloid",
    "Metalloid",
  ]);
  assert.equal(r.hg, "mercury");
});

test("the ion table holds its 101 records in order, with old and core only where they belong", () => {
  const ions = plain(scope.IONS);
  assert.deepEqual(ions, ION_ROWS.map(record));
  assert.equal(ions.filter((r) => r.core).length, 56);
  assert.equal(ions.filter((r) => "old" in r).length, 24);
  // Every ion is told apart by its name, and by formula and charge together.
  const xan = XAN_ROWS.map(record);
  assert.equal(new Set(ions.concat(xan).map((r) => r.n)).size, 104);
  assert.equal(new Set(ions.map((r) => r.f + "/" + r.q)).size, 101);
  assert.ok(ions.concat(xan).every((r) => r.n.endsWith(" ion") && r.q !== 0));
});

test("CATS, ANS, FIXED and POLYF are made from the same records, in table order", () => {
  const { IONS, XAN, CATS, ANS, FIXED, POLYF } = scope;
  const at = (list) => list.map((x) => IONS.indexOf(x) + 1);
  const first = (list, f) => list.find((x) => x.f === f).n;
  const r = {
    xan: plain(XAN),
    cats: at(CATS),
    ans: at(ANS),
    ansTail: ANS.slice(61).every((x, i) => x === XAN[i]),
    fixed: [...FIXED],
    polyf: [...POLYF],
    firstAn: ["O2", "MnO4", "Fe(CN)6", "H", "S", "C"].map((f) => first(ANS, f)),
    firstCat: ["Cu", "Hg2", "Hg", "Fe"].map((f) => first(CATS, f)),
  };
  assert.deepEqual(r.xan, XAN_ROWS.map(record));
  const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);
  // The ion table's cations, then the +3 cations it lacks (not in IONS: index 0).
  assert.deepEqual(r.cats, range(2, 39).concat(Array(12).fill(0)));
  assert.deepEqual(
    CATS.slice(38).map((c) => [c.f, c.q, c.n, c.k]),
    "Y La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu"
      .split(" ")
      .map((f) => [f, 3, scope.EL.get(f).n.toLowerCase() + " ion", "mono"]),
  );
  assert.deepEqual(r.ans, range(41, 101).concat([0, 0, 0]));
  assert.ok(r.ansTail, "ANS ends with the XAN records themselves");
  assert.deepEqual(r.fixed, [
    "Li",
    "Na",
    "K",
    "Rb",
    "Cs",
    "Ag",
    "Be",
    "Mg",
    "Ca",
    "Sr",
    "Ba",
    "Zn",
    "Cd",
    "Al",
    "Ga",
    "Sc",
    ..."Y La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu".split(" "),
  ]);
  const polyf = [...new Set(ION_ROWS.filter((x) => x[4] === "poly").map((x) => x[0]))];
  assert.deepEqual(r.polyf, polyf);
  assert.equal(r.polyf.length, 50);
  for (const f of ["H3O", "NH4", "OH", "Al(OH)4"]) assert.ok(r.polyf.includes(f), f);
  for (const f of ["S2", "C2", "H", "Hg2"]) assert.ok(!r.polyf.includes(f), f);
  assert.deepEqual(r.firstAn, [
    "peroxide ion",
    "permanganate ion",
    "hexacyanidoferrate(II) ion",
    "hydride ion",
    "sulfide ion",
    "carbide ion",
  ]);
  assert.deepEqual(r.firstCat, ["copper(I) ion", "mercury(I) ion", "mercury(II) ion", "iron(II) ion"]);
});

test("the number prefixes, hydrate prefixes and Roman numerals stand at their positions", () => {
  const { PRE, HYD, ROM } = scope;
  const r = {
    PRE: [...PRE],
    HYD: [...HYD],
    ROM: [...ROM],
    beyond: [PRE[11], HYD[21], ROM[9]].map((x) => x === undefined),
    separate: PRE !== HYD,
  };
  const words = ["", "mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"];
  const teens = ["undeca", "dodeca", "trideca", "tetradeca", "pentadeca", "hexadeca", "heptadeca", "octadeca"];
  assert.deepEqual(r, {
    PRE: words,
    HYD: [...words, ...teens, "nonadeca", "icosa"],
    ROM: ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"],
    beyond: [true, true, true],
    separate: true,
  });
});

test("the word maps hold exactly their entries, in order", () => {
  const r = Object.fromEntries(["IDE", "NONMET", "NETW", "COMMON", "MIXED", "ACIDF"].map((k) => [k, [...scope[k]]]));
  assert.deepEqual(r.IDE, [
    ["H", "hydride"],
    ["B", "boride"],
    ["C", "carbide"],
    ["N", "nitride"],
    ["O", "oxide"],
    ["F", "fluoride"],
    ["Si", "silicide"],
    ["P", "phosphide"],
    ["S", "sulfide"],
    ["Cl", "chloride"],
    ["As", "arsenide"],
    ["Se", "selenide"],
    ["Br", "bromide"],
    ["Te", "telluride"],
    ["I", "iodide"],
  ]);
  assert.deepEqual(r.NONMET, "Xe Kr Sb Ge At H B C N O F Si P S Cl As Se Br Te I".split(" "));
  // The covalent elements are the nonmetals and metalloids less the four noble gases.
  const covalent = NONMETALS.concat(METALLOIDS).filter((s) => !["He", "Ne", "Ar", "Rn"].includes(s));
  assert.deepEqual([...r.NONMET].sort(), covalent.sort());
  assert.deepEqual(r.NETW, [
    ["SiC", "silicon carbide"],
    ["BN", "boron nitride"],
  ]);
  assert.deepEqual(r.COMMON, [
    ["H2O", "water"],
    ["NH3", "ammonia"],
    ["CH4", "methane"],
    ["H2O2", "hydrogen peroxide"],
    ["N2H4", "hydrazine"],
    ["PH3", "phosphine"],
    ["O3", "ozone"],
  ]);
  assert.deepEqual(r.MIXED, [
    ["Fe3O4", "iron(II,III) oxide"],
    ["Pb3O4", "lead(II,IV) oxide"],
    ["Co3O4", "cobalt(II,III) oxide"],
    ["Mn3O4", "manganese(II,III) oxide"],
  ]);
  assert.deepEqual(r.ACIDF, [
    ["hydrogen phosphite", "H3PO3"],
    ["acetate", "CH3COOH"],
    ["formate", "HCOOH"],
    ["benzoate", "C6H5COOH"],
  ]);
});

test("ACIDROOT keys are anion names of ANS, one each, with the stems the acids are named by", () => {
  const { ACIDROOT, ANS, bare } = scope;
  const r = {
    keys: [...ACIDROOT.keys()].map((k) => ANS.filter((a) => bare(a.n) === k).length),
    some: ["hydrogen phosphite", "iodide", "azide", "arsenite", "hydroxide", "hydrogen sulfate", "constructor"].map(
      (k) => ACIDROOT.get(k) ?? null,
    ),
    size: ACIDROOT.size,
  };
  assert.equal(r.size, 39);
  assert.ok(r.keys.every((n) => n === 1));
  assert.deepEqual(r.some, ["phosphorous", "hydroiodic", "hydrazoic", "arsenous", null, null, null]);
});

test("QOK and COMMONQ list the allowed and commonly met charges of each metal", () => {
  const r = { QOK: [...scope.QOK], COMMONQ: [...scope.COMMONQ] };
  const rows = (text) =>
    text
      .trim()
      .split(/\s*;\s*/)
      .map((row) => {
        const [s, q] = row.split(" ");
        return [s, q.split(",").map(Number)];
      });
  assert.deepEqual(
    r.QOK,
    rows(`Fe 2,3; Cu 1,2; Mn 2,3,4,6,7; Cr 2,3,4,6; Co 2,3,4; Ni 2,3,4; V 2,3,4,5; Ti 2,3,4;
    Pt 2,4; Pd 2,4; Au 1,3; Os 4,8; Ru 3,4,8; Mo 4,6; W 4,6; Sn 2,4; Pb 2,4; Hg 2; Bi 3,5; Sb 3,5; Tl 1,3;
    Ce 3,4; U 4,6; Ir 3,4; Rh 3; Re 4,7; Nb 5; Ta 5; Zr 4; Hf 4; In 3; Ge 2,4; Eu 2,3; Sm 2,3; Yb 2,3;
    Tc 4,7; Po 2,4`),
  );
  // Left out are only the charges that a step warns about: Mn 6, Co 4, Ni 3 and 4, V 2, Ti 2, Pd 4, Bi 5.
  assert.deepEqual(
    r.COMMONQ,
    rows(`Fe 2,3; Cu 1,2; Mn 2,3,4,7; Cr 2,3,4,6; Co 2,3; Ni 2; V 3,4,5; Ti 3,4;
    Pt 2,4; Pd 2; Au 1,3; Os 4,8; Ru 3,4,8; Mo 4,6; W 4,6; Sn 2,4; Pb 2,4; Hg 2; Bi 3; Sb 3,5; Tl 1,3;
    Ce 3,4; U 4,6; Ir 3,4; Rh 3; Re 4,7; Nb 5; Ta 5; Zr 4; Hf 4; In 3; Ge 2,4; Eu 2,3; Sm 2,3; Yb 2,3;
    Tc 4,7; Po 2,4`),
  );
  assert.deepEqual(
    [...new Map(r.QOK).keys()],
    [...new Map(r.COMMONQ).keys()],
    "every metal of QOK has its common charges",
  );
  // Every commonly met charge is also an allowed one.
  const qok = new Map(r.QOK);
  for (const [s, qs] of r.COMMONQ)
    assert.ok(
      qs.every((q) => qok.get(s).includes(q)),
      s,
    );
});
