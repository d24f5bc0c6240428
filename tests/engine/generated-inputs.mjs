// Generated inputs for both converters (fast-check arbitraries): arbitrary
// Unicode text, blank text of every kind, and mutations of correctly written
// formulas and names (typically the ones bench/corpus.mjs builds from the
// tables). The engine's robustness run and the page's equivalence check draw
// from the same generators.

import fc from "fast-check";

// White space of every kind that the page's text handling counts as such.
export const BLANKS = [
  "\t",
  "\n",
  "\v",
  "\f",
  "\r",
  " ",
  "\u00a0",
  "\u1680",
  ..."\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a",
  "\u2028",
  "\u2029",
  "\u202f",
  "\u205f",
  "\u3000",
  "\ufeff",
];
const DOTS = ["·", "•", "∙", "*", ".", "⋅"];
const SIGNS = ["+", "-", "−", "⁺", "⁻", "^", "²⁺", "³⁻", "2-"];
export const MARKUP = [
  "<",
  ">",
  "&",
  '"',
  "'",
  "<b>",
  "</sub>",
  "<i>x</i>",
  "&lt;",
  "&amp;",
  "<script>",
  "<img src=x onerror=alert(1)>",
  '<sub onclick="x">',
  "<sup>2</sup>",
  "<!--",
  "]]>",
];
const BRACKETS = ["(", ")", "[", "]", "{", "}", "(II)", "(iii)", "(IX)", "(ii,iii)", "( I )", "()"];
const HYDRATES = [
  ".5H2O",
  "·H₂O",
  "*10H2O",
  ".0H2O",
  ".12H2O",
  " • 5 H2O",
  " pentahydrate",
  " monohydrate",
  " hydrate",
];
const BRITISH = [
  ["aluminum", "aluminium"],
  ["cesium", "caesium"],
  ["sulf", "sulph"],
  ["Al", "Alu"],
];
// Names that a look-up in a plain object would find on its prototype.
const PROTO = ["constructor", "__proto__", "toString", "valueOf", "hasOwnProperty", "prototype"];
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

const oneChar = fc.oneof(
  { weight: 4, arbitrary: fc.fullUnicode() },
  { weight: 3, arbitrary: fc.constantFrom(..."ABCFHIKLMNOPSZabcdeghilmnorstuxy0123456789()[]{}.,;+-^*/\\ ") },
  { weight: 2, arbitrary: fc.constantFrom(...BLANKS) },
  { weight: 1, arbitrary: fc.integer({ min: 0x300, max: 0x36f }).map((c) => String.fromCharCode(c)) },
  { weight: 1, arbitrary: fc.integer({ min: 0xd800, max: 0xdfff }).map((c) => String.fromCharCode(c)) },
  { weight: 1, arbitrary: fc.constantFrom(...SUB, ...SUP, ...DOTS, "⁺", "⁻", "−", "\u0085", "\u200b", "\u180e") },
  { weight: 1, arbitrary: fc.constantFrom(...MARKUP) },
);
export const arbitraryText = fc.array(oneChar, { maxLength: 24 }).map((a) => a.join(""));
export const blankText = fc.array(fc.constantFrom(...BLANKS), { minLength: 1, maxLength: 8 }).map((a) => a.join(""));

// One mutation: an operation, a position, a choice and a character, all
// plain numbers and text so that fast-check shrinks them towards the simplest.
const mutation = fc.record({
  op: fc.integer({ min: 0, max: 14 }),
  pos: fc.nat(64),
  pick: fc.nat(64),
  ch: oneChar,
});

function applyMutation(s, { op, pos, pick, ch }) {
  const p = pos % (s.length + 1);
  const ins = (t) => s.slice(0, p) + t + s.slice(p);
  const from = (list) => list[pick % list.length];
  switch (op) {
    case 0:
      return ins(from(BLANKS));
    case 1: {
      if (pick % 3 === 0) return s.toUpperCase();
      if (pick % 3 === 1) return s.toLowerCase();
      const c = s.charAt(p);
      const f = c === c.toUpperCase() ? c.toLowerCase() : c.toUpperCase();
      return s.slice(0, p) + f + s.slice(p + 1);
    }
    case 2:
      return ins(from(BRACKETS));
    case 3:
      return pick % 2 ? ins(from(DOTS)) : s.replace(/\./g, from(DOTS));
    case 4:
      return ins(String(pick % 10));
    case 5:
      return pick % 2 ? s.replace(/[0-9]/g, (d) => SUB[d]) : ins(SUP[pick % 10]);
    case 6:
      return pick % 2 ? s + from(SIGNS) : ins(from(SIGNS));
    case 7: {
      const [us, uk] = from(BRITISH);
      return pick % 4 === 3 ? s.split(us).join(uk).toUpperCase() : s.split(us).join(uk);
    }
    case 8:
      return ins(from(MARKUP));
    case 9:
      return s.slice(0, p) + s.slice(p + 1);
    case 10:
      return s.slice(0, p) + s.charAt(p) + s.slice(p);
    case 11:
      return s.slice(0, p) + s.charAt(p + 1) + s.charAt(p) + s.slice(p + 2);
    case 12:
      return s + from(HYDRATES);
    case 13: {
      const words = s.split(" ");
      words[pos % words.length] = from(PROTO);
      return words.join(" ");
    }
    default:
      return ins(ch);
  }
}

export const mutated = (bases) =>
  fc
    .tuple(fc.constantFrom(...bases), fc.array(mutation, { minLength: 1, maxLength: 4 }))
    .map(([b, ms]) => ms.reduce(applyMutation, b));
