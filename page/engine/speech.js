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
import { lex, unicodeOf } from "./formula-reader.js";

const STATES = new Map([
  ["aq", "aqueous"],
  ["g", "gas"],
  ["l", "liquid"],
  ["s", "solid"],
]);

const AFTER_PART = new Set(["sym", "count", "close"]);

// The formula's pieces as the spoken form needs them, or null when the text
// is not one formula: element symbols of the table, counts after a symbol or
// a closing bracket, matching brackets around something, a number before a
// part (a coefficient, or the water count after a hydrate dot), hydrate dots
// between parts (or one before the water part alone, "·5H₂O"), and at the
// end a charge in superscripts and a state symbol. The text is read by the
// formula reader; what is said aloud is decided here.
export function formulaTokens(text) {
  const toks = [];
  const open = [];
  let symbols = 0;
  const pieces = lex(unicodeOf(text));
  for (let i = 0; i < pieces.length; i++) {
    const k = pieces[i];
    const prev = toks.length ? toks[toks.length - 1].t : "start";
    if (prev === "charge" || prev === "state") return null;
    if (k.t === "sym") {
      if (!EL.has(k.v)) return null;
      symbols++;
      toks.push({ t: "sym", v: k.v });
    } else if (k.t === "digits" || k.t === "sub") {
      if (AFTER_PART.has(prev)) toks.push({ t: "count", v: k.v });
      else if (k.t === "digits" && (prev === "start" || prev === "dot")) toks.push({ t: "coef", v: k.v });
      else return null;
    } else if (k.t === "open") {
      open.push(k.v);
      toks.push({ t: "open", v: k.v });
    } else if (k.t === "close") {
      const want = open.pop();
      if (want === undefined || (want === "(") !== (k.v === ")") || prev === "open") return null;
      toks.push({ t: "close", v: k.v });
    } else if (k.t === "dot" && prev === "start") {
      // The water part alone: "·5H₂O".
      toks.push({ t: "dot" });
    } else if (k.t === "dot" || k.t === "state" || (k.t === "sign" && k.raised) || k.t === "sup") {
      // A charge, a hydrate dot or a state symbol: only after a part, outside brackets.
      if (!AFTER_PART.has(prev) || open.length) return null;
      if (k.t === "sup") {
        const sign = pieces[i + 1];
        if (!sign || sign.t !== "sign" || !sign.raised) return null;
        toks.push({ t: "charge", v: k.v, sign: sign.v === "+" ? "plus" : "minus" });
        i++;
      } else if (k.t === "sign") toks.push({ t: "charge", v: "1", sign: k.v === "+" ? "plus" : "minus" });
      else if (k.t === "dot") toks.push({ t: "dot" });
      else if (i === pieces.length - 1) toks.push({ t: "state", v: k.v });
      else return null;
    } else return null;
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
