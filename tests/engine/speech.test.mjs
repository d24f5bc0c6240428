// Spoken forms of formulas: the convention on examples, every formula the
// engine and its tables give (in each notation the page writes) read back
// from its spoken form, and formulas found in sentences and markup, with the
// English words and Roman numerals that look like symbols left alone.
import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { scope } from "./engine.mjs";
import { spokenFormula, textPieces, markupPieces } from "../../page/engine/speech.js";
import { tableInputs } from "../../bench/corpus.mjs";
import { COV, ACIDS } from "../../page/panes/quiz-pairs.js";
import { arbitraryText, mutated } from "./generated-inputs.mjs";
import * as coachModule from "../../page/engine/coach/index.js";

const { fHTML, ionHTML, formulaToName, nameToFormula, IONS, XAN, CATS, ANS } = scope;
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

test("the convention: capitals marked, letters, sub N, brackets, charges with their size, dot, state symbols", () => {
  const cases = [
    ["SO₄²⁻", "cap S cap O sub 4 charge 2 minus"],
    ["Al₂(SO₄)₃", "cap Eigh l sub 2, open bracket cap S cap O sub 4 close bracket sub 3"],
    ["Al2(SO4)3", "cap Eigh l sub 2, open bracket cap S cap O sub 4 close bracket sub 3"],
    [
      "Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>",
      "cap Eigh l sub 2, open bracket cap S cap O sub 4 close bracket sub 3",
    ],
    ["SO<sub>4</sub><sup>2−</sup>", "cap S cap O sub 4 charge 2 minus"],
    ["Cl⁻", "cap C l charge 1 minus"],
    ["Na<sup>+</sup>", "cap N eigh charge 1 plus"],
    ["Hg₂²⁺", "cap H g sub 2 charge 2 plus"],
    ["CuSO4.5H2O", "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O"],
    ["CuSO<sub>4</sub>·5H<sub>2</sub>O", "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O"],
    ["CuSO₄·H₂O", "cap C u cap S cap O sub 4, dot cap H sub 2, cap O"],
    ["(NH4)2SO4", "open bracket cap N cap H sub 4 close bracket sub 2, cap S cap O sub 4"],
    [
      "K3[Fe(CN)6]",
      "cap K sub 3, open square bracket cap F e open bracket cap C cap N close bracket sub 6 close square bracket",
    ],
    ["5H₂O", "5 cap H sub 2, cap O"],
    ["HCl(aq)", "cap H cap C l, aqueous"],
    ["HCl(g)", "cap H cap C l, gas"],
    ["Co", "cap C o"],
    ["CO", "cap C cap O"],
    ["Ca", "cap C eigh"],
    ["Ba", "cap B eigh"],
    ["I", "cap I"],
    // The bonds of condensed organic formulas.
    ["CH3CH=CH2", "cap C cap H sub 3, cap C cap H double bond cap C cap H sub 2"],
    ["HC≡CCH3", "cap H cap C triple bond cap C cap C cap H sub 3"],
    ["CH3C#CH", "cap C cap H sub 3, cap C triple bond cap C cap H"],
  ];
  assert.deepEqual(
    cases.map(([f]) => spokenFormula(f)),
    cases.map(([, s]) => s),
  );
  // Not formulas: unknown symbols, words, lone numbers, empty or unbalanced brackets, misplaced charges.
  for (const t of [
    "",
    "Xy",
    "Fe x",
    "iron",
    "Check",
    "12",
    "()",
    "(NaCl",
    "NaCl)",
    "Na⁺Cl",
    "(SO₄²⁻)",
    "NaCl·",
    "₂O",
    "H2O·",
  ])
    assert.equal(spokenFormula(t), null, t);
});

// A formula in any of the page's notations, in one plain form: ASCII digits,
// "·" for the hydrate dot, a charge as "^" size sign.
function plain(text) {
  return text
    .replace(/<sub>([0-9]+)<\/sub>/g, "$1")
    .replace(/<sup>([0-9]*)([+−-])<\/sup>/g, (m, d, s) => "^" + (d || "1") + (s === "+" ? "+" : "-"))
    .replace(/[₀-₉]/g, (d) => SUB.indexOf(d))
    .replace(
      /([⁰¹²³⁴-⁹]*)([⁺⁻])/g,
      (m, d, s) => "^" + ([...d].map((c) => SUP.indexOf(c)).join("") || "1") + (s === "⁺" ? "+" : "-"),
    )
    .replace(/[·•∙⋅*.]/g, "·");
}

// The formula a listener writes down from the spoken form, in the same plain
// form. A letter's case is taken from "cap" alone, as a listener hears it.
function readBack(spoken) {
  const words = spoken.replace(/,$/, "").split(/,? /);
  const STATE = { aqueous: "(aq)", gas: "(g)", liquid: "(l)", solid: "(s)" };
  const letter = (w) => {
    if (/^eigh$/i.test(w)) return "a";
    if (/^[A-Za-z]$/.test(w)) return w.toLowerCase();
    throw new Error(`unexpected word ${w} in ${spoken}`);
  };
  let out = "";
  for (let i = 0; i < words.length; i++) {
    const w = words[i];
    const next = words[i + 1];
    if (w === "sub") out += words[++i];
    else if (w === "cap") out += letter(words[++i]).toUpperCase();
    else if (w === "open" || w === "close") {
      const square = next === "square";
      i += square ? 2 : 1;
      out += square ? (w === "open" ? "[" : "]") : w === "open" ? "(" : ")";
    } else if (w === "dot") out += "·";
    else if (STATE[w]) out += STATE[w];
    else if (w === "charge") {
      out += "^" + words[i + 1] + (words[i + 2] === "plus" ? "+" : "-");
      i += 2;
    } else if (/^[0-9]+$/.test(w)) out += w;
    else out += letter(w);
  }
  return out;
}

// Every formula the engine's tables give, as typed and as each display form.
function everyFormula() {
  const { formulas } = tableInputs({ CATS, ANS, COV, ACIDS, ionicFormula: scope.ionicFormula, acidOf: scope.acidOf });
  const ions = IONS.concat(XAN);
  const unicodeIon = (ion) =>
    ion.f.replace(/[0-9]/g, (d) => SUB[d]) +
    (Math.abs(ion.q) === 1 ? "" : [...String(Math.abs(ion.q))].map((d) => SUP[d]).join("")) +
    (ion.q > 0 ? "⁺" : "⁻");
  return [
    ...formulas,
    ...formulas.map((f) => fHTML(f.replace(".", "·"))),
    ...formulas.map((f) =>
      f
        .replace(".", "·")
        .replace(/[0-9]+/g, (d, at, s) => (s[at - 1] === "·" ? d : [...d].map((c) => SUB[c]).join(""))),
    ),
    ...ions.map(ionHTML),
    ...ions.map(unicodeIon),
    ...ions.map((ion) => ion.f),
  ];
}

test("every formula and ion of the tables and the quiz, in every notation, reads back from its spoken form", () => {
  const all = everyFormula();
  assert.ok(all.length > 5000, `${all.length} formulas`);
  for (const f of all) {
    const said = spokenFormula(f);
    assert.ok(said !== null, f);
    assert.equal(readBack(said), plain(f), `${f} → ${said}`);
    // Each element symbol by its letters, each number as digits, and the convention's own words only.
    for (const w of said.split(/,? /))
      assert.match(w, /^([A-Za-z]|[Ee]igh|cap|[0-9]+|sub|open|close|square|bracket|dot|charge|plus|minus)$/, f);
  }
});

test("typed and mutated text is either no formula or reads back to itself", () => {
  const bases = everyFormula().filter((f) => !f.includes("<"));
  fc.assert(
    fc.property(fc.oneof(mutated(bases), arbitraryText), (x) => {
      const said = spokenFormula(x);
      if (said !== null) assert.equal(readBack(said), plain(x).replace(/\((aq|g|l|s)\)$/, "($1)"), x);
    }),
    { numRuns: 20000, seed: 20261216 },
  );
});

const found = (pieces) => pieces.filter((p) => p.say !== null).map((p) => [p.text, p.say]);

test("formulas in sentences: found with their spoken form, English words and numerals left alone", () => {
  const text =
    "The IUPAC order is B, Si, C, Sb, As, P, N: the element earlier in this list. As pure compounds, " +
    "No → In a formula iron(III) (CaCl₂) and the ion (NH₄⁺); I ate Fe atoms, Sn and Pb. Most US textbooks: " +
    "HCl(aq), e.g. CuSO4.5H2O. 3 × (−2) = −6; 159.61 + 5 × 18.015; Group 1 metals.";
  const pieces = textPieces(text);
  assert.equal(pieces.map((p) => p.text).join(""), text);
  assert.deepEqual(found(pieces), [
    ["B", "cap B"],
    ["Si", "cap S i"],
    ["C", "cap C"],
    ["Sb", "cap S b"],
    ["As", "cap Eigh s"],
    ["P", "cap P"],
    ["N", "cap N"],
    ["iron(III)", "iron Roman 3"],
    ["CaCl₂", "cap C eigh cap C l sub 2"],
    ["NH₄⁺", "cap N cap H sub 4 charge 1 plus"],
    ["Fe", "cap F e"],
    ["Sn", "cap S n"],
    ["Pb", "cap P b"],
    ["HCl(aq)", "cap H cap C l, aqueous"],
    ["CuSO4.5H2O", "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O"],
    ["−2", "minus 2"],
    ["−6", "minus 6"],
  ]);
  // In markup, display markup belongs to the formula, and nothing inside another tag is read.
  const html =
    '<p class="Fe2">Anion: SO<sub>4</sub><sup>2−</sup> = sulfate.</p><button data-f="Al2(SO4)3">NaCl</button>';
  const inMarkup = markupPieces(html);
  assert.equal(inMarkup.map((p) => p.text).join(""), html);
  assert.deepEqual(found(inMarkup), [
    ["SO<sub>4</sub><sup>2−</sup>", "cap S cap O sub 4 charge 2 minus"],
    ["NaCl", "cap N eigh cap C l"],
  ]);
});

test("every formula in the converters' answers is found: no display markup or sub- or superscript is left in the prose", () => {
  const { formulas, names } = tableInputs({
    CATS,
    ANS,
    COV,
    ACIDS,
    ionicFormula: scope.ionicFormula,
    acidOf: scope.acidOf,
  });
  const texts = new Set();
  for (const f of formulas) {
    const r = formulaToName(f);
    if (r) for (const s of r.err ? [r.err] : [r.name, ...r.steps, r.alt || "", r.alt2 || ""]) texts.add(s);
  }
  for (const n of names) {
    const r = nameToFormula(n);
    if (r) for (const s of r.err ? [r.err] : [fHTML(r.f), ...r.steps]) texts.add(s);
  }
  for (const s of texts) {
    const pieces = markupPieces(s);
    assert.equal(pieces.map((p) => p.text).join(""), s);
    const prose = pieces
      .filter((p) => p.say === null)
      .map((p) => p.text)
      .join(" ");
    assert.doesNotMatch(prose, /<su[bp]>|[₀-₉⁰¹²³⁴-⁹⁺⁻]/, s);
    for (const p of pieces) if (p.kind === "formula") assert.equal(readBack(p.say), plain(p.text), p.text);
  }
});

// A sentence as a listener hears it: each piece by its spoken form. Case is
// not heard: what sounds alike is what is alike in lower case.
const heard = (text) =>
  textPieces(text)
    .map((p) => p.say ?? p.text)
    .join("");
const byEar = (text) => heard(text).toLowerCase();

test("what case decides is heard: the coach's capital hints, their corrections and the Co / CO texts", () => {
  const { coach } = coachModule;
  for (const typed of ["NaCL", "co", "Co", "Hf", "CO(OH)2", "NACL", "cuso4", "H20", "cO2"]) {
    const c = coach("formula", typed, scope.formulaReading(typed));
    assert.ok(c?.suggest, typed);
    assert.notEqual(byEar(c.suggest), byEar(typed), `${typed} and ${c.suggest} sound alike`);
    assert.notEqual(byEar("Did you mean " + c.suggest + "?"), "did you mean " + byEar(typed) + "?", typed);
  }
  // The same for the name side's numerals: a digit typed for the Roman numeral, and its correction.
  for (const typed of ["iron 3 oxide", "iron(3) oxide"]) {
    const c = coach("name", typed, scope.nameReading(typed));
    assert.equal(heard(c.hint), "Write the charge as a Roman numeral, not as a digit, e.g. iron Roman 3 oxide.");
    assert.notEqual(byEar(c.suggest), byEar(typed), `${typed} and ${c.suggest} sound alike`);
  }
  const notRecognised = formulaToName("Xq").err;
  assert.match(heard(notRecognised), /\(cap C o = cobalt, cap C cap O = carbon monoxide\)/);
  const co = coach("formula", "Co", scope.formulaReading("Co"));
  assert.equal(
    heard(co.hint),
    "cap C o is the element cobalt; carbon monoxide is written with two capital letters: cap C cap O.",
  );
  // Typed letters that are no formula are spelled, capitals marked; words, abbreviations and numerals are not.
  assert.equal(
    heard("NACL: check the capital letters; NaCl is sodium chloride."),
    "cap N cap Eigh cap C cap L: check the capital letters; cap N eigh cap C l is sodium chloride.",
  );
  assert.equal(heard("Names follow IUPAC and ACS rules; Check (II)."), "Names follow IUPAC and ACS rules; Check (II).");
});

test("said as numbers and words: Stock numerals, signed numbers, a state symbol and a hydrate dot in prose; a pause after a charge", () => {
  const cases = [
    [
      "Fe²⁺ iron(II), Fe³⁺ iron(III), Cu⁺ copper(I), Pb⁴⁺ lead(IV).",
      "cap F e charge 2 plus, iron Roman 2, cap F e charge 3 plus, iron Roman 3, cap C u charge 1 plus, copper Roman 1, cap P b charge 4 plus, lead Roman 4.",
    ],
    ["Mercury(I) is Hg₂²⁺; iron(VIII)", "Mercury Roman 1 is cap H g sub 2 charge 2 plus; iron Roman 8"],
    [
      "3 × (−2) = −6, so they carry +6; 2 × (+3) + 3 × (-2) = 0",
      "3 × (minus 2) = minus 6, so they carry plus 6; 2 × (plus 3) + 3 × (minus 2) = 0",
    ],
    ["groups 1–2, -ide, 159.61 + 5 × 18.015", "groups 1–2, -ide, 159.61 + 5 × 18.015"],
    ["Is it in water (aq)? Ionic formula · n H₂O", "Is it in water aqueous? Ionic formula dot n cap H sub 2, cap O"],
    ["Rule 1 · Cation first", "Rule 1 · Cation first"],
    // A bond sign is part of a formula only between two of its parts.
    [
      "Propene is CH₃CH=CH₂; Co = cobalt",
      "Propene is cap C cap H sub 3, cap C cap H double bond cap C cap H sub 2; cap C o = cobalt",
    ],
  ];
  assert.deepEqual(
    cases.map(([t]) => heard(t)),
    cases.map(([, s]) => s),
  );
  // In markup too, and never inside a tag.
  const html = '<b data-n="iron(III) oxide">iron(III)</b> carries <i>−6</i>';
  assert.equal(
    markupPieces(html)
      .map((p) => p.say ?? p.text)
      .join(""),
    '<b data-n="iron(III) oxide">iron Roman 3</b> carries <i>minus 6</i>',
  );
});
