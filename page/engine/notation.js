// Formula notation and ion arithmetic: writing formulas for display, ions with
// their charges, units of an ion, the criss-cross formula of a salt, the acid
// of an anion and cations of variable-charge metals that the ion table lacks.
// All pure; every result is a fresh value.

import { EL, FIXED } from "../data/derived.js";
import { ACIDROOT, ACIDF, ROM, QOK, COMMONQ, PRE, IDE, shortPrefix } from "../data/vocabulary.js";
import { subscriptDigits, superscriptDigits, BLANK } from "./formula-reader.js";

// The Unicode subscript digits; a character's position is its digit value
// (the formula reader's own table).
export { SUBD } from "./formula-reader.js";

// White space in typed text, runs of it and at the ends (a blank as the
// formula reader reads one: BLANK). Used with replace only (the patterns are
// global).
export const WS_RUN = new RegExp(`${BLANK}+`, "g");
export const WS_ENDS = new RegExp(`^${BLANK}+|${BLANK}+$`, "g");

// Typed text trimmed, with one blank for every run of white space inside.
export function singleSpaced(s) {
  return s.replace(WS_ENDS, "").replace(WS_RUN, " ");
}

// Two element symbols, each with an optional count, and nothing else.
export const TWO_ELEMENTS = /^([A-Z][a-z]?)(\d*)([A-Z][a-z]?)(\d*)$/;

// Display formula: each run of ASCII digits as a subscript, except the water
// count straight after the hydrate dot.
export function fHTML(f) {
  let out = "";
  let from = 0;
  for (let i = 0; i < f.length; i++) {
    if (f.charCodeAt(i) < 48 || f.charCodeAt(i) > 57) continue;
    let j = i + 1;
    while (j < f.length && f.charCodeAt(j) >= 48 && f.charCodeAt(j) <= 57) j++;
    if (f[i - 1] !== "·") out += f.slice(from, i) + "<sub>" + f.slice(i, j) + "</sub>";
    else out += f.slice(from, j);
    from = j;
    i = j - 1;
  }
  return from === 0 ? f : out + f.slice(from);
}

// Charge as a superscript: magnitude unless 1, then + or the minus sign.
export function chgHTML(q) {
  const m = Math.abs(q);
  return "<sup>" + (m === 1 ? "" : m) + (q > 0 ? "+" : "−") + "</sup>";
}

export function ionHTML(ion) {
  return fHTML(ion.f) + chgHTML(ion.q);
}

// The same as plain Unicode text: subscript digits for counts (not the water
// count after a hydrate dot), superscript charges.
export function formulaText(f) {
  return f.replace(/[0-9]+/g, (d, at, s) => (s[at - 1] === "·" ? d : subscriptDigits(d)));
}

export function chargeText(q) {
  const m = Math.abs(q);
  return (m === 1 ? "" : superscriptDigits(m)) + (q > 0 ? "⁺" : "⁻");
}

export function ionText(ion) {
  return formulaText(ion.f) + chargeText(ion.q);
}

// A name with the Roman numerals in its brackets in capitals, as the tables
// write them: "iron(iii) oxide" → "iron(III) oxide".
export function upperNumerals(name) {
  return name.replace(/\(([ivx]+)\)/g, (m, r) => `(${r.toUpperCase()})`);
}

// The Greek prefix for c2 atoms of the second element of a prefixed name
// whose -ide word is `root`. Before "oxide" the US textbook form drops the
// prefix's final a or o (pentoxide, monoxide); the 2005 IUPAC form
// (form "2005") keeps it (pentaoxide) but for monoxide, which those rules
// allow and this tool writes in both.
export function secondPrefix(c2, root, form = "us") {
  return root === "oxide" && (form !== "2005" || c2 === 1) ? shortPrefix(PRE[c2]) : PRE[c2];
}

// The Greek-prefix name of a compound of c1 atoms of sym1 and c2 of sym2
// ("dinitrogen pentoxide"): the first element takes its prefix unless it has
// one atom, the second always takes one (see secondPrefix for `form`).
export function prefixName(sym1, c1, sym2, c2, form = "us") {
  const root = IDE.get(sym2);
  return `${c1 > 1 ? PRE[c1] : ""}${EL.get(sym1).n.toLowerCase()} ${secondPrefix(c2, root, form)}${root}`;
}

// Read back: the Greek prefix and rest of a word where the rest is a name
// that `known` accepts, as [count, rest]; mono- and the short forms before
// "oxide" too (dioxide, pentoxide).
export function splitPrefix(word, known) {
  for (let k = 10; k >= 1; k--) {
    for (const p of new Set([PRE[k], shortPrefix(PRE[k])])) {
      if (!word.startsWith(p)) continue;
      const rest = word.slice(p.length);
      if ((p === PRE[k] || rest === "oxide") && known(rest)) return [k, rest];
    }
  }
  return null;
}

// Text written as markup, for an element's content or a quoted attribute value.
export const escapeHTML = (text) =>
  String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// A sentence or name with its first letter in capitals.
export function capital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// A name without its trailing " ion".
export function bare(name) {
  return name.endsWith(" ion") ? name.slice(0, -4) : name;
}

// The greatest common divisor of two numbers, or of two BigInts.
export function gcd(a, b) {
  return b === 0 || b === 0n ? a : gcd(b, a % b);
}

// Formula text of n units of an ion. The mercury(I) unit and ions with their
// own parentheses are never split or re-bracketed with parentheses.
export function unit(ion, n) {
  const count = n > 1 ? String(n) : "";
  if (ion.f === "Hg2") return n > 1 ? "(Hg2)" + count : "Hg2";
  if (ion.f.includes("(")) return "[" + ion.f + "]" + count;
  if (n === 1) return ion.f;
  if (ion.k === "poly") return "(" + ion.f + ")" + count;
  return ion.f + count;
}

// The neutral compound of a cation and an anion: criss-cross, then reduce.
export function ionicFormula(cat, an) {
  const qc = Math.abs(cat.q);
  const qa = Math.abs(an.q);
  const g = gcd(qc, qa);
  const nc = qa / g;
  const na = qc / g;
  return { f: unit(cat, nc) + unit(an, na), nc, na };
}

// The anion with one H for each negative charge: H, the charge's size when
// above 1, the anion's formula (HCl, H2SO4, H3N).
export function withHydrogen(an) {
  const k = Math.abs(an.q);
  return "H" + (k > 1 ? k : "") + an.f;
}

// The acid an anion forms with hydrogen ions, or null when it has none.
export function acidOf(an) {
  const key = bare(an.n);
  const stem = ACIDROOT.get(key);
  if (stem === undefined) return null;
  const f = ACIDF.has(key) ? ACIDF.get(key) : withHydrogen(an);
  return { f, name: stem + " acid" };
}

// A cation of a variable-charge metal with charge q, or null when the symbol
// is no such metal or the charge is not one it may take.
export function genCat(sym, q) {
  const el = EL.get(sym);
  if (!el || el.m !== "Metal" || FIXED.has(sym)) return null;
  if (!(q >= 1 && q <= 8)) return null;
  if (!(QOK.get(sym) || [2, 3]).includes(q)) return null;
  const common = COMMONQ.get(sym);
  return {
    f: sym,
    q,
    n: el.n.toLowerCase() + "(" + ROM[q] + ") ion",
    k: "tm",
    gen: !(common && common.includes(q)),
  };
}
