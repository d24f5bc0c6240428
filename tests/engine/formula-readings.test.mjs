// The formula side's readings: every answer is rendered from the one reading
// of the typed text, in HTML and in plain text alike; what a reading says of
// the chemistry holds for whole families of formulas built from the tables
// (zeros typed for O, peroxides and superoxides, carbides, disulfides,
// compounds outside the common charges, compounds not known); the coach
// decides on readings and offers known compounds only.
import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { scope } from "./engine.mjs";
import { tableInputs } from "../../bench/corpus.mjs";
import { COV, ACIDS } from "../../page/panes/quiz-pairs.js";
import { mutated } from "./generated-inputs.mjs";
import { formulaReading, formulaReadingText, isKnownCompound } from "../../page/engine/formula-to-name.js";
import { renderFormulaRecord } from "../../page/engine/render-formula.js";
import { hasWarning } from "../../page/engine/readings.js";
import { coach } from "../../page/engine/coach/index.js";
import {
  NOT_KNOWN,
  KNOWN_OUTSIDE,
  DISULFIDES,
  INTERSTITIAL_CARBIDES,
  METHANIDE_METALS,
  NETWORK_FORMULAS,
  MOLECULAR,
} from "../../page/data/compounds.js";

const { formulaToName, nameToFormula, CATS, ANS, XAN, ionicFormula, acidOf, COMMON, NETW } = scope;
const { PEROXIDE_METALS, SUPEROXIDE_METALS, C2M } = scope;

const PAIRS = CATS.flatMap((c) => ANS.map((a) => ionicFormula(c, a).f));
const ACID_FORMULAS = ANS.map(acidOf)
  .filter(Boolean)
  .map((a) => a.f);
const TABLE_FORMULAS = [
  ...new Set([...PAIRS, ...MOLECULAR.keys(), ...COMMON.keys(), ...NETWORK_FORMULAS.keys(), ...ACID_FORMULAS]),
];
const bases = tableInputs({ ...scope, COV, ACIDS });
const MUTATED = fc.sample(mutated(bases.formulas), { seed: 20261218, numRuns: 4000 });

// An HTML fragment of the converter written as the plain-text voice writes it
// (the link to the page's ion table as its words).
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = { 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹", "+": "⁺", "−": "⁻" };
const asText = (html) =>
  html
    .replace(/<sub>(\d+)<\/sub>/g, (m, d) => [...d].map((c) => SUB[c]).join(""))
    .replace(/<sup>([^<]*)<\/sup>/g, (m, q) => [...q].map((c) => SUP[c]).join(""))
    .replace(/<a href="#ion-table">([^<]*)<\/a>/g, "$1")
    .replace(/<\/?b>/g, "");

test("every answer is its reading rendered, and the plain-text voice says the same as the HTML", () => {
  const bad = [];
  for (const x of [...TABLE_FORMULAS, ...MUTATED, "H20", "NaCI", "Zn(O2)2", "TiC", "PrO2", "MnS2", "CuI2"]) {
    const reading = formulaReading(x);
    const rec = formulaToName(x);
    if (reading === null) {
      if (rec !== null) bad.push([x, "record without reading"]);
      continue;
    }
    const html = rec.err !== undefined ? rec.err : rec.steps.join(" ");
    const text = formulaReadingText(reading);
    if (JSON.stringify(rec) !== JSON.stringify(renderFormulaRecord(reading))) bad.push([x, "not its reading rendered"]);
    else if (asText(html) !== text) bad.push([x, text]);
    else if (/[<>]/.test(text)) bad.push([x, "markup in text"]);
  }
  assert.deepEqual(bad.slice(0, 5), []);
});

test("a table formula named without a warning reads back, through its name, to its formula", () => {
  const bad = [];
  for (const f of TABLE_FORMULAS) {
    const r = formulaReading(f);
    if (!r.ok || r.warnings.length > 0) continue;
    const back = nameToFormula(r.name);
    if (!back || back.f !== r.formula) bad.push(`${f} → ${r.name} → ${back && (back.f || back.err)}`);
  }
  assert.deepEqual(bad, []);
});

test("the coach never offers a compound that is not known, over typed table formulas and their mutations", () => {
  const notKnownTypos = [...NOT_KNOWN.keys()].flatMap((f) => [f.toLowerCase(), f.replace(/O/g, "0"), f + f.slice(-1)]);
  const bad = [];
  for (const x of [...MUTATED, ...notKnownTypos, ...bases.formulas.slice(0, 3000)]) {
    const r = coach("formula", x);
    if (!r || r.suggest === undefined || r.other) continue;
    const s = formulaReading(r.suggest);
    if (!isKnownCompound(s) || NOT_KNOWN.has(s.formula)) bad.push(`${x} → ${r.suggest}`);
  }
  assert.deepEqual(bad.slice(0, 5), []);
});

const ZERO_RULE = "The digit 0 stands where the letter O belongs: oxygen is the capital letter O.";

test("the digit 0 typed for the letter O: the one compound it gives is named, and a 0 of a count that reads stays a digit", () => {
  // Every known table formula with O, each O typed as 0 and all of them.
  const bad = [];
  for (const f of TABLE_FORMULAS) {
    const r = formulaReading(f);
    if (!f.includes("O") || !r.ok || r.warnings.length > 0 || !isKnownCompound(r)) continue;
    const typos = [
      f.replace(/O/g, "0"),
      ...[...f].flatMap((c, i) => (c === "O" ? [f.slice(0, i) + "0" + f.slice(i + 1)] : [])),
    ];
    for (const typo of new Set(typos)) {
      const got = formulaReading(typo);
      if (got.ok && got.formula !== f) bad.push(`${typo} named ${got.name}`);
      else if (!got.ok && got.message.code === "zeroForO" && got.message.corrected !== f)
        bad.push(`${typo} corrected to ${got.message.corrected}`);
      else if (!got.ok && got.message.code !== "zeroForO") bad.push(`${typo}: ${got.message.code}`);
    }
  }
  assert.deepEqual(bad.slice(0, 8), []);
  for (const [typed, corrected] of [
    ["H20", "H2O"],
    ["Fe203", "Fe2O3"],
    ["Al203", "Al2O3"],
    ["P205", "P2O5"],
    ["Na20", "Na2O"],
    ["Mg0", "MgO"],
    ["C0", "CO"],
    ["Na2S203", "Na2S2O3"],
    ["ZnC204", "ZnC2O4"],
    ["Na2C204", "Na2C2O4"],
    ["HCl0", "HClO"],
    ["Ca(0H)2", "Ca(OH)2"],
    ["0F2", "OF2"],
    ["P4010", "P4O10"],
    ["CuSO4.5H20", "CuSO4·5H2O"],
    ["CuSO4.10H20", "CuSO4·10H2O"],
  ]) {
    const r = formulaReading(typed);
    assert.equal(r.message?.code, "zeroForO", typed);
    assert.equal(r.message.corrected, corrected, typed);
    // The converter names the slip and the compound; the coach gives the rule and the correction.
    assert.match(formulaReadingText(r), /the digit 0 \(zero\) stands where the letter O belongs/, typed);
    assert.deepEqual(coach("formula", typed), { hint: ZERO_RULE, suggest: corrected }, typed);
  }
  // Counts with a 0 that read as they stand; zeros that give no one compound.
  for (const x of ["P4O10", "Na2SO4·10H2O", "S2F10", "CuSO4.0H2O"]) assert.ok(formulaReading(x).ok, x);
  for (const x of ["S04", "Fe2O03", "CO0", "C10"]) {
    assert.notEqual(formulaReading(x).message.code, "zeroForO", x);
    const c = coach("formula", x);
    assert.ok(!c || !c.suggest || c.suggest.length === x.length, `${x}: ${c && c.suggest}`);
  }
});

test("peroxides and superoxides are two facts: each is named only with the metals that form it", () => {
  const [peroxide, superoxide] = ["peroxide ion", "superoxide ion"].map((n) => ANS.find((a) => a.n === n));
  for (const c of CATS) {
    const metal = c.f === "Hg2" ? undefined : c.f;
    for (const [an, forms] of [
      [peroxide, PEROXIDE_METALS.has(metal)],
      [superoxide, SUPEROXIDE_METALS.has(metal)],
    ]) {
      const f = ionicFormula(c, an).f;
      const r = formulaReading(f);
      const named = r.ok && r.ions.anion === an;
      assert.equal(named, forms, `${f} (${c.n}, ${an.n})`);
    }
  }
  for (const [x, code] of [
    ["Zn(O2)2", "noSuperoxide"],
    ["Ca(O2)2", "noSuperoxide"],
    ["LiO2", "noSuperoxide"],
    ["BeO2", "noPeroxide"],
    ["(Hg2)1O2", "noPeroxide"],
  ])
    assert.equal(formulaReading(x).message?.code, code, x);
  // Hg2O2 is mercury(II) oxide written unreduced; no mercury(I) peroxide is mentioned.
  const hg = formulaReading("Hg2O2");
  assert.equal(hg.name, "mercury(II) oxide");
  assert.ok(!hasWarning(hg, "otherReading"));
});

test("carbides: C⁴⁻ only with beryllium and aluminum, the acetylide metals told their C₂²⁻, interstitial carbides from their table", () => {
  const carbide = XAN.find((a) => a.f === "C");
  const metals = [...new Set(CATS.map((c) => c.f))].filter((m) => m !== "NH4" && m !== "Hg2");
  const bad = [];
  for (const m of metals) {
    for (const nm of ["", "2", "3", "4"]) {
      for (const nc of ["", "2", "3"]) {
        const f = `${m}${nm}C${nc}`;
        const r = formulaReading(f);
        if (r.ok && r.rule === "interstitialCarbide") {
          if (!INTERSTITIAL_CARBIDES.has(f) || r.ions) bad.push(`${f} interstitial`);
        } else if (r.ok && r.ions.anion === carbide && !METHANIDE_METALS.has(m)) bad.push(`${f} named ${r.name}`);
        else if (!r.ok && C2M.has(m) && r.message.code !== "acetylide") bad.push(`${f}: ${r.message.code}`);
        else if (!r.ok && !C2M.has(m) && !METHANIDE_METALS.has(m) && r.message.code !== "notIonicCarbide")
          bad.push(`${f}: ${r.message.code}`);
      }
    }
  }
  assert.deepEqual(bad, []);
  for (const [f, { name }] of INTERSTITIAL_CARBIDES) {
    const rec = formulaToName(f);
    assert.equal(rec.name, name, f);
    assert.ok(!rec.steps.some((s) => /charge must balance|Cation:/.test(s)), `${f} makes no ionic claim`);
  }
  assert.equal(coach("formula", "Fe3C"), null);
  assert.equal(coach("formula", "FeC"), null);
});

test("table compounds: outside the common charges, disulfides, compounds not known", () => {
  for (const [f, { name, sym, note }] of KNOWN_OUTSIDE) {
    const r = formulaReading(f);
    assert.equal(r.name, name, f);
    assert.deepEqual(
      r.warnings.map((w) => w.code),
      ["knownOutside"],
      f,
    );
    assert.ok(formulaReadingText(r).includes(note[0].toUpperCase() + note.slice(1)), f);
    // The metal keeps its one common charge, and a name without a numeral, elsewhere.
    const usual = formulaReading(
      `${sym}Cl${CATS.find((c) => c.f === sym).q > 1 ? CATS.find((c) => c.f === sym).q : ""}`,
    );
    assert.ok(usual.ok && !usual.name.includes("("), `${sym}: ${usual.name}`);
  }
  for (const [f, note] of DISULFIDES) {
    const r = formulaReading(f);
    assert.ok(r.name.endsWith("(II) disulfide"), `${f}: ${r.name}`);
    assert.ok(!hasWarning(r, "otherReading"), f);
    if (r.tableNote) assert.equal(r.tableNote, note);
  }
  assert.equal(formulaReading("MnS2").tableNote, DISULFIDES.get("MnS2"));
  // Real (IV) sulfides mention no disulfide that is not known.
  for (const f of ["SnS2", "PtS2"]) assert.deepEqual(formulaReading(f).warnings, [], f);
  for (const [f, { reason }] of NOT_KNOWN) {
    const r = formulaReading(f);
    assert.ok(r.ok, f);
    assert.deepEqual(
      r.warnings.filter((w) => w.code === "notKnown").map((w) => w.reason),
      [reason],
      f,
    );
    assert.equal(isKnownCompound(r), false, f);
  }
});

test("isKnownCompound: compounds in lowest terms or of the tables, not unreduced ratios, unknown molecules or messages", () => {
  const yes = ["NaCl", "Hg2Cl2", "Na2O2", "KO2", "H2O", "HCl", "H2SO4", "CO2", "SiO2", "GeO2", "TiC", "PrO2", "Fe3O4"];
  const no = ["Fe2Cl4", "Fe2(SO4)2", "Hg4Cl4", "PCl", "SCl", "C2O2", "CuI2", "NiCl3", "H20", "Na", "FeC", ""];
  assert.deepEqual(
    yes.filter((x) => !isKnownCompound(formulaReading(x))),
    [],
  );
  assert.deepEqual(
    no.filter((x) => isKnownCompound(formulaReading(x))),
    [],
  );
});

test("slips of capital letters: the one compound a re-casing gives, never a change of symbols typed right", () => {
  for (const [typed, corrected, letterI] of [
    ["NaCL", "NaCl", false],
    ["nacl", "NaCl", false],
    ["NaCI", "NaCl", true],
    ["CaCI2", "CaCl2", true],
    ["CO(OH)2", "Co(OH)2", false],
    ["COO", "CoO", false],
  ]) {
    const r = formulaReading(typed);
    assert.deepEqual(
      [r.message?.code, r.message.corrected, r.message.letterI],
      ["capitals", corrected, letterI],
      typed,
    );
    assert.equal(coach("formula", typed).suggest, corrected, typed);
  }
  for (const x of ["CSiO4", "SN3P4", "tin", "Cf", "Np"]) {
    assert.notEqual(formulaReading(x).message?.code, "capitals", x);
    const c = coach("formula", x);
    assert.ok(!c || !c.suggest || c.other, `${x}: ${c && c.suggest}`);
  }
});

test("the acetate however written, network solids, and a note for every formula not written the usual way", () => {
  for (const x of ["CH3COONa", "NaCH3COO", "NaC2H3O2", "CH3COONH4", "NH4C2H3O2", "Mg(C2H3O2)2", "LiC2H3O2"]) {
    const r = formulaReading(x);
    assert.equal(r.ions?.anion.n, "acetate ion", x);
    assert.equal(hasWarning(r, "usuallyWritten"), x !== "NaCH3COO", x);
    assert.equal(coach("formula", x), null, x);
  }
  for (const f of NETWORK_FORMULAS.keys()) {
    const rec = formulaToName(f);
    assert.ok(NETW.has(f) || rec.steps[0].includes("network solid"), f);
  }
  for (const [x, usual] of [
    ["H1Cl", "HCl"],
    ["H2S1", "H2S"],
    ["H1F1", "HF"],
    ["C1O2", "CO2"],
    ["N1O2", "NO2"],
    ["Fe1Cl3", "FeCl3"],
  ])
    assert.deepEqual(formulaReading(x).warnings, [{ code: "usuallyWritten", usual }], x);
});

test("the coach's formula side: mercury(I) as Hg2, nothing organic about inorganic carbon", () => {
  assert.equal(coach("formula", "HgCl").suggest, "Hg2Cl2");
  assert.equal(coach("formula", "Hg3Cl3").suggest, "Hg2Cl2");
  assert.equal(coach("formula", "HgNO3").suggest, "Hg2(NO3)2");
  for (const x of ["HNCO", "HCNO", "HSCN", "CH3COONH4", "CH3COONa", "CO(OH)2"]) {
    const c = coach("formula", x);
    assert.ok(!c || !/organic/.test(c.hint), `${x}: ${c && c.hint}`);
  }
  // Organic formulas outside the organic engine's elements (sulfur) are still said to be outside the tool.
  assert.match(coach("formula", "CH3SH").hint, /organic/);
});
