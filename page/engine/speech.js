// Spoken forms of formulas, ions and charges, for screen readers: the text a
// speech synthesiser reads the same way everywhere, where the formula's own
// characters ("SO₄²⁻", "Al2(SO4)3") are read differently by each reader.
//
//   a capital letter      "cap" before it            CO   → "cap C cap O"
//   each element symbol   by its letters, the letter a as "eigh"
//                                                   Co   → "cap C o", Na → "cap N eigh"
//   a count               "sub N" after what it counts  O₂   → "cap O sub 2"
//   brackets              "open bracket" … "close bracket" (square ones
//                         "open square bracket" … "close square bracket")
//   a charge              "charge", its size (1 included) and sign
//                                                   Cl⁻  → "cap C l charge 1 minus"
//   a hydrate dot         "dot", the water count as a number
//                                                  ·5H₂O → "dot 5 cap H sub 2, cap O"
//   a state symbol        its word                  (aq) → "aqueous"
//   a bond sign           "double bond", "triple bond" (condensed organic formulas)
//                                            CH₂=CH₂ → "cap C cap H sub 2, double bond cap C cap H sub 2"
//
// A comma (a pause) follows a count that something other than a closing
// bracket or a charge follows, and comes before a state symbol:
// Al₂(SO₄)₃ → "cap Eigh l sub 2, open bracket cap S cap O sub 4 close
// bracket sub 3". The word "charge" ties a charge to its formula, and in a sentence a
// pause follows it, so that what comes next is heard apart. The letters keep
// their case and "eigh" is the letter a, so the spoken text read back (or shown
// on a braille display) gives the formula again, capitals included.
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
    } else if (k.t === "bond") {
      // A double or triple bond between two parts of a condensed formula.
      if (!AFTER_PART.has(prev) || i === pieces.length - 1) return null;
      toks.push({ t: "bond", v: k.v });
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

// A letter as said: "cap" before a capital; the letter a as "eigh", which no
// reader takes for the article.
const letter = (c) => (c >= "A" && c <= "Z" ? "cap " : "") + (c === "a" ? "eigh" : c === "A" ? "Eigh" : c);

const WORD = {
  sym: (k) => [...k.v].map(letter).join(" "),
  count: (k) => "sub " + k.v,
  coef: (k) => k.v,
  open: (k) => (k.v === "(" ? "open bracket" : "open square bracket"),
  close: (k) => (k.v === ")" ? "close bracket" : "close square bracket"),
  dot: () => "dot",
  charge: (k) => "charge " + k.v + " " + k.sign,
  state: (k) => STATES.get(k.v),
  bond: (k) => (k.v === "=" ? "double bond" : "triple bond"),
};

function spokenTokens(toks) {
  let out = "";
  toks.forEach((k, i) => {
    if (i > 0) {
      const a = toks[i - 1].t;
      const pause = k.t === "state" || (a === "count" && k.t !== "close" && k.t !== "charge");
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
// Capital abbreviations, which are read as words.
const ABBREVIATIONS = new Set(["US", "IUPAC", "ACS"]);

// A stretch of formula characters: letters, digits, sub- and superscripts,
// charges, brackets, hydrate dots (an ASCII full stop only before a digit or a
// capital), and in markup the display markup's sub- and superscripts. Any
// other tag is skipped whole, so nothing inside a tag is ever read.
const RUN_CHARS = "A-Za-z0-9₀-₉⁰¹²³⁴-⁹⁺⁻()\\[\\]·•∙⋅";
// A bond sign joins a run only between two parts of a formula (CH₂=CH₂, HC≡CH).
const BOND = "[=≡#](?=[A-Z(])(?<=(?:[A-Za-z0-9₀-₉)]|</sub>)[=≡#])";
const TEXT_RUN = new RegExp(`(?:[${RUN_CHARS}]|\\.(?=[0-9A-Z])|${BOND})+`, "g");
const MARKUP_RUN = new RegExp(
  `((?:[${RUN_CHARS}]|\\.(?=[0-9A-Z])|${BOND}|<sub>[0-9]+</sub>|<sup>[0-9]*[+−-]</sup>)+)|<[^>]*>`,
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
// symbol (which every reader reads as its letter) outside a list of symbols,
// where the symbols beside it are said with their capitals ("B, cap S i,
// C"), and a lone symbol that is also a word only inside such a list.
function worthSaying(toks, before, after) {
  if (toks.length > 1) return true;
  const v = toks[0].v;
  if (ABBREVIATIONS.has(v)) return false;
  const follows = /[A-Za-z], $/.test(before);
  const precedes = /^, [A-Z]/.test(after);
  if (v.length === 1) return precedes || /(?:^|[\s(])[A-Z][a-z]?, $/.test(before);
  return !WORDS.has(v) || (follows && precedes);
}

// Stock numerals as numbers, marked as Roman numerals: "iron(III)" is said
// "iron Roman 3", told apart from a digit typed in its place ("iron 3").
const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];
const STOCK = /^([A-Za-z]*[a-z])\(([IVX]+)\)$/;

// Text whose letters are not a word and whose case decides what it is
// ("NaCL", "CUSO4", "H20"): each letter and digit said in turn.
const spellable = (text) =>
  /^[A-Za-z0-9]+$/.test(text) &&
  /[A-Z]/.test(text) &&
  !ROMAN.includes(text) &&
  !ABBREVIATIONS.has(text) &&
  /[0-9]|[A-Z]{2}|[a-z][A-Z]/.test(text);
const spelled = (text) => [...text].map(letter).join(" ");

// What a run of formula characters is, as a piece { text, say } with the
// run's [start, end], or null when it is said as it is.
function runPiece(source, at, run) {
  const stock = STOCK.exec(run);
  if (stock) {
    const n = ROMAN.indexOf(stock[2]);
    return n < 0 ? null : { start: at, end: at + run.length, say: stock[1] + " Roman " + (n + 1), kind: "word" };
  }
  if (run === "(aq)") return { start: at, end: at + run.length, say: "aqueous", kind: "word" };
  // A hydrate dot in prose ("· n H₂O").
  if (run === "·" && /^ n /.test(source.slice(at + 1))) return { start: at, end: at + 1, say: "dot", kind: "word" };
  if (/^[a-z]/.test(run) || ABBREVIATIONS.has(run)) return null;
  const span = formulaSpan(run);
  // A Roman numeral standing alone ("(II)", "III"); a lone "I" is iodine or a word.
  if (!span || (ROMAN.includes(run.slice(span[0], span[1])) && run !== "I")) return null;
  const start = at + span[0];
  const end = at + span[1];
  const text = source.slice(start, end);
  const toks = formulaTokens(text);
  if (!toks) return spellable(text) ? { start, end, say: spelled(text), kind: "letters" } : null;
  if (!worthSaying(toks, source.slice(0, start), source.slice(end))) return null;
  let say = spokenTokens(toks);
  // A pause after a charge that words follow.
  if (toks[toks.length - 1].t === "charge" && /^(?:<[^>]*>)* +(?:<[^>]*>)*[A-Za-z0-9]/.test(source.slice(end)))
    say += ",";
  return { start, end, say, kind: "formula" };
}

// A signed number in prose ("(−2)", "= −6", "+6"): its sign said as a word,
// as a charge's is.
const SIGNED = /(^|[\s(=×])([−+-])([0-9]+)(?![0-9A-Za-z])/g;

function signedNumbers(pieces, text, markup) {
  const parts = markup ? text.split(/(<[^>]*>)/) : [text];
  let prose = "";
  const flush = () => {
    if (prose) pieces.push({ text: prose, say: null });
    prose = "";
  };
  parts.forEach((part, i) => {
    if (i % 2 === 1) {
      prose += part;
      return;
    }
    let at = 0;
    let m;
    SIGNED.lastIndex = 0;
    while ((m = SIGNED.exec(part))) {
      const start = m.index + m[1].length;
      prose += part.slice(at, start);
      flush();
      pieces.push({ text: m[2] + m[3], say: (m[2] === "+" ? "plus " : "minus ") + m[3], kind: "word" });
      at = m.index + m[0].length;
    }
    prose += part.slice(at);
  });
  flush();
}

function findFormulas(source, re, markup) {
  const pieces = [];
  let at = 0;
  const prose = (end) => {
    if (end > at) {
      const text = source.slice(at, end);
      if (/[−+-][0-9]/.test(text)) signedNumbers(pieces, text, markup);
      else pieces.push({ text, say: null });
    }
    at = end;
  };
  re.lastIndex = 0;
  let m;
  while ((m = re.exec(source))) {
    const run = markup ? m[1] : m[0];
    if (run === undefined) continue;
    const piece = runPiece(source, m.index, run);
    if (!piece) continue;
    prose(piece.start);
    pieces.push({ text: source.slice(piece.start, piece.end), say: piece.say, kind: piece.kind });
    at = piece.end;
  }
  prose(source.length);
  return pieces;
}

// A sentence of plain text as pieces { text, say, kind }: `say` is the
// spoken form of a formula (kind "formula"), of letters whose case decides
// ("letters"), or of a word said otherwise than written ("word": a Stock
// numeral, a state symbol or hydrate dot in prose, a signed number); null for
// the prose between them. The texts joined give the sentence back.
export function textPieces(text) {
  return findFormulas(text, TEXT_RUN, false);
}

// The same for a fragment of markup: `text` is then markup (a formula's
// display markup, or prose with its tags), and nothing inside a tag other
// than the display markup's <sub> and <sup> is read.
export function markupPieces(html) {
  return findFormulas(html, MARKUP_RUN, true);
}
