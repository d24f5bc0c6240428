// The mistake coach in Node: a table per side of typical mistakes (the kind of
// hint expected and the correction offered, or none where the intended input
// is ambiguous), the inputs it must leave alone, and properties over
// generated inputs: every suggestion converts on its side without a warning,
// none repeats the input or changes an element symbol typed valid and
// correctly cased, and no hint carries markup.

import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { coach } from "../../page/engine/coach/index.js";
import { formulaToName, formulaReading } from "../../page/engine/formula-to-name.js";
import { nameToFormula } from "../../page/engine/name-to-formula.js";
import { EL, CATS, ANS } from "../../page/data/derived.js";
import { IONS } from "../../page/data/ions.js";
import { COMMON_NAMES, EXAM_WORDS, ION_SPELLINGS } from "../../page/data/mistakes.js";
import { ionicFormula, acidOf, WS_RUN } from "../../page/engine/notation.js";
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
    ["NaOCl", "hypochlorite", "NaClO"],
    ["Ca(OCl)2", "hypochlorite", "Ca(ClO)2"],
    ["KAl(SO4)2", "two different cations", null],
    ["NH4Fe(SO4)2", "two different cations", null],
    ["GaAs", "no arsenide", null],
    ["CdTe", "no telluride", null],
    ["CH3SH", "organic", null],
    ["C2H5SH", "organic", null],
    ["tin", "element", null],
    ["sodium chloride", "name box", "sodium chloride", true],
    ["calcium dichloride", "name box", "calcium chloride", true],
  ]);
});

// A correction is the compound the student most plausibly meant, or none.
test("formula side: a correction keeps the ions typed, and names what the counts and symbols really say", () => {
  checkTable("formula", [
    // The digit 0 for the letter O, now that a count starting with 0 names nothing.
    ["HN03", "letter O", "HNO3"],
    ["H2S04", "letter O", "H2SO4"],
    ["CaC03", "letter O", "CaCO3"],
    ["Na2S04", "letter O", "Na2SO4"],
    // Hydrogen compounds of groups 16 and 17: the formula whose counts fit.
    ["HCl2", "one hydrogen atom to each chlorine atom", "HCl"],
    ["H2Cl", "one hydrogen atom", "HCl"],
    ["H3S", "two hydrogen atoms to each sulfur atom", "H2S"],
    ["HS", "hydrogen sulfide ion", "H2S"],
    ["H2Se3", "two hydrogen atoms", "H2Se"],
    ["H3SO4", "two hydrogen atoms to each sulfate ion", "H2SO4"],
    // Valid symbols, unbalanced charges: the balanced formula of the same ions.
    ["AlCl2", "do not balance", "AlCl3"],
    ["KBr2", "do not balance", "KBr"],
    ["NaS", "do not balance", "Na2S"],
    ["CaClO3", "do not balance", "Ca(ClO3)2"],
    ["CaClO2", "Ca\\(ClO2\\)2, Ca\\(ClO\\)2", null],
    ["Mg2O", "do not balance", "MgO"],
    ["LaCl2", "do not balance", "LaCl3"],
    ["Al2SO4", "do not balance", "Al2(SO4)3"],
    ["MgPO4", "do not balance", "Mg3(PO4)2"],
    ["NH4SO4", "ammonium ion", "(NH4)2SO4"],
    ["FeCl", "more than one ion", null],
    ["Cu2Cl", "more than one ion", null],
    // Two capitals only where that compound is the one meant.
    ["Co", "carbon monoxide", "CO"],
    ["Hf", "hydrogen fluoride", "HF"],
    // A molecule the converter names is not called an ion.
    ["NO2", "named here as nitrogen dioxide; if you meant the nitrite ion", null],
    ["SO3", "named here as sulfur trioxide; if you meant the sulfite ion", null],
    ["ClO2", "named here as chlorine dioxide; if you meant the chlorite ion", null],
  ]);
  for (const x of ["Pb", "Sn", "Ni", "Si", "Bi", "pb", "sn", "NNaCl", "CaC"])
    assert.equal(coach("formula", x), null, x);
  // Inorganic carbon is never called organic, and a converted answer is never said to follow the two-nonmetal rules unless it did.
  for (const x of [
    "(NH4)2CO3",
    "NH4CN",
    "NH4SCN",
    "HSCN",
    "HOCN",
    "NH4HCO3",
    "Na2CO3",
    "H2CO3",
    "CaC2",
    "Al4C3",
    "KOCN",
  ]) {
    const r = coach("formula", x);
    assert.ok(r === null || !/organic|two nonmetals/.test(r.hint), `${x}: ${r && r.hint}`);
  }
  for (const x of ["NO2", "SO3", "ClO2", "SO4", "NO3", "H3O", "OH"]) {
    const r = coach("formula", x);
    assert.ok(r === null || !/an ion alone is not/.test(r.hint), `${x}: ${r && r.hint}`);
  }
});

test("the corrections the review found wrong are offered for nothing", () => {
  const wrong = [
    ["formula", "AlCl2", "LaCl2"],
    ["formula", "KBr2", "KrB2"],
    ["formula", "NaS", "NAs"],
    ["formula", "CaClO3", "Ca(ClO)2"],
    ["formula", "Mg2O", "MgO2"],
    ["formula", "Pb", "PB"],
    ["formula", "Sn", "SN"],
    ["formula", "Ni", "NI"],
    ["formula", "Si", "SI"],
    ["name", "lead dichromate", "lead(IV) chromate"],
    ["name", "chromium trisulfate", "chromium(VI) sulfate"],
    ["name", "hydrogen(I) chloride", "hydrogen monochloride"],
    ["name", "cyanic acid", "hydrocyanic acid"],
    ["name", "phosphonic acid", "phosphoric acid"],
    ["name", "hydriodic acid", "hydroiodic acid"],
  ];
  for (const [side, x, bad] of wrong) {
    const r = coach(side, x);
    assert.notEqual(r && r.suggest, bad, `${x} → ${bad}`);
  }
});

test("formula side: the prescribed answers stand and the coach is silent on clean input", () => {
  // Prescribed answers are unchanged where the coach also speaks.
  assert.equal(formulaToName("C2H6").name, "ethane");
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

test("name side: no prefix split off an ion's own name, no metal count assumed, hydrogen and acids as the tool names them", () => {
  checkTable("name", [
    ["chromium trisulfate", "Roman numeral", null],
    ["iron trioxide", "Roman numeral", null],
    ["dichromium trisulfate", "Roman numeral", "chromium(III) sulfate"],
    ["manganese dioxide", "Roman numeral", "manganese(IV) oxide"],
    ["hydrogen(I) chloride", "no Roman numeral.*no Greek prefixes", "hydrogen chloride"],
    ["hydrogen(I) sulfide", "no Roman numeral", "hydrogen sulfide"],
    // A compound known outside its metal's one common charge is never corrected to the common one.
    ["silver difluoride", "silver\\(II\\) fluoride is named with the metal's charge", null],
    ["praseodymium dioxide", "praseodymium\\(IV\\) oxide", null],
    ["silver(2) fluoride", "not as a digit", null],
    ["silver dichloride", "Greek prefixes", "silver chloride"],
    ["silver(2) chloride", "only one common charge", "silver chloride"],
    // A nonmetal's numeral is not turned into an older name that stands for another formula.
    ["chlorine(II) oxide", "nonmetal", null],
    ["nitrogen(VI) oxide", "nonmetal", null],
    // A slip in an older name is corrected to it.
    ["feric chloride", "spelling", "ferric chloride"],
    ["phosphorus pentoxid", "spelling", "phosphorus pentoxide"],
  ]);
  // dichromate, disulfide and the like are ions of their own: no prefix to take off.
  for (const x of ["lead dichromate", "tin disulfide", "iron dichromate", "copper disulfide"]) {
    const r = coach("name", x);
    assert.ok(r === null || r.suggest === undefined, `${x}: ${JSON.stringify(r)}`);
  }
  // A real acid's name is never corrected to another acid.
  for (const x of [
    "cyanic acid",
    "phosphonic acid",
    "hydriodic acid",
    "thiocyanic acid",
    "isocyanic acid",
    "hypophosphorous acid",
    "selenic acid",
    "selenous acid",
    "telluric acid",
    "hydroselenic acid",
    "fulminic acid",
    "hyponitrous acid",
    "pyrophosphoric acid",
  ]) {
    const r = coach("name", x);
    assert.ok(r === null || r.suggest === undefined, `${x}: ${JSON.stringify(r)}`);
  }
});

test("a bare element name is the element in both boxes, said the same way", () => {
  for (const [x, start] of [
    ["sodium", "Sodium is an element (symbol Na), not a compound"],
    ["iron", "Iron is an element (symbol Fe), not a compound"],
    ["Chlorine", "Chlorine is an element (symbol Cl), not a compound"],
  ]) {
    for (const side of ["formula", "name"]) assert.ok(coach(side, x).hint.startsWith(start), `${side} ${x}`);
  }
  assert.match(coach("name", "sodium ion").hint, /An ion alone/);
  assert.match(coach("name", "chloride").hint, /An ion alone/);
});

test("name side: correct names, even uncommon ones, get no hint", () => {
  for (const x of [
    "sodium chloride",
    "iron(III) oxide",
    "chlorous acid",
    "sodium sulfide",
    "dinitrogen pentaoxide",
    "carbon monooxide",
    "cupric sulfate",
    "arsenious acid",
    "silver(II) fluoride",
    "praseodymium(IV) oxide",
    "phosphorus pentoxide",
    "tungsten carbide",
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
  const what = `suggestion ${JSON.stringify(r.suggest)} for ${JSON.stringify(x)}`;
  assert.ok(ok(conv), `${what} does not convert`);
  const warned = conv.steps.find((s) => WARNING.test(s));
  assert.equal(warned, undefined, `${what} converts with a warning`);
  assert.equal(coach(target, r.suggest, conv), null, `${what} gets a hint of its own`);
  if (side === "formula" && !r.other) {
    // A Roman numeral after the metal (Fe(III)Cl3) is no iodine or vanadium.
    const typed = x.replace(WS_RUN, "").replace(/^([A-Z][a-z]?)\(([IVX]+|[ivx]+)\)/, "$1");
    const lost = [...protectedSymbols(typed)].filter((sym) => !symbols(r.suggest).has(sym));
    // The exceptions: a bare element symbol read as two capitals (Co as CO),
    // and the converter's own re-casing (NaCI, CO(OH)2 for Co(OH)2).
    const twoCapitals = EL.has(typed) && r.suggest === typed.toUpperCase();
    const recased = formulaReading(x)?.message?.code === "capitals";
    assert.ok(lost.length === 0 || twoCapitals || recased, `${what} changes ${lost.join(", ")}`);
  }
}

// Steps by which an answer warns that what was typed is unusual.
const WARNING = /^Note: |outside this tool's list of common charges|usually written|usually called|textbooks write/;

const symbols = (f) => new Set(f.match(/[A-Z][a-z]?/g) || []);

// The element symbols typed valid and correctly cased, leaving out those in a
// run of letters with a letter that belongs to no valid symbol ("NaCL": Na only).
function protectedSymbols(x) {
  const out = new Set();
  for (const run of x.match(/[A-Za-z]+/g) || []) {
    const tokens = run.match(/[A-Z][a-z]?|[a-z]/g);
    if (tokens.every((tok) => EL.has(tok))) for (const tok of tokens) out.add(tok);
    else
      for (const [i, tok] of tokens.entries())
        if (EL.has(tok) && [tokens[i - 1], tokens[i + 1]].every((n) => n === undefined || EL.has(n))) out.add(tok);
  }
  return out;
}

test("every suggestion converts, none repeats the input, no hint carries markup: typed table inputs", () => {
  const { formulas, names } = tableInputs(TABLES);
  for (const x of withTypos({ base: formulas, size: 8000, seed: 7 })) checkAnswer("formula", x);
  for (const x of withTypos({ base: names, size: 8000, seed: 7 })) checkAnswer("name", x);
  // Every element and ion alone, every entry of the tables of mistakes, in both boxes and in other cases.
  const entries = [
    ...[...EL.values()].flatMap((el) => [el.s, el.n]),
    ...IONS.flatMap((i) => [i.f, i.n, i.n.replace(/ ion$/, "")]),
    ...COMMON_NAMES.keys(),
    ...EXAM_WORDS.map(([from]) => `sodium ${from}`),
    ...ION_SPELLINGS.map(([from]) => `Na${from}`),
  ];
  for (const x of entries) {
    for (const typed of [x, x.toLowerCase(), x.toUpperCase()]) {
      checkAnswer("formula", typed);
      checkAnswer("name", typed);
    }
  }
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
