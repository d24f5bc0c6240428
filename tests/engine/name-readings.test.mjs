// Name readings: what the name side reads a typed name into, the records and
// plain text rendered from it, and the families of compounds that the tables
// of compound facts decide (older names, peroxides and superoxides, carbides,
// compounds outside the common charges, hydrogen compounds, compounds not known).
import { test } from "node:test";
import assert from "node:assert/strict";
import { scope } from "./engine.mjs";
import {
  nameReading,
  nameReadingText,
  nameReadingSteps,
  nameReadingInAnySystem,
} from "../../page/engine/name-to-formula.js";
import { renderNameRecord } from "../../page/engine/render-name.js";
import { hasWarning } from "../../page/engine/readings.js";
import { coach } from "../../page/engine/coach/index.js";
import { questionTable } from "../../page/data/questions.js";
import {
  TRADITIONAL_NAMES,
  KNOWN_OUTSIDE,
  INTERSTITIAL_CARBIDES,
  METHANIDE_METALS,
  MOLECULAR,
  NOT_KNOWN,
} from "../../page/data/compounds.js";

const QUESTIONS = questionTable();

const {
  nameToFormula,
  formulaToName,
  foldTypedName,
  CATN,
  ANN,
  ANS,
  CATS,
  XAN,
  EL,
  ELN,
  PRE,
  IDE,
  NONMET,
  ROM,
  C2M,
  NUMERAL_METALS,
  PEROXIDE_METALS,
  SUPEROXIDE_METALS,
  ionicFormula,
  acidOf,
  bare,
} = scope;

// ---- the names the properties run over ----

const HYDRATES = ["mono", "di", "penta", "hepta", "deca"];
const ionicNames = [];
CATN.forEach(([c], i) =>
  ANN.forEach(([a], j) => {
    ionicNames.push(`${c} ${a}`);
    if ((i + j) % 7 === 0) ionicNames.push(`${c} ${a} ${HYDRATES[(i + j) % HYDRATES.length]}hydrate`);
  }),
);
const nonmetals = [...ELN].filter(([, e]) => NONMET.has(e.s)).map(([n]) => n);
const covalentNames = [];
for (const first of nonmetals)
  for (const ide of IDE.values())
    for (const [c1, c2] of [
      [1, 1],
      [1, 2],
      [2, 5],
      [4, 10],
      [1, 6],
    ]) {
      covalentNames.push(`${c1 > 1 ? PRE[c1] : ""}${first} ${PRE[c2]}${ide}`);
      if (ide === "oxide") covalentNames.push(`${c1 > 1 ? PRE[c1] : ""}${first} ${PRE[c2].replace(/[ao]$/, "")}oxide`);
    }
const acidNames = ANS.map(acidOf)
  .filter(Boolean)
  .flatMap((a) => [a.name, `${a.name} dihydrate`]);
const otherNames = [
  ...[...IDE.values()].map((ide) => `hydrogen ${ide}`),
  ...NUMERAL_METALS.map((m) => `${m} chloride`),
  ...TRADITIONAL_NAMES.keys(),
  ...[...KNOWN_OUTSIDE.values()].map((e) => e.name),
  ...[...INTERSTITIAL_CARBIDES.values()].map((e) => e.name),
  "monocarbon dioxide",
  "sodium(I) chloride pentahydrate",
  "iron(II,III) oxide",
  "silicon carbide",
  "water",
  "hydriodic acid",
  "gibberish",
  "carbon dioxide pentahydrate",
];
const ALL = [...ionicNames, ...covalentNames, ...acidNames, ...otherNames];

// A step of the page's HTML as plain text: subscripts and superscripts as Unicode.
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = { 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹", "+": "⁺", "−": "⁻" };
function htmlAsText(step) {
  return step
    .replace(/<sub>(\d+)<\/sub>/g, (m, d) => [...d].map((c) => SUB[c]).join(""))
    .replace(/<sup>([^<]*)<\/sup>/g, (m, s) => [...s].map((c) => SUP[c]).join(""));
}

// A formula's elements and counts, for comparing compositions.
const composition = (f) =>
  [...f.matchAll(/([A-Z][a-z]?)(\d*)/g)]
    .map((m) => `${m[1]}${m[2] || 1}`)
    .sort()
    .join(" ");

test("every record is rendered from its reading, and the plain text says what the HTML says", () => {
  const wrong = [];
  for (const x of ALL) {
    const r = nameReading(x);
    const rec = nameToFormula(x);
    const check = (ok, why) => ok || wrong.push(`${x}: ${why}`);
    check(JSON.stringify(rec) === JSON.stringify(renderNameRecord(r)), "record differs from its rendering");
    check(r.side === "name" && r.input === foldTypedName(x), "side and input");
    if (!r.ok) {
      check(typeof r.message.code === "string" && rec.err === nameReadingText(r), "message as text");
      continue;
    }
    check(rec.f === r.formula && rec.type === r.type, "formula and type");
    check(typeof r.name === "string" && !/\([ivx]+\)/.test(r.name), `name ${r.name}`);
    const [base, water] = r.formula.split("·");
    check(r.water === (water ? Number(water.replace("H2O", "") || 1) : 0), "water");
    if (r.ions) {
      const f = ionicFormula(r.ions.cation, r.ions.anion);
      check(f.f === base && f.nc === r.ions.nc && f.na === r.ions.na, "ions give the formula");
    }
    if (r.elements) check(composition(r.elements.map(([s, n]) => s + n).join("")) === composition(base), "elements");
    if (r.acid) check(acidOf(r.acid.anion).f === r.formula, "acid");
    const text = nameReadingSteps(r, "text");
    check(JSON.stringify(rec.steps.map(htmlAsText)) === JSON.stringify(text), `text ${JSON.stringify(text)}`);
    check(nameReadingText(r) === text.join(" "), "text joined");
  }
  assert.deepEqual(wrong.slice(0, 8), []);
  assert.equal(nameReading("  \t"), null);
  assert.equal(nameReading(42), null);
});

test("older names of molecular compounds read as those compounds, with the table's note and the systematic name", () => {
  for (const [typed, e] of TRADITIONAL_NAMES) {
    for (const variant of [typed, typed.replace(/(tetr|pent|hex|hept)oxide/, "$1aoxide").toUpperCase()]) {
      const r = nameReading(variant);
      assert.equal(r.formula, e.f, variant);
      assert.equal(r.rule, "traditional", variant);
      assert.equal(r.name, e.name, variant);
      assert.equal(r.old.system, foldTypedName(variant), variant);
      assert.ok(nameReadingText(r).includes(e.note) && nameReadingText(r).includes(e.name), variant);
    }
    // The formula side names the formula as the table does.
    assert.equal(formulaToName(e.f).name, e.name, e.f);
  }
  assert.deepEqual(nameToFormula("phosphorus pentoxide"), {
    f: "P4O10",
    type: "covalent",
    steps: [
      '"phosphorus pentoxide" is tetraphosphorus decoxide, P<sub>4</sub>O<sub>10</sub> (named after its empirical formula, P₂O₅).',
    ],
  });
});

test("prefixed names of the known molecules read as before; a formula no table knows is noted", () => {
  for (const f of MOLECULAR.keys()) {
    const named = formulaToName(f).name;
    const r = nameReading(named);
    if (r.rule !== "covalent") continue;
    assert.equal(r.formula, f, named);
    assert.ok(!hasWarning(r, "notMolecular"), named);
    const [[s1, c1], [s2, c2]] = r.elements;
    const steps = nameToFormula(named).steps;
    // The two steps, and the common name's step where the molecule has one.
    assert.equal(steps.length, scope.COMMON.has(f) ? 3 : 2, named);
    assert.deepEqual(steps.slice(0, 2), [
      `Two nonmetals with Greek prefixes → covalent: ${c1} ${EL.get(s1).n.toLowerCase()} and ${c2} ${EL.get(s2).n.toLowerCase()}.`,
      `Write the prefixes as subscripts (do not reduce): ${f.replace(/\d+/g, "<sub>$&</sub>")}.`,
    ]);
  }
  for (const [name, noted] of [
    ["nitrogen pentachloride", true],
    ["carbon monosulfide", true],
    ["boron trihydride", true],
    ["oxygen dichloride", false],
    ["diboron hexahydride", false],
    ["sulfur hexafluoride", false],
  ]) {
    const r = nameReading(name);
    assert.equal(hasWarning(r, "notMolecular"), noted, name);
    if (noted)
      assert.match(nameReadingText(r), /Note: .+ is not among the molecular compounds known to this tool/, name);
  }
});

test('"monooxide" is read as monoxide, with a note on the two spellings', () => {
  for (const f of MOLECULAR.keys()) {
    const named = formulaToName(f).name;
    if (!named.includes("monoxide")) continue;
    const r = nameReading(named.replace("monoxide", "monooxide"));
    assert.equal(r.formula, f, named);
    assert.equal(r.name, named, named);
    assert.ok(hasWarning(r, "monooxide"), named);
  }
  assert.match(nameReadingText(nameReading("carbon monooxide")), /2005 IUPAC rules/);
});

test("peroxides and superoxides only of the metals that form them, and the messages name exactly those", () => {
  const peroxideCations = CATS.filter((c) => PEROXIDE_METALS.has(c.f)).map((c) => bare(c.n));
  const superoxideCations = CATS.filter((c) => SUPEROXIDE_METALS.has(c.f)).map((c) => bare(c.n));
  for (const [cn, cat] of CATN) {
    for (const [word, set, cations] of [
      ["peroxide", PEROXIDE_METALS, peroxideCations],
      ["superoxide", SUPEROXIDE_METALS, superoxideCations],
    ]) {
      const r = nameReading(`${cn} ${word}`);
      assert.equal(r.ok, set.has(cat.f), `${cn} ${word}`);
      if (r.ok) continue;
      const listed = /^Only (.+) form /.exec(nameReadingText(r))[1].split(/, | and /);
      assert.deepEqual(listed, cations, `${cn} ${word}`);
    }
  }
  for (const x of [
    "zinc superoxide",
    "beryllium peroxide",
    "calcium superoxide",
    "lithium superoxide",
    "mercury(I) peroxide",
  ])
    assert.equal(nameReading(x).ok, false, x);
  for (const [x, f] of [
    ["zinc peroxide", "ZnO2"],
    ["potassium superoxide", "KO2"],
    ["mercury(II) peroxide", "HgO2"],
    ["mercuric peroxide", "HgO2"],
    ["lithium peroxide", "Li2O2"],
  ])
    assert.equal(nameReading(x).formula, f, x);
});

test("carbides: acetylides, the two methanides, interstitial carbides by name, and no other C4- carbide", () => {
  const cases = [...CATN.map(([cn, cat]) => [cn, cat])];
  for (const sym of ["Fe", "Ti", "W", "Cr", "Mo", "V", "Zr", "Hf", "Nb", "Ta", "Mn"])
    for (let q = 1; q <= 8; q++) {
      const name = `${EL.get(sym).n.toLowerCase()}(${ROM[q].toLowerCase()})`;
      if (!cases.some(([cn]) => cn === name)) cases.push([name, scope.genCat(sym, q)]);
    }
  for (const [cn, cat] of cases) {
    if (!cat) continue;
    const r = nameReading(`${cn} carbide`);
    if (!r) continue;
    const c4 = ionicFormula(cat, XAN[1]).f;
    if (C2M.has(cat.f)) assert.equal(r.formula, ionicFormula(cat, XAN[2]).f, cn);
    else if (METHANIDE_METALS.has(cat.f)) assert.equal(r.formula, c4, cn);
    else if (INTERSTITIAL_CARBIDES.has(c4)) assert.equal(r.rule, "interstitialCarbide", cn);
    else if (r.ok === false && r.message.code === "notRecognised") continue;
    else {
      assert.equal(r.message?.code, "carbideMetal", `${cn} carbide`);
      assert.match(nameReadingText(r), /^Only beryllium and aluminum form carbides of the C⁴⁻ ion \(Be₂C, Al₄C₃\); /);
    }
  }
  for (const [f, e] of INTERSTITIAL_CARBIDES) {
    const r = nameReading(e.name);
    assert.equal(r.formula, f, e.name);
    assert.ok(nameReadingText(r).includes(e.note), e.name);
  }
  for (const [x, f] of [
    ["tungsten carbide", "WC"],
    ["titanium carbide", "TiC"],
    ["iron carbide", "Fe3C"],
    ["cementite", "Fe3C"],
    ["rubidium carbide", "Rb2C2"],
    ["cesium carbide", "Cs2C2"],
    ["beryllium carbide", "Be2C"],
  ])
    assert.equal(nameReading(x).formula, f, x);
  assert.match(
    nameToFormula("iron(III) carbide").err,
    /iron does not\. Its carbides such as Fe₃C, iron carbide \(cementite\), are interstitial/,
  );
});

test("compounds known outside the common charges read as themselves; their metals keep one charge elsewhere", () => {
  for (const [f, e] of KNOWN_OUTSIDE) {
    const r = nameReading(e.name);
    assert.equal(r.formula, f, e.name);
    assert.equal(r.name, e.name);
    assert.ok(hasWarning(r, "knownOutside"), e.name);
    assert.equal(nameReadingSteps(r, "text").at(-1), `Note: ${e.note}.`);
    assert.equal(nameReading(`${e.name} dihydrate`).formula, `${f}·2H2O`);
    // Another numeral of the same metal still takes the fixed metal's message.
    const metal = EL.get(e.sym).n.toLowerCase();
    const common = CATS.find((c) => c.f === e.sym).q;
    const other = nameReading(`${metal}(${ROM[common]}) chloride`);
    assert.equal(other.message.code, "numeralOnFixed", metal);
    assert.equal(other.message.suggestion, `${metal} chloride`);
  }
});

test("hydrogen names: the compound as both sides write it, and hydrogen with hydride is the element", () => {
  for (const [sym, ide] of IDE) {
    const r = nameReading(`hydrogen ${ide}`);
    if (sym === "H") {
      assert.equal(r.message.code, "hydrogenHydride");
      continue;
    }
    if (!r.ok) continue;
    // The formula side names the formula with the very name the reading gives
    // (an acid's name as a pure compound is its alternative).
    const back = formulaToName(r.formula);
    assert.ok([back.name, back.alt].includes(r.name), ide);
  }
  for (const [x, f, name] of [
    ["hydrogen nitride", "NH3", "ammonia"],
    ["hydrogen carbide", "CH4", "methane"],
    ["hydrogen phosphide", "PH3", "phosphine"],
    ["hydrogen telluride", "H2Te", "hydrogen telluride"],
    ["hydrogen chloride", "HCl", "hydrogen chloride"],
  ]) {
    const r = nameReading(x);
    assert.deepEqual([r.formula, r.name], [f, name], x);
  }
});

test("the numeral advice names a charge the metal commonly takes, and that name converts cleanly", () => {
  for (const metal of NUMERAL_METALS) {
    const r = nameReading(`${metal} chloride`);
    assert.equal(r.message.code, "numeralNeeded", metal);
    const advised = nameReading(`${metal}(${ROM[r.message.q]}) chloride`);
    assert.ok(advised.ok && !hasWarning(advised), `${metal}(${ROM[r.message.q]}) chloride`);
  }
  assert.match(nameToFormula("gold chloride").err, /e\.g\. "gold\(I\) …"/);
  assert.equal(nameReading("arsenious acid").formula, "H3AsO3");
  assert.equal(nameReading("arsenious acid").old.system, "arsenious acid");
});

test("compounds not known are converted with a note saying why, and the coach never offers one", () => {
  const reached = new Set();
  for (const x of ionicNames) {
    const r = nameReading(x);
    const base = r.ok ? r.formula.split("·")[0] : null;
    if (!NOT_KNOWN.has(base)) continue;
    reached.add(base);
    assert.ok(hasWarning(r, "notKnown"), x);
    assert.ok(
      nameReadingText(r).includes(`is not a known compound that can be isolated — ${NOT_KNOWN.get(base).reason}.`),
      x,
    );
  }
  assert.deepEqual(
    [...NOT_KNOWN.keys()].filter((f) => !reached.has(f)),
    [],
  );
  // Typical slips in the names of such compounds: no suggestion is one of them.
  const offered = [];
  for (const x of ionicNames) {
    const r = nameReading(x);
    if (!r.ok || !NOT_KNOWN.has(r.formula) || r.old) continue;
    const name = r.name.toLowerCase();
    const slips = [
      name.replace(/\(([ivx]+)\)/, (m, n) => `(${ROM.indexOf(n.toUpperCase())})`),
      name.replace(/\(([ivx]+)\)/, " $1"),
      name.replace(/\(([ivx]+)\) /, "($1)"),
      name.replace(/^([a-z])([a-z])/, "$2$1"),
      `${name} ion`,
      `${name}.`,
      name.replace(/ ([a-z]+)$/, (m, an) => ` ${PRE[r.ions.na]}${an}`),
    ];
    for (const s of slips) {
      const hint = coach("name", s);
      if (hint?.suggest === undefined || hint.other) continue;
      const got = nameReading(hint.suggest);
      if (NOT_KNOWN.has(got.formula)) offered.push(`${s} → ${hint.suggest}`);
    }
  }
  assert.deepEqual(offered, []);
});

test("names in another naming system are read, for the marking, as the name this tool writes", () => {
  for (const [x, f, system] of [
    ["sodium ethanoate", "NaCH3COO", "ethanoate"],
    ["Iron(III) sulfate(VI)", "Fe2(SO4)3", "sulfate(vi)"],
    ["potassium manganate(VII)", "KMnO4", "manganate(vii)"],
    ["table salt", "NaCl", "table salt"],
    ["sodium hydrogencarbonate", "NaHCO3", "hydrogencarbonate"],
    ["phosphorus pentoxide", "P4O10", "phosphorus pentoxide"],
  ]) {
    const r = nameReadingInAnySystem(x);
    assert.deepEqual([r.formula, r.old.system], [f, system], x);
  }
  // The converter itself reads only its own names; the mistakes stay mistakes.
  assert.equal(nameReading("sodium ethanoate").ok, false);
  assert.equal(nameReadingInAnySystem("sulfic acid").ok, false);
  assert.equal(nameReadingInAnySystem("ferric chloride").old.cation, true);
});

// The converter's status line says nothing while a name is typed up to the
// middle of a word, because such a text never reads as a compound: it gives a
// message, which waits for the longer pause.
test("no name of the question table reads as a compound when cut inside a word", () => {
  const read = [];
  for (const { name } of QUESTIONS) {
    for (let i = 2; i < name.length; i++) {
      const cut = name.slice(0, i);
      if (/\p{L}\p{L}$/u.test(cut) && /\p{L}/u.test(name[i]) && nameReading(cut)?.ok) read.push(cut);
    }
  }
  assert.deepEqual(read, []);
});
