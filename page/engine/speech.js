// Spoken forms of formulas, ions and charges, for screen readers: the text a
// speech synthesiser reads the same way everywhere, where the formula's own
// characters ("SO₄²⁻", "Al2(SO4)3") are read differently by each reader.
//
//   each element symbol   by its letters            Fe   → "F e"
//   a count               "sub N" after what it counts  O₂   → "O sub 2"
//   brackets              "open bracket" … "close bracket" (square ones
//                         "open square bracket" … "close square bracket")
//   a charge              its size and sign, 1 included  Cl⁻  → "C l, 1 minus"
//   a hydrate dot         "dot", the water count as a number
//                                                  ·5H₂O → "dot 5 H sub 2, O"
//   a state symbol        its word                  (aq) → "aqueous"
//
// A comma (a pause) follows a count that something other than a closing
// bracket follows, and comes before a charge and a state symbol:
// Al₂(SO₄)₃ → "A l sub 2, open bracket S O sub 4 close bracket sub 3",
// SO₄²⁻ → "S O sub 4, 2 minus". The letters keep their case, so the spoken
// text read back (or shown on a braille display) gives the formula again.
//
// Formulas are accepted in every notation the page writes them in: ASCII
// digits ("Fe2O3"), Unicode subscripts and superscripts ("Fe₂O₃", "SO₄²⁻"),
// the display markup of fHTML and ionHTML ("SO<sub>4</sub><sup>2−</sup>"),
// and a hydrate dot ("·", ".", "•", "∙", "⋅", "*").
// Pure: nothing here reads the document.

import { EL } from "../data/derived.js";

const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

// The display markup's subscripts and superscripts as Unicode characters.
function unicodeOf(markup) {
  return markup
    .replace(/<sub>([0-9]+)<\/sub>/g, (m, d) => [...d].map((c) => SUB[c]).join(""))
    .replace(
      /<sup>([0-9]*)([+−-])<\/sup>/g,
      (m, d, sign) => [...d].map((c) => SUP[c]).join("") + (sign === "+" ? "⁺" : "⁻"),
    );
}

const STATES = new Map([
  ["aq", "aqueous"],
  ["g", "gas"],
  ["l", "liquid"],
  ["s", "solid"],
]);

// One piece of formula notation, tried in this order at each position.
const LEX =
  /\((?<state>aq|g|l|s)\)$|(?<sym>[A-Z][a-z]?)|(?<digits>[0-9]+)|(?<sub>[₀-₉]+)|(?<size>[⁰¹²³⁴-⁹]*)(?<sign>[⁺⁻])|(?<open>[([])|(?<close>[)\]])|(?<dot>[·•∙⋅*.])/y;

const AFTER_PART = new Set(["sym", "count", "close"]);

// The formula's pieces, or null when the text is not one formula: element
// symbols of the table, counts after a symbol or a closing bracket, matching
// brackets around something, a number before a part (a coefficient, or the
// water count after a hydrate dot), hydrate dots between parts (or one before
// the water part alone, "·5H₂O"), and at the end a charge and a state symbol.
export function formulaTokens(text) {
  const s = unicodeOf(text);
  const toks = [];
  const open = [];
  let symbols = 0;
  LEX.lastIndex = 0;
  while (LEX.lastIndex < s.length) {
    const m = LEX.exec(s);
    if (!m) return null;
    const g = m.groups;
    const prev = toks.length ? toks[toks.length - 1].t : "start";
    if (prev === "charge" || prev === "state") return null;
    if (g.sym !== undefined) {
      if (!EL.has(g.sym)) return null;
      symbols++;
      toks.push({ t: "sym", v: g.sym });
    } else if (g.digits !== undefined || g.sub !== undefined) {
      const digits = g.digits !== undefined ? g.digits : [...g.sub].map((c) => SUB.indexOf(c)).join("");
      if (AFTER_PART.has(prev)) toks.push({ t: "count", v: digits });
      else if (g.digits !== undefined && (prev === "start" || prev === "dot")) toks.push({ t: "coef", v: digits });
      else return null;
    } else if (g.open !== undefined) {
      open.push(g.open);
      toks.push({ t: "open", v: g.open });
    } else if (g.close !== undefined) {
      const want = open.pop();
      if (want === undefined || (want === "(") !== (g.close === ")") || prev === "open") return null;
      toks.push({ t: "close", v: g.close });
    } else if (g.dot !== undefined && prev === "start") {
      // The water part alone: "·5H₂O".
      toks.push({ t: "dot" });
    } else {
      // A charge, a hydrate dot or a state symbol: only after a part, outside brackets.
      if (!AFTER_PART.has(prev) || open.length) return null;
      if (g.sign !== undefined) {
        const size = g.size === "" ? "1" : [...g.size].map((c) => SUP.indexOf(c)).join("");
        toks.push({ t: "charge", v: size, sign: g.sign === "⁺" ? "plus" : "minus" });
      } else if (g.dot !== undefined) toks.push({ t: "dot" });
      else toks.push({ t: "state", v: g.state });
    }
  }
  const last = toks.length ? toks[toks.length - 1].t : "start";
  if (symbols === 0 || open.length || last === "dot" || last === "coef") return null;
  return toks;
}

const WORD = {
  sym: (k) => [...k.v].join(" "),
  count: (k) => "sub " + k.v,
  coef: (k) => k.v,
  open: (k) => (k.v === "(" ? "open bracket" : "open square bracket"),
  close: (k) => (k.v === ")" ? "close bracket" : "close square bracket"),
  dot: () => "dot",
  charge: (k) => k.v + " " + k.sign,
  state: (k) => STATES.get(k.v),
};

function spokenTokens(toks) {
  let out = "";
  toks.forEach((k, i) => {
    if (i > 0) {
      const a = toks[i - 1].t;
      const pause = k.t === "charge" || k.t === "state" || (a === "count" && k.t !== "close");
      out += pause ? ", " : " ";
    }
    out += WORD[k.t](k);
  });
  return out;
}

// The spoken form of one formula or ion, or null when the text is none.
export function spokenFormula(text) {
  const toks = formulaTokens(text);
  return toks && spokenTokens(toks);
}

// ------------------------------------------------------------ formulas in text

// Two-letter symbols that are also English words, which a sentence may start
// with ("No →", "In a formula", "As pure compounds"). They are read as symbols
// only inside a list of symbols ("Sb, As, P").
const WORDS = new Set(["Am", "As", "At", "Be", "He", "In", "No"]);
// Capital abbreviations that happen to be made of element symbols.
const ABBREVIATIONS = new Set(["US"]);

// A stretch of formula characters: letters, digits, sub- and superscripts,
// charges, brackets, hydrate dots (an ASCII full stop only before a digit or a
// capital), and in markup the display markup's sub- and superscripts. Any
// other tag is skipped whole, so nothing inside a tag is ever read.
const RUN_CHARS = "A-Za-z0-9₀-₉⁰¹²³⁴-⁹⁺⁻()\\[\\]·•∙⋅";
const TEXT_RUN = new RegExp(`(?:[${RUN_CHARS}]|\\.(?=[0-9A-Z]))+`, "g");
const MARKUP_RUN = new RegExp(
  `((?:[${RUN_CHARS}]|\\.(?=[0-9A-Z])|<sub>[0-9]+</sub>|<sup>[0-9]*[+−-]</sup>)+)|<[^>]*>`,
  "g",
);

// The formula within a run: brackets that are prose around it are left out
// (the unmatched ones, and one pair around the whole run with no count after
// it: "(CaCl₂)", "(NH₄⁺)"). Gives [start, end] within the run, or null.
function formulaSpan(run) {
  let a = 0;
  let b = run.length;
  for (;;) {
    const inner = run.slice(a, b);
    const opens = (inner.match(/[([]/g) || []).length;
    const closes = (inner.match(/[)\]]/g) || []).length;
    if (opens > closes && /^[([]/.test(inner)) a++;
    else if (closes > opens && /[)\]]$/.test(inner)) b--;
    else if (/^\((?!.*\((?:aq|g|l|s)\)$).*\)$/.test(inner) && matchingClose(inner) === inner.length - 1) {
      a++;
      b--;
    } else break;
  }
  return a < b ? [a, b] : null;
}

// Index of the bracket that closes the one at 0.
function matchingClose(s) {
  let depth = 0;
  for (let i = 0; i < s.length; i++) {
    if (s[i] === "(" || s[i] === "[") depth++;
    else if (s[i] === ")" || s[i] === "]") {
      depth--;
      if (depth === 0) return i;
    }
  }
  return -1;
}

// Whether a formula needs a spoken form: anything but a lone one-letter
// symbol (which every reader reads as its letter), and a lone symbol that is
// also a word only in a list of symbols.
function worthSaying(toks, before, after) {
  if (toks.length > 1) return true;
  const v = toks[0].v;
  if (v.length === 1 || ABBREVIATIONS.has(v)) return false;
  if (!WORDS.has(v)) return true;
  return /[A-Za-z], $/.test(before) && /^, [A-Z]/.test(after);
}

function findFormulas(source, re, markup) {
  const pieces = [];
  let at = 0;
  const prose = (end) => {
    if (end > at) pieces.push({ text: source.slice(at, end), say: null });
    at = end;
  };
  re.lastIndex = 0;
  let m;
  while ((m = re.exec(source))) {
    const run = markup ? m[1] : m[0];
    if (run === undefined || /^[a-z]/.test(run) || ABBREVIATIONS.has(run)) continue;
    const span = formulaSpan(run);
    if (!span) continue;
    const start = m.index + span[0];
    const end = m.index + span[1];
    const text = source.slice(start, end);
    const toks = formulaTokens(text);
    if (!toks || !worthSaying(toks, source.slice(0, start), source.slice(end))) continue;
    prose(start);
    pieces.push({ text, say: spokenTokens(toks) });
    at = end;
  }
  prose(source.length);
  return pieces;
}

// A sentence of plain text as pieces { text, say }: `say` is the spoken form
// of a formula, null for the prose between formulas. The texts joined give
// the sentence back.
export function textPieces(text) {
  return findFormulas(text, TEXT_RUN, false);
}

// The same for a fragment of markup: `text` is then markup (a formula's
// display markup, or prose with its tags), and nothing inside a tag other
// than the display markup's <sub> and <sup> is read.
export function markupPieces(html) {
  return findFormulas(html, MARKUP_RUN, true);
}
