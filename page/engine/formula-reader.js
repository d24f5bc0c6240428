// The one reader of formula text. Whatever reads a typed or shown formula
// (the converter, the coach, the practice marking, the spoken forms) reads
// it here, into pieces that say where each came from; each of them then
// decides what it accepts.
//
// Notations read: ASCII digits ("Fe2O3"), Unicode subscripts ("Fe₂O₃"), the
// display markup of fHTML and ionHTML ("SO<sub>4</sub><sup>2−</sup>"),
// hydrate dots ("·", ".", "•", "∙", "⋅", "*"), a coefficient ("2H2O"), and a
// charge at the end in every way students write one: superscripts ("SO₄²⁻",
// "Na⁺¹", "SO4²-"), with a caret or a blank ("SO4^2-", "SO4 2-", "SO4^-2"),
// in brackets ("SO4(2-)"), signs repeated ("Mg++", "SO4--"), a sign then its
// size ("SO4-2"), or the size run into the last count ("SO42-"), which is
// read every way it can be split. A state symbol may close it ("(aq)").
// The readings a correction of a slip starts from are here too: letters read
// as symbols whatever their case, zeros read as the letter O.
// Pure: nothing here reads the document.

import { EL } from "../data/derived.js";

// The subscript and superscript digits; a character's position is its digit value.
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";
export { SUB as SUBD };

// Subscript digits as ASCII, other characters left as they are.
export function asciiSubscripts(s) {
  return s.replace(/[₀-₉]/g, (d) => String(SUB.indexOf(d)));
}
// Superscript digits as ASCII, other characters left as they are.
export function asciiSuperscripts(s) {
  return s.replace(/[⁰¹²³⁴-⁹]/g, (d) => String(SUP.indexOf(d)));
}
// Digits of any of the three kinds as ASCII.
export function asciiDigits(s) {
  return asciiSuperscripts(asciiSubscripts(s));
}
export function subscriptDigits(s) {
  return String(s).replace(/[0-9]/g, (d) => SUB[Number(d)]);
}
export function superscriptDigits(s) {
  return String(s).replace(/[0-9]/g, (d) => SUP[Number(d)]);
}

// The display markup's subscripts and superscripts as Unicode characters.
export function unicodeOf(markup) {
  return markup
    .replace(/<sub>([0-9]+)<\/sub>/g, (m, d) => subscriptDigits(d))
    .replace(/<sup>([0-9]*)([+−-])<\/sup>/g, (m, d, sign) => superscriptDigits(d) + (sign === "+" ? "⁺" : "⁻"));
}

// A blank in typed text, as the source of a regular expression class: the
// script's own white space class plus the next-line character U+0085, a
// Unicode line break that the class leaves out.
export const BLANK = "[\\s\\u0085]";

const STATES = new Set(["aq", "g", "l", "s"]);

// One piece, tried in this order at each position; the kinds in the order
// of the pattern's groups.
const KINDS = [
  "state",
  "sym",
  "letters",
  "digits",
  "sub",
  "sup",
  "sign",
  "open",
  "close",
  "dot",
  "caret",
  "bond",
  "blank",
];
const LEX = new RegExp(
  "(\\((?:aq|g|l|s)\\))|([A-Z][a-z]?)|([a-z]+)|([0-9]+)|([₀-₉]+)|([⁰¹²³⁴-⁹]+)" +
    "|([⁺⁻+−–-])|([([])|([)\\]])|([·•∙⋅*.])|(\\^)|([=≡#])|(" +
    BLANK +
    "+)|[^]",
  "y",
);

// The pieces of a text, in order: { t, v, at, end, raised } with t one of
// sym, letters, digits (v ASCII), sub (v ASCII), sup (v ASCII), sign (v "+"
// or "-"; `raised` true for ⁺ and ⁻), open, close, dot, caret, bond (the
// double and triple bonds of a condensed formula: "=", "≡", "#"), blank,
// state (v the state's letters), other.
export function lex(text) {
  const out = [];
  LEX.lastIndex = 0;
  let m;
  while (LEX.lastIndex < text.length && (m = LEX.exec(text))) {
    let g = 1;
    while (g <= KINDS.length && m[g] === undefined) g++;
    const t = g <= KINDS.length ? KINDS[g - 1] : "other";
    const x = m[0];
    let v = x;
    let raised = false;
    if (t === "state") v = x.slice(1, -1);
    else if (t === "sub" || t === "sup") v = asciiDigits(x);
    else if (t === "sign") {
      raised = x === "⁺" || x === "⁻";
      v = x === "+" || x === "⁺" ? "+" : "-";
    }
    out.push({ t, v, at: m.index, end: LEX.lastIndex, raised });
  }
  return out;
}

// The charge that closes a list of pieces (blanks already out), or null:
// { size, sign, notation, start } where `start` is the index of the charge's
// first piece. For a size run into the last count ("SO42-") `splits` lists
// every way to read the digits, as { count, size } with count "" for none,
// the longest count first; `size` and `start` then describe the first.
function chargeAtEnd(ks) {
  const n = ks.length;
  if (n === 0) return null;
  const last = ks[n - 1];
  const at = (i) => ks[i] || {};
  const signOf = (k) => (k.v === "+" ? 1 : -1);
  // In brackets: "(2-)", "(+)", "(-2)".
  if (last.t === "close" && last.v === ")") {
    let i = n - 2;
    const inner = [];
    while (i >= 0 && ks[i].t !== "open") inner.unshift(ks[i--]);
    if (i >= 1 && inner.length >= 1 && inner.length <= 2) {
      const d = inner.find((k) => k.t === "digits");
      const s = inner.filter((k) => k.t === "sign");
      if (s.length === 1 && inner.length === (d ? 2 : 1))
        return { size: d ? Number(d.v) : 1, sign: signOf(s[0]), notation: "bracket", start: i };
    }
  }
  if (last.t !== "sign") {
    // A sign and then its size: "SO4-2", "SO4^-2", "Na⁺¹".
    if ((last.t === "digits" || last.t === "sup") && at(n - 2).t === "sign") {
      const sep = at(n - 3);
      const start = sep.t === "caret" || sep.t === "blank" ? n - 3 : n - 2;
      return {
        size: Number(last.v),
        sign: signOf(at(n - 2)),
        notation: last.t === "sup" ? "superscript" : "after",
        start,
      };
    }
    return null;
  }
  // Signs repeated: "Mg++", "SO4--".
  let i = n - 1;
  while (i > 0 && ks[i - 1].t === "sign" && ks[i - 1].v === last.v) i--;
  if (i < n - 1) return { size: n - i, sign: signOf(last), notation: "repeated", start: i };
  const before = at(n - 2);
  if (before.t === "sup") return { size: Number(before.v), sign: signOf(last), notation: "superscript", start: n - 2 };
  if (before.t === "digits") {
    const sep = at(n - 3);
    if (sep.t === "caret" || sep.t === "blank")
      return { size: Number(before.v), sign: signOf(last), notation: "apart", start: n - 3 };
    // The size run into the count before it: every split, longest count first.
    if (sep.t === "sym" || sep.t === "close") {
      const d = before.v;
      const splits = [];
      for (let k = d.length; k >= 0; k--) {
        const size = d.slice(k);
        if (size.startsWith("0")) continue;
        splits.push({ count: d.slice(0, k), size: size === "" ? 1 : Number(size) });
      }
      return { size: splits[0].size, sign: signOf(last), notation: "joined", start: n - 2, splits, digits: d };
    }
    return null;
  }
  const start = before.t === "caret" || before.t === "blank" ? n - 2 : n - 1;
  return { size: 1, sign: signOf(last), notation: last.raised ? "superscript" : "sign", start };
}

// A formula text read into its parts:
//   text         the text as given
//   pieces       every piece of lex(), markup read as Unicode first
//   coefficient  ASCII digits before the first symbol ("" for none)
//   body         the pieces of the formula proper: symbols, counts (t
//                "count", v ASCII digits, `sub` when written as a
//                subscript), brackets; up to a hydrate dot or the charge
//   hydrate      null, or { count: ASCII digits ("" for none), body } after a dot
//   charge       null, or { size, sign (1 or -1), notation, splits? } (see chargeAtEnd)
//   state        null, or "aq", "g", "l", "s"
//   compact      the body written in ASCII ("Fe2(SO4)3"), then "." and the
//                water part when there is one
//   problems     [{ code, at }]: "symbol" (no element has that symbol),
//                "letters" (small letters that start no symbol), "superscript"
//                (superscript digits used as a count), "bracket" (brackets
//                that do not match), "dots" (more than one hydrate dot),
//                "other" (a character no formula has)
export function readFormula(text) {
  const source = typeof text === "string" ? unicodeOf(text) : "";
  const pieces = lex(source);
  const ks = pieces.filter((k) => k.t !== "blank" || isChargeBlank(pieces, k));
  const problems = [];
  let state = null;
  if (ks.length && ks[ks.length - 1].t === "state" && STATES.has(ks[ks.length - 1].v)) state = ks.pop().v;
  while (ks.length && ks[ks.length - 1].t === "blank") ks.pop();
  const charge = chargeAtEnd(ks);
  let body = charge ? ks.slice(0, charge.start) : ks;
  if (charge && charge.notation === "joined" && charge.splits[0].count !== "") {
    body = body.concat({ ...ks[charge.start], v: charge.splits[0].count });
  }
  let coefficient = "";
  if (body.length && body[0].t === "digits") coefficient = body.shift().v;
  const parts = [[]];
  for (const k of body) {
    if (k.t === "dot") parts.push([]);
    else parts[parts.length - 1].push(k);
  }
  if (parts.length > 2) problems.push({ code: "dots", at: body.filter((k) => k.t === "dot")[1].at });
  const main = counted(parts[0], problems);
  let hydrate = null;
  if (parts.length > 1) {
    const w = parts[1].slice();
    const count = w.length && w[0].t === "digits" ? w.shift().v : "";
    hydrate = { count, body: counted(w, problems) };
  }
  for (const extra of parts.slice(2)) counted(extra, problems);
  const ascii = (list) => list.map((k) => k.v).join("");
  return {
    text,
    pieces,
    coefficient,
    body: main,
    hydrate,
    charge: charge ? withoutStart(charge) : null,
    state,
    compact: ascii(main) + (hydrate ? "." + hydrate.count + ascii(hydrate.body) : ""),
    problems,
  };
}

// A blank is kept only where it may set a charge apart ("SO4 2-").
function isChargeBlank(pieces, k) {
  const i = pieces.indexOf(k);
  const rest = pieces.slice(i + 1).filter((p) => p.t !== "blank");
  return rest.length > 0 && rest.length <= 2 && rest.every((p) => p.t === "digits" || p.t === "sign");
}

function withoutStart(c) {
  const rest = { ...c };
  delete rest.start;
  return rest;
}

// The pieces of one part with its digits made counts, and its problems noted.
function counted(list, problems) {
  const out = [];
  const depth = [];
  for (const k of list) {
    const prev = out.length ? out[out.length - 1].t : "start";
    if (k.t === "digits" || k.t === "sub") {
      if (prev === "sym" || prev === "close") out.push({ ...k, t: "count", sub: k.t === "sub" });
      else {
        problems.push({ code: "other", at: k.at });
        out.push({ ...k, t: "count", sub: k.t === "sub", stray: true });
      }
      continue;
    }
    if (k.t === "sup") problems.push({ code: "superscript", at: k.at });
    else if (k.t === "sym" && !EL.has(k.v)) problems.push({ code: "symbol", at: k.at });
    else if (k.t === "letters") problems.push({ code: "letters", at: k.at });
    else if (k.t === "open") depth.push(k.v);
    else if (k.t === "close") {
      const want = depth.pop();
      if (want === undefined || (want === "(") !== (k.v === ")")) problems.push({ code: "bracket", at: k.at });
    } else if (k.t !== "sym") problems.push({ code: "other", at: k.at });
    out.push(k);
  }
  if (depth.length) problems.push({ code: "bracket", at: list.length ? list[list.length - 1].end : 0 });
  return out;
}

// Element symbols of a reading's body, in order, with repeats.
export function symbolsOf(reading) {
  return reading.body.filter((k) => k.t === "sym").map((k) => k.v);
}

// ---- other readings of what was typed, for the corrections of slips ----

// Readings of a run of letters as element symbols whatever their case, at
// most 16, built from the end so that each tail is read once.
export function symbolReadings(letters) {
  const n = letters.length;
  const upper = letters.toUpperCase();
  const lower = letters.toLowerCase();
  const tails = new Array(n + 1);
  tails[n] = [""];
  for (let i = n - 1; i >= 0; i--) {
    const res = [];
    const one = upper[i];
    if (EL.has(one)) for (const r of tails[i + 1]) res.push(one + r);
    if (i + 1 < n) {
      const two = one + lower[i + 1];
      if (EL.has(two)) for (const r of tails[i + 2]) res.push(two + r);
    }
    tails[i] = res.length > 16 ? res.slice(0, 16) : res;
  }
  return tails[0];
}

const isLetter = (c) => (c >= 65 && c <= 90) || (c >= 97 && c <= 122);

// Every way of reading the letters of a text as element symbols whatever
// their case (at most 64), built run by run of letters.
export function caseReadings(t) {
  let out = [""];
  for (let i = 0; i < t.length; ) {
    let j = i;
    const letters = isLetter(t.charCodeAt(i));
    while (j < t.length && isLetter(t.charCodeAt(j)) === letters) j++;
    const piece = t.slice(i, j);
    i = j;
    if (!letters) {
      for (let k = 0; k < out.length; k++) out[k] += piece;
      continue;
    }
    const reads = symbolReadings(piece);
    const next = [];
    for (const o of out) for (const r of reads) if (next.length < 64) next.push(o + r);
    out = next;
  }
  return out;
}

// The element symbols of t that a correction must keep, in order: every
// symbol typed valid and correctly cased, unless it stands in one run of
// letters with a letter that belongs to no valid symbol (the C of "NaCL",
// the N of "NACL"), where the capitals themselves are in doubt.
export function keptSymbols(t) {
  const kept = [];
  for (let i = 0; i < t.length; ) {
    if (!isLetter(t.charCodeAt(i))) {
      i++;
      continue;
    }
    // One run of letters read as tokens: a capital with the small letter
    // after it, or one letter.
    const tokens = [];
    while (i < t.length && isLetter(t.charCodeAt(i))) {
      const capital = t.charCodeAt(i) <= 90;
      const next = t.charCodeAt(i + 1);
      const two = capital && next >= 97 && next <= 122;
      tokens.push(t.slice(i, two ? i + 2 : i + 1));
      i += two ? 2 : 1;
    }
    const good = tokens.map((x) => x.charCodeAt(0) <= 90 && EL.has(x));
    for (let k = 0; k < tokens.length; k++)
      if (good[k] && good[k - 1] !== false && good[k + 1] !== false) kept.push(tokens[k]);
  }
  return kept;
}

// Whether a correction c of t keeps every symbol that keptSymbols finds in t
// (`kept`, when the caller has them already).
export function keepsSymbols(t, c, kept = keptSymbols(t)) {
  if (kept.length === 0) return true;
  const have = new Set(c.match(/[A-Z][a-z]?/g) || []);
  return kept.every((x) => have.has(x));
}

// The text with the zeros at the positions `at` read as the letter O, in
// every combination but none (the caller decides which zeros may be O).
export function zerosAsO(t, at) {
  const out = [];
  for (let mask = 1; mask < 1 << at.length; mask++) {
    const chars = [...t];
    at.forEach((i, k) => {
      if (mask & (1 << k)) chars[i] = "O";
    });
    out.push(chars.join(""));
  }
  return out;
}
