// The mistake coach in Node: a table per side of typical mistakes (the kind of
// hint expected and the correction offered, or none where the intended input
// is ambiguous), the inputs it must leave alone, and properties over
// generated inputs: every suggestion converts on its side, none repeats the
// input, and no hint carries markup.

import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { coach } from "../../page/engine/coach/index.js";
import { formulaToName } from "../../page/engine/formula-to-name.js";
import { nameToFormula } from "../../page/engine/name-to-formula.js";
import { CATS, ANS } from "../../page/data/derived.js";
import { IONS } from "../../page/data/ions.js";
import { ionicFormula, acidOf } from "../../page/engine/notation.js";
import { tableInputs, withTypos } from "../../bench/corpus.mjs";
import { COV, ACIDS } from "../../page/panes/quiz-pairs.js";
import { arbitraryText, mutated } from "./generated-inputs.mjs";

// Pieces of names and formulas glued together: the words the coach's readings look for.
const namePieces = fc
  .array(
    fc.constantFrom(
      ..."NaClCaOHFeSOCuKMgAlNH()[]0123456789 .,·⋅²³₂₄".split(""),
      "(aq)",
      "iron",
      " (III) ",
      "di",
      "ide",
      "ate",
      " acid",
      "hydro",
      "mono",
      "oxide",
      "sulfate",
      " ion",
      ...IONS.map((i) => i.f),
      ...IONS.map((i) => i.n.replace(/ ion$/, "")),
    ),
    { maxLength: 10 },
  )
  .map((a) => a.join(""));

const ok = (r) => r != null && r.err === undefined;

// Each row: input, a word the hint must contain, the suggestion (null: hint without one).
function checkTable(side, rows) {
  for (const [input, word, suggest, other] of rows) {
    const r = coach(side, input);
    assert.ok(r, `${input}: no hint`);
    assert.deepEqual(coach(side, input, (side === "formula" ? formulaToName : nameToFormula)(input)), r, input);
    assert.match(r.hint, new RegExp(word, "i"), `${input}: hint ${r.hint}`);
    assert.equal(r.suggest ?? null, suggest, `${input}: suggestion`);
    assert.equal(r.other === true, other === true, `${input}: other`);
  }
}

test("formula side: each family of mistakes is named, and corrected where one reading converts", () => {
  checkTable("formula", [
    ["nacl", "capital", "NaCl"],
    ["NACL", "capital", "NaCl"],
    ["Cacl2", "capital", "CaCl2"],
    ["cuso4.5h2o", "capital", "CuSO4.5H2O"],
    ["co", "capital", "CO"],
    ["CaOH2", "brackets", "Ca(OH)2"],
    ["Al2SO43", "brackets", "Al2(SO4)3"],
    ["NH42SO4", "brackets", "(NH4)2SO4"],
    ["H20", "letter O", "H2O"],
    ["C02", "letter O", "CO2"],
    ["Fe203", "letter O", "Fe2O3"],
    ["h20", "capital", "H2O"],
    ["Fe²O³", "superscript", "Fe2O3"],
    ["H²O", "superscript", "H2O"],
    ["²", "superscript", null],
    ["CuSO4⋅5H2O", "hydrate dot", "CuSO4·5H2O"],
    ["CuSO4,5H2O", "hydrate dot", "CuSO4·5H2O"],
    ["CuSO4 5H2O", "hydrate dot", "CuSO4·5H2O"],
    ["NaCl(aq)", "state symbol", "NaCl"],
    ["CaCO3(s)", "state symbol", "CaCO3"],
    ["NaCl.", "punctuation", "NaCl"],
    ["KNO3(s).", "punctuation", "KNO3"],
    ["2NaCl", "coefficient", "NaCl"],
    ["2nacl", "coefficient", "NaCl"],
    ["Fe(III)Cl3", "Roman numerals", "FeCl3"],
    ["Fe (III) Cl", "Roman numerals", "FeCl3"],
    ["Fe(III)(SO4)3", "Roman numerals", "Fe2(SO4)3"],
    ["Cu(ii)O", "Roman numerals", "CuO"],
    ["Pb(IV)O2", "Roman numerals", "PbO2"],
    ["Na(I)Cl", "Roman numerals", "NaCl"],
    ["Fe(II)Cl3", "Roman numerals", null],
    ["Pb(II)O2", "Roman numerals", null],
    ["Fe(iii)", "Roman numerals", null],
    ["MgCl", "do not balance", "MgCl2"],
    ["NaCl2", "do not balance", "NaCl"],
    ["NH3Cl", "ammonium", "NH4Cl"],
    ["Pbb(OH)2", "twice", "Pb(OH)2"],
    ["BeS4O", "swapped", "BeSO4"],
    ["(NH3)2SO4", "ammonium", "(NH4)2SO4"],
    ["SO4", "sulfate ion", null],
    ["NH4", "ammonium ion", null],
    ["OH", "hydroxide ion", null],
    ["H3O", "hydronium ion", null],
    ["Al(OH)4", "tetrahydroxidoaluminate ion", null],
    ["NaC2H3O2", "acetate", "NaCH3COO"],
    ["NaOCl", "hypochlorite", "NaClO"],
    ["Ca(OCl)2", "hypochlorite", "Ca(ClO)2"],
    ["KAl(SO4)2", "two different cations", null],
    ["NH4Fe(SO4)2", "two different cations", null],
    ["GaAs", "no arsenide", null],
    ["CdTe", "no telluride", null],
    ["C2H6", "organic", null],
    ["C2H5OH", "organic", null],
    ["tin", "element", null],
    ["sodium chloride", "name box", "sodium chloride", true],
    ["calcium dichloride", "name box", "calcium chloride", true],
  ]);
});

test("formula side: the prescribed answers stand and the coach is silent on clean input", () => {
  // Prescribed answers are unchanged where the coach also speaks.
  assert.equal(formulaToName("C2H6").name, "dicarbon hexahydride");
  assert.equal(formulaToName("SO4").name, "sulfur tetroxide");
  for (const x of [
    "NaCl",
    "Fe2(SO4)3",
    "CuSO4·5H2O",
    "H2O",
    "CH4",
    "HCN",
    "CH3COOH",
    "CO2",
    "CaO2",
    "",
    "  ",
    "Na+",
    "SO₄²⁻",
    "Hg2",
    "<b>x</b>",
  ]) {
    assert.equal(coach("formula", x), null, x);
  }
});

test("name side: each family of mistakes is named, and corrected where one reading converts", () => {
  checkTable("name", [
    ["iron (III) oxide", "no blank", "iron(III) oxide"],
    ["iron III oxide", "brackets", "iron(III) oxide"],
    ["Iron iii Oxide", "brackets", "iron(III) oxide"],
    ["iron(III)oxide", "one blank", "iron(III) oxide"],
    ["iron(3) oxide", "not as a digit", "iron(III) oxide"],
    ["copper (+2) sulfate", "not as a digit", "copper(II) sulfate"],
    ["sodium(I) chloride", "only one common charge", "sodium chloride"],
    ["calcium dichloride", "Greek prefixes", "calcium chloride"],
    ["dipotassium monoxide", "Greek prefixes", "potassium oxide"],
    ["iron trichloride", "Roman numeral", "iron(III) chloride"],
    ["copper(ii) dichloride", "Greek prefixes", "copper(II) chloride"],
    ["iron(iii) sulfate(vi)", "exam", "iron(III) sulfate"],
    ["titanium dioxide", "Roman numeral", "titanium(IV) oxide"],
    ["carbon oxide", "Greek prefixes", null],
    ["sulfur fluoride", "Greek prefixes", null],
    ["monocarbon dioxide", "mono-", "carbon dioxide"],
    ["carbon monooxide", "monoxide", "carbon monoxide"],
    ["sodium carbonite", "ending", "sodium carbonate"],
    ["sodium hydroxate", "ending", "sodium hydroxide"],
    ["calcium phosphite", "ending", null],
    ["carbonous acid", "-ic acids", "carbonic acid"],
    ["hydronitric acid", "hydro-", "nitric acid"],
    ["hydrosulfurous acid", "hydro-", null],
    ["fluoric acid", "hydro-", "hydrofluoric acid"],
    ["sulfic acid", "stem", "sulfuric acid"],
    ["sulfuric(VI) acid", "exam", "sulfuric acid"],
    ["potassium manganate(VII)", "exam", "potassium permanganate"],
    ["sodium chlorate(I)", "exam", "sodium hypochlorite"],
    ["sodium hydrogencarbonate", "exam", "sodium hydrogen carbonate"],
    ["sodium ethanoate", "exam", "sodium acetate"],
    ["blue vitriol", "common", "copper(II) sulfate pentahydrate"],
    ["Epsom salt", "common", "magnesium sulfate heptahydrate"],
    ["washing soda", "common", "sodium carbonate decahydrate"],
    ["nitrous oxide", "common", "dinitrogen monoxide"],
    ["hydrogen cyanide", "acid", "hydrocyanic acid"],
    ["borax", "outside", null],
    ["sodium chloride ion", "ion", "sodium chloride"],
    ["sulfate ion", "ion alone", null],
    ["silicon(IV) oxide", "metalloid", "silicon dioxide"],
    ["phosphorus(V) oxide", "nonmetal", "diphosphorus pentoxide"],
    ["sodum chloride", "spelling", "sodium chloride"],
    ["iorn(III) oxide", "spelling", "iron(III) oxide"],
    ["sulfric acid", "spelling", "sulfuric acid"],
    ["dinitrogen pentoxid", "spelling", "dinitrogen pentoxide"],
    ["sodium sulfibe", "spelling", null],
    ["NaCl", "formula box", "NaCl", true],
    ["Fe₂(SO₄)₃", "formula box", "Fe2(SO4)3", true],
    ["h2o", "formula box", "H2O", true],
    ["Fe(III)Cl3", "formula box", "FeCl3", true],
    ["sodium chloride.", "punctuation", "sodium chloride"],
    ["sulfuric acid (aq)", "state symbol", "sulfuric acid"],
  ]);
});

test("name side: correct names, even uncommon ones, get no hint", () => {
  for (const x of [
    "sodium chloride",
    "iron(III) oxide",
    "chlorous acid",
    "sodium sulfide",
    "dinitrogen pentaoxide",
    "cupric sulfate",
    "",
    "<i>x</i>",
  ]) {
    assert.equal(coach("name", x), null, x);
  }
  for (const [side, x] of [
    ["other", "NaCl"],
    ["formula", 42],
    ["name", null],
  ])
    assert.equal(coach(side, x), null);
});

// A text that reads as a name to the formula side and as a formula to the name
// side (a symbol with a small Roman numeral): each side hands it to the other
// once, and the other does not hand it back.
test("a text each side takes for the other side's gets an answer on both sides, without looping", () => {
  for (const x of ["Fe(iii)", "FE(iii)", "Fe (iii)", "Ab(iii)", "AuHCOO O(iii)", "HASOWNPROPERTY(iii)"]) {
    for (const side of ["formula", "name"]) {
      const r = coach(side, x);
      assert.ok(r === null || typeof r.hint === "string", `${side} ${x}`);
    }
  }
});

// The page's table-built formulas and names, from the modules it is built from.
const TABLES = { CATS, ANS, ionicFormula, acidOf, COV, ACIDS };

function checkAnswer(side, x) {
  const r = coach(side, x);
  // The converter hands the coach the answer it already has: the coach says the same.
  const answer = side === "formula" ? formulaToName(x) : nameToFormula(x);
  assert.deepEqual(coach(side, x, answer), r, `with the engine's answer for ${JSON.stringify(x)}`);
  if (r === null) return;
  assert.equal(typeof r.hint, "string", x);
  assert.ok(r.hint.length > 0 && !/[<>]/.test(r.hint), `hint with markup for ${JSON.stringify(x)}: ${r.hint}`);
  if (r.suggest === undefined) return;
  if (!r.other) assert.notEqual(r.suggest, x, `suggestion repeats ${JSON.stringify(x)}`);
  const target = r.other ? (side === "formula" ? "name" : "formula") : side;
  const conv = target === "formula" ? formulaToName(r.suggest) : nameToFormula(r.suggest);
  assert.ok(ok(conv), `suggestion ${JSON.stringify(r.suggest)} for ${JSON.stringify(x)} does not convert`);
}

test("every suggestion converts, none repeats the input, no hint carries markup: typed table inputs", () => {
  const { formulas, names } = tableInputs(TABLES);
  for (const x of withTypos({ base: formulas, size: 8000, seed: 7 })) checkAnswer("formula", x);
  for (const x of withTypos({ base: names, size: 8000, seed: 7 })) checkAnswer("name", x);
});

test("every suggestion converts, none repeats the input, no hint carries markup: the robustness run's generated inputs", () => {
  const { formulas, names } = tableInputs(TABLES);
  const sides = fc.constantFrom("formula", "name");
  const inputs = fc.oneof(arbitraryText, mutated(formulas), mutated(names), namePieces);
  fc.assert(
    fc.property(inputs, sides, (x, side) => {
      checkAnswer(side, x);
    }),
    { seed: 20261216, numRuns: 6000 },
  );
});
