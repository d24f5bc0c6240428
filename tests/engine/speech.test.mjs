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

const { fHTML, ionHTML, formulaToName, nameToFormula, IONS, XAN, CATS, ANS } = scope;
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

test("the convention: letters, sub N, brackets, charges with their size, dot, state symbols", () => {
  const cases = [
    ["SO₄²⁻", "S O sub 4, 2 minus"],
    ["Al₂(SO₄)₃", "A l sub 2, open bracket S O sub 4 close bracket sub 3"],
    ["Al2(SO4)3", "A l sub 2, open bracket S O sub 4 close bracket sub 3"],
    ["Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>", "A l sub 2, open bracket S O sub 4 close bracket sub 3"],
    ["SO<sub>4</sub><sup>2−</sup>", "S O sub 4, 2 minus"],
    ["Cl⁻", "C l, 1 minus"],
    ["Na<sup>+</sup>", "N a, 1 plus"],
    ["Hg₂²⁺", "H g sub 2, 2 plus"],
    ["CuSO4.5H2O", "C u S O sub 4, dot 5 H sub 2, O"],
    ["CuSO<sub>4</sub>·5H<sub>2</sub>O", "C u S O sub 4, dot 5 H sub 2, O"],
    ["CuSO₄·H₂O", "C u S O sub 4, dot H sub 2, O"],
    ["(NH4)2SO4", "open bracket N H sub 4 close bracket sub 2, S O sub 4"],
    ["K3[Fe(CN)6]", "K sub 3, open square bracket F e open bracket C N close bracket sub 6 close square bracket"],
    ["5H₂O", "5 H sub 2, O"],
    ["HCl(aq)", "H C l, aqueous"],
    ["HCl(g)", "H C l, gas"],
    ["Co", "C o"],
    ["CO", "C O"],
    ["I", "I"],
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

// The formula a listener writes down from the spoken form, in the same plain form.
function readBack(spoken) {
  const words = spoken.split(/,? /);
  const STATE = { aqueous: "(aq)", gas: "(g)", liquid: "(l)", solid: "(s)" };
  let out = "";
  for (let i = 0; i < words.length; i++) {
    const w = words[i];
    const next = words[i + 1];
    if (w === "sub") out += words[++i];
    else if (w === "open" || w === "close") {
      const square = next === "square";
      i += square ? 2 : 1;
      out += square ? (w === "open" ? "[" : "]") : w === "open" ? "(" : ")";
    } else if (w === "dot") out += "·";
    else if (STATE[w]) out += STATE[w];
    else if (/^[0-9]+$/.test(w) && (next === "plus" || next === "minus")) {
      out += "^" + w + (next === "plus" ? "+" : "-");
      i++;
    } else if (/^[0-9]+$/.test(w) || /^[A-Za-z]$/.test(w)) out += w;
    else throw new Error(`unexpected word ${w} in ${spoken}`);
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
      assert.match(w, /^([A-Za-z]|[0-9]+|sub|open|close|square|bracket|dot|plus|minus)$/, f);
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
    ["Si", "S i"],
    ["Sb", "S b"],
    ["As", "A s"],
    ["CaCl₂", "C a C l sub 2"],
    ["NH₄⁺", "N H sub 4, 1 plus"],
    ["Fe", "F e"],
    ["Sn", "S n"],
    ["Pb", "P b"],
    ["HCl(aq)", "H C l, aqueous"],
    ["CuSO4.5H2O", "C u S O sub 4, dot 5 H sub 2, O"],
  ]);
  // In markup, display markup belongs to the formula, and nothing inside another tag is read.
  const html =
    '<p class="Fe2">Anion: SO<sub>4</sub><sup>2−</sup> = sulfate.</p><button data-f="Al2(SO4)3">NaCl</button>';
  const inMarkup = markupPieces(html);
  assert.equal(inMarkup.map((p) => p.text).join(""), html);
  assert.deepEqual(found(inMarkup), [
    ["SO<sub>4</sub><sup>2−</sup>", "S O sub 4, 2 minus"],
    ["NaCl", "N a C l"],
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
    for (const p of pieces) if (p.say !== null) assert.equal(readBack(p.say), plain(p.text), p.text);
  }
});
