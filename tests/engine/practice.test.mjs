// Practice: the set code, the seeded sets, and marking typed answers by
// meaning, on the engine modules themselves.

import { test } from "node:test";
import fc from "fast-check";
import { arbitraryText, blankText, mutated } from "./generated-inputs.mjs";
import assert from "node:assert/strict";
import {
  mark,
  explain,
  practiceSet,
  question,
  pools,
  TOPICS,
  DIRECTIONS,
  encodeSet,
  decodeSet,
  retryPosition,
  markAnswer,
  SPELLINGS,
  FORMS,
  SEEDS,
} from "../../page/engine/practice/index.js";
import { readFileSync } from "node:fs";
import { questionTable, EDITIONS, exists } from "../../page/data/questions.js";
import { UK_FORMS } from "../../page/data/conventions.js";
import { CATS, ANS } from "../../page/data/derived.js";
import { NOT_KNOWN } from "../../page/data/compounds.js";
import { EXAM_WORDS, ION_SPELLINGS } from "../../page/data/mistakes.js";
import { formulaToName } from "../../page/engine/formula-to-name.js";
import { organicReading, organicNameReading } from "../../page/engine/organic/index.js";

// The topics of organic compounds, which the organic engine answers.
const ORGANIC_TOPICS = ["alkanes", "organic"];
import {
  nameToFormula,
  nameReadingInAnySystem,
  examWordsReplaced,
  foldTypedName,
} from "../../page/engine/name-to-formula.js";
import { renderNameRecord } from "../../page/engine/render-name.js";
import { ionicFormula, bare, acidOf } from "../../page/engine/notation.js";

const QUESTIONS = questionTable();

const SUB = "₀₁₂₃₄₅₆₇₈₉";
const subscripts = (f) => f.replace(/\d/g, (d, at, s) => (s[at - 1] === "·" ? d : SUB[d]));

// asked → typed → expected kind ("" for right; "note" for right with a note).
const TABLE = [
  // accepted forms
  ["formula", "FeCl3", "FeCl₃", ""],
  ["formula", "FeCl3", " Fe Cl 3 ", ""],
  ["formula", "CuSO4·5H2O", "CuSO4.5H2O", "note"],
  ["formula", "CuSO4·5H2O", "CuSO4*5H2O", "note"],
  ["formula", "CuSO4·5H2O", "CuSO₄•5H₂O", "note"],
  ["formula", "HCl", "HCl(aq)", "note"],
  ["formula", "CH3COOH", "HC2H3O2", "note"],
  ["formula", "SO₄²⁻", "SO4 2-", ""],
  ["formula", "SO₄²⁻", "SO42-", ""],
  ["formula", "SO₄²⁻", "SO4^2-", ""],
  ["formula", "SO₄²⁻", "SO₄²⁻", ""],
  ["formula", "Fe³⁺", "Fe3+", ""],
  ["formula", "NH₄⁺", "NH4+", ""],
  ["name", "iron(III) chloride", "Iron(III) Chloride", ""],
  ["name", "iron(III) chloride", "iron (III) chloride", "note"],
  ["name", "iron(III) chloride", "iron(iii)   chloride", ""],
  ["name", "sodium chloride", "sodiumchloride", "note"],
  // IUPAC's and British spellings are equals: no note calls one unusual
  ["name", "aluminum sulfate", "aluminium sulphate", ""],
  ["name", "cesium chloride", "caesium chloride", ""],
  ["name", "sulfuric acid", "Sulphuric acid", ""],
  ["name", "sodium hydrogen carbonate", "sodium hydrogencarbonate", "note"],
  ["name", "potassium dihydrogen phosphate", "potassium dihydrogenphosphate", "note"],
  ["name", "dinitrogen tetroxide", "dinitrogen tetraoxide", "note"],
  ["name", "copper(II) sulfate pentahydrate", "copper(II) sulphate penta hydrate", "note"],
  ["name", "sulfate ion", "sulfate", ""],
  ["name", "hydrogen carbonate ion", "hydrogencarbonate", "note"],
  // charges written the old way and with a plain hyphen, a charge of 1 written
  ["formula", "Mg²⁺", "Mg++", ""],
  ["formula", "Zn²⁺", "Zn++", ""],
  ["formula", "O²⁻", "O--", ""],
  ["formula", "SO₄²⁻", "SO4--", ""],
  ["formula", "SO₄²⁻", "SO4²-", ""],
  ["formula", "Na⁺", "Na⁺¹", ""],
  // acetate and hypochlorite as other textbooks write them; a full stop after the formula
  ["formula", "CH₃COO⁻", "C2H3O2-", "note"],
  ["formula", "CH₃COO⁻", "CH3CO2-", "note"],
  ["formula", "ClO⁻", "OCl-", "note"],
  ["formula", "LiCH₃COO", "LiC2H3O2", "note"],
  ["formula", "Mg(CH₃COO)₂", "Mg(C2H3O2)2", "note"],
  ["formula", "NaCH₃COO", "CH3COONa", "note"],
  ["formula", "Ca(CH₃COO)₂", "(CH3COO)2Ca", "note"],
  ["formula", "HClO", "HOCl", "note"],
  ["formula", "NaClO", "NaOCl", "note"],
  ["formula", "NaCl", "NaCl.", ""],
  ["formula", "CuSO₄·5H₂O", "CuSO4.5H2O.", "note"],
  ["formula", "SO₄²⁻", "SO4 2-.", ""],
  // IUPAC's names, its charge number, the UK syllabi's oxidation numbers
  ["name", "acetic acid", "ethanoic acid", "note"],
  ["name", "sodium acetate", "sodium ethanoate", "note"],
  ["name", "acetate ion", "ethanoate ion", "note"],
  ["name", "hydronium ion", "oxonium ion", "note"],
  ["name", "iron(III) oxide", "iron(3+) oxide", "note"],
  ["name", "iron(III) ion", "iron(3+) ion", "note"],
  ["name", "sulfuric acid", "sulfuric(VI) acid", "note"],
  ["name", "sodium sulfate", "sodium sulfate(VI)", "note"],
  ["name", "sodium sulfite", "sodium sulfate(IV)", "note"],
  ["name", "potassium permanganate", "potassium manganate(VII)", "note"],
  ["name", "potassium permanganate", "Potassium Manganate (VII)", "note"],
  ["name", "copper(II) sulfate pentahydrate", "copper(II) sulfate(VI) pentahydrate", "note"],
  ["name", "sodium chloride", "sodium chloride.", ""],
  // a question asked in the UK forms or spellings
  ["name", "sodium sulfate(VI)", "sodium sulfate(VI)", ""],
  ["name", "sodium sulfate(VI)", "sodium sulfate", "note"],
  ["name", "potassium manganate(VII)", "potassium permanganate", "note"],
  ["name", "ethanoic acid", "acetic acid", "note"],
  ["name", "aluminium sulphate", "aluminum sulfate", ""],
  ["name", "sulfate(VI) ion", "sulfate(VI)", ""],
  ["name", "sodium sulfate(VI)", "sodium sulfate(IV)", "ending"],
  ["name", "potassium manganate(VII)", "potassium manganate", "ion"],
  // their neighbours stay apart
  ["name", "potassium permanganate", "potassium manganate", "ion"],
  ["name", "potassium manganate", "potassium manganate(VII)", "ion"],
  ["name", "sodium sulfate", "sodium sulfate(IV)", "ending"],
  ["name", "sodium thiosulfate", "sodium thiosulfate(VI)", "unreadable"],
  ["name", "iron(III) oxide", "iron(2+) oxide", "numeral"],
  ["name", "sodium chloride", "sodium(1+) chloride", "numeral"],
  ["formula", "NaCl", "Na1Cl1", "counts"],
  // numeral
  ["name", "iron(III) chloride", "iron(II) chloride", "numeral"],
  ["name", "iron(III) chloride", "iron chloride", "numeral"],
  ["name", "iron(III) chloride", "iron(3) chloride", "numeral"],
  ["name", "iron(III) chloride", "iron(IV) chloride", "numeral"],
  ["name", "copper(I) oxide", "copper(II) oxide", "numeral"],
  ["name", "sodium chloride", "sodium(I) chloride", "numeral"],
  ["name", "iron(III) ion", "iron(II)", "numeral"],
  ["name", "iron(III) ion", "iron", "numeral"],
  ["name", "copper(I) ion", "copper(1) ion", "numeral"],
  ["name", "iron(III) oxide", "iron III oxide", "numeral"],
  ["name", "mercury(I) ion", "mercury ion", "numeral"],
  ["name", "sodium ion", "sodium(1) ion", "numeral"],
  ["formula", "Fe³⁺", "Fe2+", "numeral"],
  // prefix
  ["name", "calcium chloride", "calcium dichloride", "prefix"],
  ["name", "iron(III) chloride", "iron trichloride", "prefix"],
  ["name", "dinitrogen tetroxide", "nitrogen dioxide", "prefix"],
  ["name", "dinitrogen tetroxide", "nitrogen oxide", "prefix"],
  ["name", "carbon dioxide", "monocarbon dioxide", "prefix"],
  ["name", "carbon monoxide", "carbon oxide", "prefix"],
  ["name", "copper(II) sulfate pentahydrate", "copper(II) sulfate trihydrate", "prefix"],
  ["name", "copper(II) sulfate pentahydrate", "copper(II) sulfate", "prefix"],
  ["name", "copper(II) sulfate pentahydrate", "copper(II) sulfate hydrate", "prefix"],
  ["name", "copper(II) sulfate pentahydrate", "hydrated copper(II) sulfate", "prefix"],
  ["formula", "CuSO₄·5H₂O", "CuSO4·xH2O", "prefix"],
  ["name", "magnesium oxide", "magnesium monoxide", "prefix"],
  ["name", "potassium dichromate", "dipotassium dichromate", "prefix"],
  // ending
  ["name", "sodium nitrate", "sodium nitrite", "ending"],
  ["name", "sulfuric acid", "sulfurous acid", "ending"],
  ["name", "nitrous acid", "nitric acid", "ending"],
  ["name", "sulfate ion", "sulfite", "ending"],
  ["name", "chloride ion", "chlorine", "ending"],
  ["name", "sodium chloride", "sodium chlorine", "ending"],
  ["name", "phosphorus pentachloride", "phosphorus pentachlorine", "ending"],
  ["name", "lithium carbonate", "lithium carbonide", "ending"],
  ["name", "thiocyanate ion", "thiocyanite ion", "ending"],
  ["name", "copper(II) fluoride", "copper(II) fluorine", "ending"],
  ["name", "hydrochloric acid", "hydrochlorous acid", "ending"],
  ["name", "potassium phosphate", "potassium phosphite", "ending"],
  ["name", "lithium nitrate", "lithium nitrite", "ending"],
  ["name", "sulfuric acid", "sulfuric(IV) acid", "ending"],
  ["formula", "LiNO3", "LiNO2", "ending"],
  // hydro
  ["name", "sulfuric acid", "hydrosulfuric acid", "hydro"],
  ["name", "nitric acid", "hydronitric acid", "hydro"],
  ["name", "hydrochloric acid", "chloric acid", "hydro"],
  ["name", "hydrofluoric acid", "fluoric acid", "hydro"],
  // ion
  ["formula", "Fe(NO3)3", "Fe(NO2)3", "ending"],
  ["formula", "H2SO4", "H2SO3", "ending"],
  ["formula", "SO₄²⁻", "SO3 2-", "ending"],
  ["formula", "NaCl", "KCl", "ion"],
  ["formula", "CuCl", "CoCl", "ion"],
  ["name", "iron(III) chloride", "copper(II) chloride", "ion"],
  ["name", "iron(III) chloride", "iron(III) chlorate", "ion"],
  ["name", "sulfate ion", "sulfide", "ion"],
  ["formula", "NH₄⁺", "NH3", "ion"],
  ["formula", "NH₄Cl", "NH3Cl", "ion"],
  ["name", "ammonium chloride", "ammonia chloride", "ion"],
  ["formula", "NH₄⁺", "NH3+", "ion"],
  ["name", "ammonium ion", "ammonia", "ion"],
  ["name", "nickel(II) chloride hexahydrate", "copper chloride", "ion"],
  ["name", "zinc sulfate heptahydrate", "iron(3) oxide", "ion"],
  // counts
  ["formula", "FeCl3", "FeCl2", "numeral"],
  ["formula", "MgO", "Mg2O2", "counts"],
  ["formula", "MgCl2", "MgCl", "counts"],
  ["formula", "Ca(OH)2", "Ca(OH)3", "counts"],
  ["formula", "N2O4", "NO2", "prefix"],
  ["formula", "H2SO4", "HSO4", "counts"],
  ["formula", "CuSO4·5H2O", "CuSO4·3H2O", "prefix"],
  ["formula", "CuSO4·5H2O", "CuSO4", "prefix"],
  ["formula", "SO₄²⁻", "SO4", "counts"],
  ["formula", "SO₄²⁻", "SO4-", "counts"],
  ["formula", "Hg2Cl2", "HgCl", "counts"],
  // brackets
  ["formula", "Ca(OH)2", "CaOH2", "brackets"],
  ["formula", "Al2(SO4)3", "Al2SO43", "brackets"],
  ["formula", "(NH4)2SO4", "NH42SO4", "brackets"],
  ["formula", "NaOH", "Na(OH)", "brackets"],
  // order
  ["formula", "FeCl3", "Cl3Fe", "order"],
  ["formula", "Na2SO4", "SO4Na2", "order"],
  ["formula", "N2O4", "O4N2", "order"],
  ["name", "oxygen difluoride", "fluorine oxide", "order"],
  ["formula", "CuSO4·5H2O", "5H2O.CuSO4", "order"],
  ["name", "sodium chloride", "chloride sodium", "order"],
  ["name", "copper(II) sulfate pentahydrate", "pentahydrate copper(II) sulfate", "order"],
  // system
  ["name", "iron(III) chloride", "ferric chloride", "system"],
  ["name", "iron(II) sulfate heptahydrate", "ferrous sulfate heptahydrate", "system"],
  ["name", "copper(I) oxide", "cuprous oxide", "system"],
  ["name", "sodium hydrogen carbonate", "sodium bicarbonate", "system"],
  ["name", "sodium hydrogen carbonate", "baking soda", "system"],
  ["name", "hydrochloric acid", "hydrogen chloride", "system"],
  ["name", "nitric acid", "hydrogen nitrate", "system"],
  ["name", "dinitrogen monoxide", "nitrous oxide", "system"],
  ["name", "sulfur dioxide", "sulfur(IV) oxide", "system"],
  ["name", "iron(III) ion", "ferric", "system"],
  ["name", "hydrogen carbonate ion", "bicarbonate", "system"],
  // unreadable
  ["formula", "FeCl3", "fecl3", "unreadable"],
  ["formula", "Na2CO3·10H2O", "Na2CO3 10H2O", "unreadable"],
  ["formula", "H2CO3", "iron chloride", "unreadable"],
  ["formula", "CO2", "carbon dioxide", "unreadable"],
  ["formula", "FeCl3", "Xq7", "unreadable"],
  ["formula", "FeCl3", "", "unreadable"],
  ["name", "iron(III) chloride", "FeCl3", "unreadable"],
  ["name", "iron(III) chloride", "irn(III) chloride", "unreadable"],
  ["name", "iron(III) chloride", "blorp", "unreadable"],
];

test("marking: each accepted form is right, each near miss names its kind", () => {
  const failures = [];
  for (const [side, asked, typed, want] of TABLE) {
    const r = mark(side, asked, typed);
    const got = r.right ? (r.say === "Right." ? "" : "note") : r.mistake;
    if (got !== want) failures.push(`${side} ${asked} ← ${JSON.stringify(typed)}: ${got} (${r.say}), wanted ${want}`);
    assert.equal(typeof r.say, "string");
    assert.ok(!/[<>]/.test(r.say), `plain text: ${r.say}`);
  }
  assert.deepEqual(failures, []);
});

test("marking: a correction is offered only toward the asked compound", () => {
  // [side, asked, typed, the correction offered, or "" for none]
  const cases = [
    ["formula", "CuCl₂·2H₂O", "NaCl2", ""],
    ["formula", "NaHCO₃", "NaCO3", ""],
    ["formula", "Hg₂Cl₂", "HgCl", ""],
    ["name", "zinc sulfate heptahydrate", "iron(3) oxide", ""],
    ["name", "nickel(II) chloride hexahydrate", "copper chloride", ""],
    ["name", "iron(III) oxide", "iron(lll) oxide", "iron(III) oxide"],
    ["name", "iron(II) oxide", "iron(lll) oxide", ""],
    ["name", "phosphorus pentachloride", "phosphorous pentachloride", "phosphorus pentachloride"],
    ["name", "sodium fluoride", "sodium flouride", "sodium fluoride"],
    ["name", "sodium chloride", "sodium flouride", ""],
    ["name", "fluoride ion", "flouride ion", "fluoride"],
    ["name", "iron(III) ion", "iron(lll)", "iron(III)"],
  ];
  for (const [side, asked, typed, offered] of cases) {
    const r = mark(side, asked, typed);
    assert.equal(r.right, false, typed);
    assert.equal(/Did you mean (.+)\?$/.exec(r.say)?.[1] || "", offered, `${asked} ← ${typed}: ${r.say}`);
  }
  assert.doesNotMatch(mark("formula", "Hg₂Cl₂", "HgCl").say, /HgCl2|HgCl₂/);
  assert.doesNotMatch(mark("name", "zinc sulfate heptahydrate", "iron(3) oxide").say, /Did you mean|e\.g\./);
  assert.match(mark("name", "nickel(II) chloride hexahydrate", "copper chloride").say, /metal/);
});

test("marking: any correction offered reads as the asked answer", () => {
  const questions = ALL.filter((_, i) => i % 3 === 0);
  const reads = (side, text) => {
    const r = side === "name" ? nameToFormula(text) : formulaToName(text);
    return r && !r.err ? (side === "name" ? r.f : r.name) : null;
  };
  fc.assert(
    fc.property(fc.constantFrom(...questions), fc.integer({ min: 0, max: 1e6 }), (q, seed) => {
      const typed = fc.sample(mutated([q.asked]), { seed, numRuns: 1 })[0];
      const offered = /Did you mean (.+)\?$/.exec(mark(q.side, q.asked, typed).say)?.[1];
      if (!offered || q.q !== undefined) return;
      assert.equal(reads(q.side, offered), reads(q.side, q.asked), `${q.asked} ← ${typed}: ${offered}`);
    }),
    { seed: 26, numRuns: 3000 },
  );
});

test("marking: the sentences name what the two readings show", () => {
  assert.match(mark("name", "copper(I) oxide", "copper(II) oxide").say, /not the number of metal atoms/);
  assert.match(mark("name", "iron(III) chloride", "iron(II) chloride").say, /FeCl₂.*\+3: iron\(III\) chloride/);
  assert.match(mark("formula", "FeCl3", "FeCl2").say, /^FeCl₂ is iron\(II\) chloride/);
  assert.match(
    mark("name", "iron(III) chloride", "iron (III) chloride").say,
    /^Right\. Usually written: iron\(III\) chloride\.$/,
  );
  assert.match(mark("name", "hydrochloric acid", "hydrogen chloride").say, /hydrochloric acid\.$/);
  // Pure: the same call, the same answer.
  assert.deepEqual(mark("name", "sodium nitrate", "sodium nitrite"), mark("name", "sodium nitrate", "sodium nitrite"));
});

// Every question each topic can ask, on both sides.
const ALL = Object.entries(pools()).flatMap(([topic, pool]) =>
  pool.flatMap((item) => [question(topic, item, "formula"), question(topic, item, "name")]),
);

test("every pool item reads both ways in the engine", () => {
  for (const [topic, pool] of Object.entries(pools())) {
    if (topic === "single" || topic === "poly") continue;
    for (const { f, name } of pool) {
      if (ORGANIC_TOPICS.includes(topic)) {
        assert.equal(organicReading(f).name, name, f);
        assert.equal(organicNameReading(name).formula, f, name);
        continue;
      }
      assert.equal(formulaToName(f).name, name, f);
      assert.equal(nameToFormula(name).f, f, name);
    }
  }
  for (const q of ALL) assert.ok(explain(q).length > 0, q.asked);
});

test("every question: the engine's answer and its accepted forms are right", () => {
  const failures = [];
  const check = (q, typed, note) => {
    const r = mark(q.side, q.asked, typed);
    if (!r.right || (note === false && r.say !== "Right.")) failures.push(`${q.asked} ← ${typed}: ${r.say}`);
  };
  for (const q of ALL) {
    check(q, q.asked, false);
    if (q.side === "formula") {
      const plain = q.asked.replace(/[₀-₉]/g, (d) => SUB.indexOf(d));
      check(q, plain);
      check(
        q,
        q.q === undefined ? " " + plain.split("").join(" ") + " " : ` ${q.asked.replace(/[⁰-⁹¹²³⁺⁻]+$/, " $&")} `,
      );
      if (q.q === undefined) check(q, subscripts(q.f));
      if (q.f.includes("·")) check(q, q.f.replace("·", "."));
      // other textbooks' ion formulas, a full stop
      for (const [from, to] of ION_SPELLINGS) {
        const ion = new RegExp(`${to}(?![0-9a-z])`, "g");
        // An ester's acyl group is no acetate ion: C2H3O2CH3 is no condensed formula.
        if (ion.test(plain) && !(ORGANIC_TOPICS.includes(q.topic) && /^C\d/.test(from)))
          check(q, plain.replace(ion, from));
      }
      check(q, q.asked + ".", false);
    } else {
      check(q, q.asked.toUpperCase(), false);
      check(q, "  " + q.asked.replace(/ /g, "   ") + " ", false);
      check(q, q.asked.replace(/ /g, ""));
      if (/aluminum|cesium|sulf/.test(q.asked))
        check(q, q.asked.replace("aluminum", "aluminium").replace("cesium", "caesium").replace("sulf", "sulph"));
      if (/hydrogen /.test(q.asked) && q.topic !== "acids") check(q, q.asked.replace(/hydrogen /, "hydrogen"));
      // IUPAC's and the UK syllabi's words, a charge number for the numeral, a full stop
      for (const [from, to, kind] of EXAM_WORDS) {
        const word = new RegExp(`(^| )${to.replace(/[()]/g, "\\$&")}(?= |$)`);
        if (kind !== "stem" && word.test(q.asked)) check(q, q.asked.replace(word, `$1${from}`));
      }
      check(
        q,
        q.asked.replace(/\(([IV]+)\)/, (_, r) => `(${["", "I", "II", "III", "IV"].indexOf(r)}+)`),
      );
      check(q, q.asked + ".", false);
    }
  }
  assert.deepEqual(failures, []);
});

test("every question: the same compound in another naming system is marked system", () => {
  const failures = [];
  let count = 0;
  for (const q of ALL.filter((x) => x.side === "name")) {
    const others = [];
    for (const c of CATS) {
      if (c.old && q.name.includes(bare(c.n)) && /ous|ic/.test(c.old))
        others.push(q.name.replace(bare(c.n), bare(c.old)));
    }
    for (const a of ANS) {
      if (a.old && a.old.startsWith("bi") && q.name.includes(bare(a.n)))
        others.push(q.name.replace(bare(a.n), bare(a.old)));
    }
    if (q.topic === "acids" && q.name.startsWith("hydro") && /^H[A-Z]/.test(q.f)) {
      const an = ANS.find((a) => acidOf(a)?.name === q.name);
      others.push("hydrogen " + bare(an.n));
    }
    for (const typed of others) {
      count++;
      const r = mark("name", q.asked, typed);
      if (r.mistake !== "system") failures.push(`${q.asked} ← ${typed}: ${r.mistake} ${r.say}`);
    }
  }
  assert.ok(count > 50, `${count} other-system names`);
  assert.deepEqual(failures, []);
});

// The neighbours of a compound: another numeral, another ion with the other
// ending, another anion, another prefix, another water count. Each is one
// slip, and gets one kind whichever way it is typed.
function neighbours(q) {
  const out = [];
  const add = (f, name, kind) => out.push({ f, name, kind });
  if (q.topic === "numeral" || q.topic === "onecharge") {
    const [cat, an] = ionsOf(q.name);
    for (const c of CATS)
      if (c.f === cat.f && c.q !== cat.q && c.k === "tm")
        add(ionicFormula(c, an).f, bare(c.n) + " " + bare(an.n), "numeral");
    const swap = bare(an.n).replace(/ate$/, "ITE").replace(/ite$/, "ate").replace("ITE", "ite");
    const other = ANS.find((a) => bare(a.n) === swap && a !== an);
    if (other) add(ionicFormula(cat, other).f, bare(cat.n) + " " + swap, "ending");
    const sibling = ANS.find(
      (a) =>
        a.k === an.k &&
        a.q === an.q &&
        a !== an &&
        a !== other &&
        formulaToName(ionicFormula(cat, a).f).name === `${bare(cat.n)} ${bare(a.n)}`,
    );
    if (sibling) add(ionicFormula(cat, sibling).f, bare(cat.n) + " " + bare(sibling.n), "ion");
    const { nc, na } = ionicFormula(cat, an);
    const unit = (u, n) => (n === 1 ? u : /\d|[A-Z].*[A-Z]/.test(u) && u !== "Hg2" ? `(${u})${n}` : `${u}${n}`);
    if (!/COO$/.test(an.f)) add(unit(an.f, na) + unit(cat.f, nc), bare(an.n) + " " + bare(cat.n), "order");
  }
  if (q.topic === "hydrates") {
    const [base, water] = q.f.split("·");
    const n = parseInt(water, 10) || 1;
    for (const k of [n - 1, n + 1]) {
      const f = k === 0 ? base : `${base}·${k > 1 ? k : ""}H2O`;
      const r = formulaToName(f);
      if (!r.err) add(f, r.name, "prefix");
    }
  }
  if (q.topic === "covalent") {
    const m = /^([A-Z][a-z]?)(\d*)([A-Z][a-z]?)(\d*)$/.exec(q.f);
    const c2 = +(m[4] || 1);
    const k = c2 < 10 ? c2 + 1 : c2 - 1;
    const f = m[1] + m[2] + m[3] + k;
    const r = formulaToName(f);
    if (!r.err) add(f, r.name, "prefix");
  }
  if (q.topic === "acids") {
    const swap = q.name
      .replace(/ic acid$/, "OUS acid")
      .replace(/ous acid$/, "ic acid")
      .replace("OUS", "ous");
    const r = nameToFormula(swap);
    if (swap !== q.name && !r.err) add(r.f, swap, "ending");
  }
  if (q.topic === "single" && q.q > 0) {
    for (const c of CATS)
      if (c.f === q.f && c.q !== q.q && c.k === "tm") add(c.f + (c.q > 1 ? c.q : "") + "+", bare(c.n), "numeral");
  }
  return out;
}

function ionsOf(name) {
  const cat = CATS.filter((c) => name.startsWith(bare(c.n) + " ")).sort((a, b) => b.n.length - a.n.length)[0];
  const an = ANS.find((a) => name === bare(cat.n) + " " + bare(a.n));
  return [cat, an];
}

test("every question: each neighbouring answer is wrong, with the same kind typed as a formula or as a name", () => {
  const failures = [];
  const kinds = new Set();
  let count = 0;
  const asked = new Map(ALL.map((q) => [`${q.side} ${q.f} ${q.q}`, q]));
  for (const q of ALL.filter((x) => x.side === "formula")) {
    const named = asked.get(`name ${q.f} ${q.q}`);
    for (const n of neighbours(q)) {
      count++;
      kinds.add(n.kind);
      for (const [side, a, typed] of [
        ["formula", q.asked, n.f],
        ["name", named.asked, n.name],
      ]) {
        const r = mark(side, a, typed);
        if (r.right || r.mistake !== n.kind)
          failures.push(`${side} ${a} ← ${typed}: ${r.mistake} (${r.say}), wanted ${n.kind}`);
      }
    }
  }
  assert.ok(count > 400, `${count} neighbours`);
  assert.deepEqual([...kinds].sort(), ["ending", "ion", "numeral", "order", "prefix"]);
  assert.deepEqual(failures.slice(0, 20), []);
});

// New sets' settings, with the page's conventions and the table's latest edition unless given.
const v2 = (s) => ({ version: 2, spelling: "us", forms: "common", edition: EDITIONS.length - 1, ...s });
const someTopics = (i) => TOPICS.filter((_, k) => (((i * 37 + 5) % 127) + 1) & (1 << k));

test("set codes: round trip of both versions, case and blanks ignored, what is wrong named", () => {
  for (let i = 0; i < 200; i++) {
    const common = { topics: someTopics(i), direction: DIRECTIONS[i % 3], length: 5 + (i % 26) };
    const s = v2({ ...common, seed: (i * 7919) % SEEDS, spelling: SPELLINGS[i % 2], forms: FORMS[(i >> 1) % 2] });
    const old = { version: 1, ...common, seed: (i * 7919) % 65536 };
    for (const [settings, pattern] of [
      [s, /^[0-9A-HJKMNP-TV-Z]{8}$/],
      [old, /^[0-9A-HJKMNP-TV-Z]{7}$/],
    ]) {
      const code = encodeSet(settings);
      assert.match(code, pattern);
      assert.deepEqual(decodeSet(code).settings, settings);
      assert.deepEqual(decodeSet(" " + code.toLowerCase().slice(0, 3) + "-" + code.slice(3) + " ").settings, settings);
    }
  }
  assert.deepEqual(decodeSet("7BP00GX").settings ?? null, null);
  for (const [bad, message] of [
    ["", /eight/],
    ["ABC", /eight characters .*has 3/],
    ["ABCDEFGHJ", /has 9/],
    ["AB#DEFGH", /no "#"/],
    ["UUUUUUUU", /no "U"/],
    ["78P0G0X", null], // an old code with two neighbours swapped: its check misses some swaps
  ])
    if (message) assert.match(decodeSet(bad).error, message, bad);
  // A code that passes its check but names no set, or a set of a later table.
  const forged = (n) => {
    const A = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const digits = [];
    for (let i = 0; i < 7; i++, n = Math.floor(n / 32)) digits.unshift(n % 32);
    const twice = (x) => ((x << 1) & 31) ^ (x & 16 ? 5 : 0);
    let r = 0;
    for (const d of digits) r = twice(r) ^ d;
    return [...digits, twice(r)].map((d) => A[d]).join("");
  };
  assert.match(decodeSet(forged(32 ** 7 - 1)).error, /later version/);
  assert.deepEqual(
    decodeSet(forged(0)).settings,
    v2({ topics: ["single"], direction: "toFormula", length: 5, seed: 0, edition: 0 }),
  );
  for (const wrong of [
    v2({ topics: [], direction: "mixed", length: 10, seed: 1 }),
    v2({ topics: ["acids"], direction: "mixed", length: 31, seed: 1 }),
    v2({ topics: ["acids"], direction: "mixed", length: 10, seed: SEEDS }),
    v2({ topics: ["acids"], direction: "mixed", length: 10, seed: 1, spelling: "gb" }),
    v2({ topics: ["acids"], direction: "mixed", length: 10, seed: 1, edition: EDITIONS.length }),
    { topics: ["acids"], direction: "mixed", length: 10, seed: 1 },
  ])
    assert.throws(() => encodeSet(wrong), JSON.stringify(wrong));
});

test("the check character of a new code catches every wrong character and every swap of neighbours", () => {
  const ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  fc.assert(
    fc.property(
      fc.subarray(TOPICS, { minLength: 1 }),
      fc.constantFrom(...DIRECTIONS),
      fc.integer({ min: 5, max: 30 }),
      fc.integer({ min: 0, max: SEEDS - 1 }),
      fc.constantFrom(...SPELLINGS),
      fc.constantFrom(...FORMS),
      (topics, direction, length, seed, spelling, forms) => {
        const code = encodeSet(v2({ topics, direction, length, seed, spelling, forms }));
        for (let i = 0; i < code.length; i++) {
          for (const c of ALPHABET) {
            if (c === code[i]) continue;
            const slip = code.slice(0, i) + c + code.slice(i + 1);
            if (!decodeSet(slip).error) return false;
          }
          if (i + 1 < code.length && code[i] !== code[i + 1]) {
            const swap = code.slice(0, i) + code[i + 1] + code[i] + code.slice(i + 2);
            if (!decodeSet(swap).error) return false;
          }
        }
        return true;
      },
    ),
    { seed: 26, numRuns: 300 },
  );
});

// The table with one row appended to every list: a new entry for each tag,
// a copy of the tag's first askable entry under the next free id.
function appended() {
  const tags = [...new Set(QUESTIONS.flatMap((e) => e.tags))];
  let id = QUESTIONS.at(-1).id;
  return [
    ...QUESTIONS,
    ...tags.map((tag) => ({ ...QUESTIONS.find((e) => e.tags.includes(tag) && exists(e)), id: ++id, tags: [tag] })),
  ];
}

test("pinned codes of each version draw their questions; appending to every list moves none", () => {
  const pinned = JSON.parse(readFileSync(new URL("./practice-codes.json", import.meta.url), "utf8"));
  const longer = appended();
  for (const [version, codes] of Object.entries(pinned)) {
    assert.ok(Object.keys(codes).length >= 4);
    for (const [code, want] of Object.entries(codes)) {
      const { settings } = decodeSet(code);
      assert.equal(settings.version, Number(version), code);
      const ids = (table) => practiceSet(settings, table).map((q) => [q.id, q.side]);
      assert.deepEqual(ids(), want, code);
      assert.deepEqual(ids(longer), want, `${code} with a row appended to every list`);
    }
  }
  // Rows appended to the table come with a new edition, which new codes name and draw from.
  assert.equal(EDITIONS.at(-1), QUESTIONS.at(-1).id, "the latest edition ends with the table's last row");
  const all = (table) =>
    new Set(
      [0, 1, 2, 3].flatMap((seed) =>
        practiceSet(v2({ topics: ["hydrates"], direction: "mixed", length: 30, seed }), table).map((q) => q.id),
      ),
    );
  assert.ok(!all(longer).has(longer.at(-1).id), "an edition draws no row appended after it");
});

test("a code gives the same set twice; sets follow their settings", () => {
  const s = decodeSet(
    encodeSet(v2({ topics: ["acids", "hydrates", "single"], direction: "mixed", length: 30, seed: 4042 })),
  );
  const a = practiceSet(s.settings);
  assert.deepEqual(practiceSet(s.settings), a);
  assert.equal(a.length, 30);
  assert.deepEqual(new Set(a.map((q) => q.topic)), new Set(["acids", "hydrates", "single"]));
  assert.deepEqual(new Set(a.map((q) => q.side)), new Set(["formula", "name"]));
  assert.notDeepEqual(practiceSet({ ...s.settings, seed: 4043 }), a);
  for (const version of [1, 2]) {
    const settings = { ...v2({ topics: ["covalent"], direction: "toName", length: 12, seed: 9 }), version };
    const toName = practiceSet(settings);
    assert.ok(toName.every((q) => q.side === "name" && q.topic === "covalent"));
    assert.equal(new Set(toName.map((q) => q.f)).size, 12, "no repeats while the pool lasts");
  }
  // A shorter set of the same seed is the start of the longer one.
  const long = practiceSet(v2({ topics: ["numeral", "poly"], direction: "mixed", length: 30, seed: 77 }));
  assert.deepEqual(
    practiceSet(v2({ topics: ["numeral", "poly"], direction: "mixed", length: 9, seed: 77 })),
    long.slice(0, 9),
  );
  // This old set met iron(III) iodide, fourth, before it was left out: the
  // questions after it moved up by one, and nothing else changed.
  assert.deepEqual(
    practiceSet({ version: 1, topics: ["numeral"], direction: "toName", length: 6, seed: 0 }).map((q) => q.f),
    ["PbBr2", "CrI3", "Mn(OH)2", "Cr2(SO4)3", "Pb(NO3)2", "FeS"],
  );
});

test("conventions: a set writes its questions and answers in its spelling and forms; the marking is given the engine's answer", () => {
  // Every UK form is one the marking reads back as the page's word.
  for (const [word, uk] of UK_FORMS) {
    const [back] = examWordsReplaced(uk.toLowerCase());
    assert.equal(back, word, uk);
  }
  const settings = v2({ topics: TOPICS, direction: "mixed", length: 30 });
  const US = /aluminum|cesium|sulf/;
  const UK_FORM = /(?:ate|ic)\((?:I|III|IV|V|VI|VII)\)|ethano/;
  for (let seed = 0; seed < 40; seed++) {
    const page = practiceSet({ ...settings, seed });
    const uk = practiceSet({ ...settings, seed, spelling: "uk", forms: "uk" });
    assert.deepEqual(
      uk.map((q) => [q.id, q.side, q.asked]),
      page.map((q) => [q.id, q.side, q.asked]),
      "the same questions, and the same answer for the marking",
    );
    for (const [i, q] of uk.entries()) {
      const name = q.side === "formula" ? q.shown : q.answer;
      const pageName = q.side === "formula" ? page[i].shown : page[i].answer;
      assert.equal(pageName, q.name);
      assert.ok(!US.test(name), name);
      if (ORGANIC_TOPICS.includes(q.topic)) {
        assert.equal(organicNameReading(name).formula, q.f, name);
        continue;
      }
      assert.equal(examWordsReplaced(foldTypedName(name))[0], foldTypedName(q.name), name);
      if (q.q === undefined) assert.equal(renderNameRecord(nameReadingInAnySystem(name)).f, q.f, name);
      if (
        q.name !==
        name
          .replace(/aluminium/g, "aluminum")
          .replace(/caesium/g, "cesium")
          .replace(/sulph/g, "sulf")
      )
        assert.match(name, UK_FORM, name);
      assert.ok(
        explain(q).every((step) => !US.test(step)),
        q.name,
      );
    }
  }
  // The answer as the set writes it is right as it stands; anything else is marked by meaning.
  for (const [name, f, conv, typed, want] of [
    ["sodium sulfate", "Na2SO4", { forms: "uk" }, "Sodium Sulfate(VI)", "Right."],
    ["sodium sulfate", "Na2SO4", { forms: "uk", spelling: "uk" }, "sodium sulphate(vi)", "Right."],
    ["sulfate ion", "SO4", { forms: "uk" }, "sulfate(VI)", "Right."],
    ["potassium permanganate", "KMnO4", { forms: "uk" }, "potassium manganate(VII)", "Right."],
    ["aluminum oxide", "Al2O3", { spelling: "uk" }, "aluminium oxide", "Right."],
    ["sodium sulfate", "Na2SO4", { forms: "uk" }, "sodium sulfate", "Right."],
    ["sodium sulfate", "Na2SO4", { forms: "uk" }, "sodium sulfite", "ending"],
    ["sodium sulfate", "Na2SO4", { forms: "uk" }, "sodium sulfate(IV)", null],
  ]) {
    const item = { id: 0, f, name, ...(name.endsWith(" ion") ? { q: -2 } : {}) };
    const got = markAnswer(question("poly", item, "name", conv), typed);
    if (want === "Right.") assert.equal(got.say, want, typed);
    else if (want) assert.equal(got.mistake, want, typed);
    else assert.equal(got.right, false, typed);
  }
  const q = (name, conv) => question("poly", { id: 0, f: "X", name }, "name", conv).answer;
  assert.deepEqual(
    [
      ["potassium permanganate", { forms: "uk" }],
      ["sodium thiosulfate", { forms: "uk", spelling: "uk" }],
      ["hydrogen sulfate ion", { forms: "uk", spelling: "uk" }],
      ["sulfurous acid", { forms: "uk" }],
      ["hydrosulfuric acid", { forms: "uk" }],
      ["aluminum acetate", { forms: "uk", spelling: "uk" }],
      ["cesium chlorate", { spelling: "uk" }],
    ].map(([name, conv]) => q(name, conv)),
    [
      "potassium manganate(VII)",
      "sodium thiosulphate",
      "hydrogen sulphate(VI) ion",
      "sulfuric(IV) acid",
      "hydrosulfuric acid",
      "aluminium ethanoate",
      "caesium chlorate",
    ],
  );
});

test("no set of any code asks a compound that is not known", () => {
  const asked = (settings) => practiceSet(settings).filter((q) => q.q === undefined && NOT_KNOWN.has(q.f));
  for (const pool of Object.values(pools())) assert.ok(pool.every((i) => i.q !== undefined || !NOT_KNOWN.has(i.f)));
  for (let mask = 1; mask < 128; mask++) {
    const topics = TOPICS.filter((_, i) => mask & (1 << i));
    for (const seed of [0, 1, 2, 4095]) {
      assert.deepEqual(asked(v2({ topics, direction: "mixed", length: 30, seed })), []);
      assert.deepEqual(asked({ version: 1, topics, direction: "mixed", length: 30, seed: seed * 16 }), []);
    }
  }
  fc.assert(
    fc.property(
      fc.subarray(TOPICS, { minLength: 1 }),
      fc.constantFrom(...DIRECTIONS),
      fc.integer({ min: 5, max: 30 }),
      fc.integer({ min: 0, max: 65535 }),
      fc.constantFrom(1, 2),
      (topics, direction, length, seed, version) =>
        asked(
          version === 1
            ? { version, topics: topics.includes("single") ? topics.slice(0, 1) : ["single"], direction, length, seed }
            : v2({ topics, direction, length, seed: seed % SEEDS }),
        ).length === 0,
    ),
    { numRuns: 2000 },
  );
});

test("a missed question comes back at least three questions later, or last", () => {
  assert.equal(retryPosition(0, 10), 4);
  assert.equal(retryPosition(8, 10), 10);
});

test("marking any text: never throws, always one plain-text sentence and a known kind", () => {
  const questions = ALL.filter((_, i) => i % 7 === 0);
  const bases = questions.map((q) => q.asked);
  const kinds = new Set([
    "numeral",
    "prefix",
    "ending",
    "hydro",
    "ion",
    "counts",
    "brackets",
    "order",
    "system",
    "unreadable",
  ]);
  fc.assert(
    fc.property(fc.constantFrom(...questions), fc.oneof(mutated(bases), arbitraryText, blankText), (q, typed) => {
      const r = mark(q.side, q.asked, typed);
      assert.equal(typeof r.right, "boolean");
      assert.ok(typeof r.say === "string" && r.say.length > 0 && !/[<>]/.test(r.say), r.say);
      if (!r.right) assert.ok(kinds.has(r.mistake), r.mistake);
      assert.deepEqual(mark(q.side, q.asked, typed), r);
    }),
    { seed: 20, numRuns: 3000 },
  );
  for (const odd of [null, undefined, 42, {}, "x".repeat(5000)])
    assert.equal(mark("name", "sodium chloride", odd).right, false);
  assert.equal(mark("elsewhere", "NaCl", "NaCl").mistake, "unreadable");
});
