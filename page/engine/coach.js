// The mistake coach: reads what a student typed into one side of the
// converter and, when it recognises a typical mistake, names it in one
// sentence and, where the intended input is unambiguous, offers the
// corrected input. Pure: nothing is kept between calls.
//
// coach(side, text, answer?): side is "formula" or "name"; answer, when
// given, is what the engine already answered for text on that side
// (formulaToName or nameToFormula), so the coach need not convert it again.
// Returns nothing when there is nothing to say, or { hint, suggest?, other? }: `hint` one plain-text
// sentence; `suggest` the corrected input, which converts on the same side,
// or with `other: true` a value for the other side's input.
//
// Each side is an ordered list of named readings, walked by one loop; the
// first reading that recognises the text answers. A reading gives a hint and
// the candidate corrections it sees; a candidate is offered only when it
// really converts and is the only one that does. Hints are plain text: they
// quote typed text only after it has matched a pattern of letters, digits
// and brackets, and the page inserts them as text.

import { IONS } from "../data/ions.js";
import { EL, ELN, CATS, ANS, FIXED, POLYF } from "../data/derived.js";
import { PRE, shortPrefix, IDE, NONMET, QOK, ROM } from "../data/vocabulary.js";
import { COMMON_NAMES, COMMON_OUTSIDE, EXAM_WORDS, ION_SPELLINGS, OUTSIDE_ANIONS } from "../data/mistakes.js";
import { SUBD, WS_RUN, WS_ENDS, bare, ionicFormula, acidOf } from "./notation.js";
import { formulaToName } from "./formula-to-name.js";
import { nameToFormula, foldTypedName as foldName } from "./name-to-formula.js";

const SUPD = "⁰¹²³⁴⁵⁶⁷⁸⁹";
const CHARGE_SIGN = /[⁺⁻+−^]/;
const METAL = "Metal";

// Whether a text converts on a side. The answers are remembered during one
// call of coach only, since its readings try many of the same candidates.
let seen = new Map();
function converts(side, text) {
  const key = side + "\u0000" + text;
  let ok = seen.get(key);
  if (ok === undefined) {
    const r = side === "formula" ? formulaToName(text) : nameToFormula(text);
    ok = r != null && r.err === undefined;
    seen.set(key, ok);
  }
  return ok;
}

// What the other side's coach makes of a text that a reading takes to belong
// in the other box. The other side is asked without asking back: a text such
// as "Ab(iii)" reads as a name to the formula side and as a formula to the
// name side.
let crossing = false;
function otherSide(coachIt, text) {
  if (crossing) return null;
  crossing = true;
  try {
    return coachIt(text);
  } finally {
    crossing = false;
  }
}

// The one candidate that converts, or nothing when none or several do.
function only(side, cands, typed) {
  const good = [...new Set(cands)].filter((c) => c !== typed && converts(side, c));
  return good.length === 1 ? good[0] : undefined;
}

// Typed formula text without blanks, subscript digits made ASCII.
function compactFormula(text) {
  return text.replace(WS_RUN, "").replace(/[₀-₉]/g, (d) => String(SUBD.indexOf(d)));
}

// ---- formula side: fixers that turn a formula into candidate corrections ----

// Every way of reading the letters with element symbols whatever their case.
function caseCandidates(t) {
  if (t.length > 24) return [];
  let out = [""];
  for (const piece of t.split(/([A-Za-z]+)/)) {
    if (!/^[A-Za-z]+$/.test(piece)) {
      out = out.map((o) => o + piece);
      continue;
    }
    const reads = symbolReadings(piece);
    const next = [];
    for (const o of out) for (const r of reads) if (next.length < 64) next.push(o + r);
    out = next;
  }
  return out;
}

// Readings of a run of letters as element symbols, at most 16, built from
// the end so that each tail is read once.
function symbolReadings(letters) {
  const tails = new Array(letters.length + 1);
  tails[letters.length] = [""];
  for (let i = letters.length - 1; i >= 0; i--) {
    const res = [];
    const one = letters[i].toUpperCase();
    if (EL.has(one)) for (const r of tails[i + 1]) res.push(one + r);
    const two = i + 1 < letters.length ? one + letters[i + 1].toLowerCase() : "";
    if (two && EL.has(two)) for (const r of tails[i + 2]) res.push(two + r);
    tails[i] = res.slice(0, 16);
  }
  return tails[0];
}

// The digit 0 read as the letter O, in every combination of the zeros typed.
function zeroCandidates(t) {
  const at = [];
  for (let i = 0; i < t.length; i++) if (t[i] === "0" && i > 0 && /[A-Za-z0-9)]/.test(t[i - 1])) at.push(i);
  if (at.length === 0 || at.length > 4) return [];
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

// A polyatomic ion taken more than once, written without its brackets.
const POLY_ANIONS = ANS.filter((a) => a.k === "poly" && /[A-Z].*[A-Z]|\d/.test(a.f) && !a.f.includes("("));
function bracketCandidates(t) {
  const out = [];
  const nh4 = /^NH4(\d+)(.+)$/.exec(t);
  if (nh4) out.push(`(NH4)${nh4[1]}${nh4[2]}`);
  const m = /^(\(NH4\)\d*|NH4(?=[A-Z])|[A-Z][a-z]?\d*)(.+)$/.exec(t);
  if (m) {
    for (const an of POLY_ANIONS) {
      if (!m[2].startsWith(an.f)) continue;
      const count = m[2].slice(an.f.length);
      if (/^\d+$/.test(count) && count !== "1") out.push(`${m[1]}(${an.f})${count}`);
    }
  }
  return out;
}

// Ion formulas as other textbooks write them.
function notationCandidates(t) {
  const out = [];
  for (const [from, to] of ION_SPELLINGS) if (t.includes(from)) out.push(t.split(from).join(to));
  return out;
}

// Ammonia's formula where the ammonium ion belongs: NH3Cl for NH4Cl.
function ammoniumCandidates(t) {
  return /^\(?NH3/.test(t) ? [t.replace("NH3", "NH4")] : [];
}

// A character typed twice or two neighbours swapped.
function slipCandidates(t) {
  const out = [];
  for (let i = 0; i + 1 < t.length; i++) {
    if (t[i] === t[i + 1]) out.push(t.slice(0, i) + t.slice(i + 1));
    else out.push(t.slice(0, i) + t[i + 1] + t[i] + t.slice(i + 2));
  }
  return out;
}

const FIXERS = [
  ["zero", zeroCandidates, "The digit 0 stands where the letter O belongs: oxygen is the capital letter O."],
  [
    "case",
    caseCandidates,
    "Check the capital letters: every element symbol starts with a capital, and a second letter is small (Na, Cl, Co).",
  ],
  [
    "brackets",
    bracketCandidates,
    "A polyatomic ion taken more than once goes in brackets, with its count after the bracket, e.g. Ca(OH)2.",
  ],
  ["ammonium", ammoniumCandidates, "The ammonium ion is NH4 (NH₄⁺); NH3 is ammonia, a neutral molecule."],
  ["notation", notationCandidates, null],
  ["slip", slipCandidates, "Check for a character typed twice or two characters swapped."],
];

// The one correction that one fixer makes of t, as { fixer, suggest }; or
// else the one that one fixer after another makes, as { suggest }. Each
// fixer's candidates are made once and serve both rounds.
function repair(t) {
  const firsts = FIXERS.map(([, fix]) => fix(t));
  for (const [i, cands] of firsts.entries()) {
    const s = only("formula", cands, t);
    if (s) return { fixer: FIXERS[i], suggest: s };
  }
  for (const [i, cands] of firsts.entries()) {
    const pairs = [];
    for (const c of cands) {
      for (const [j, [, second]] of FIXERS.entries()) if (j !== i && pairs.length < 64) pairs.push(...second(c));
    }
    const s = only("formula", pairs, t);
    if (s) return { suggest: s };
  }
  return undefined;
}

// A reading that tidies the text: its hint, and the tidy text when that
// converts, or else what the other readings make of the tidy text (a state
// symbol and a full stop, a coefficient and small letters).
function tidy(hint, fixed) {
  if (converts("formula", fixed)) return { hint, suggest: fixed };
  const further = fixed.length > 0 ? coachFormula(fixed) : null;
  const suggest = further && !further.other ? further.suggest : undefined;
  return suggest ? { hint, suggest } : { hint };
}

function ionNameOf(f) {
  const names = IONS.filter((i) => i.f === f).map((i) => bare(i.n));
  return [...new Set(names)].join(" or ");
}

// Charges a metal may take in this tool.
function chargesOf(sym) {
  if (sym === "NH4") return [1];
  const el = EL.get(sym);
  if (!el || el.m !== METAL) return [];
  const qs = new Set(CATS.filter((c) => c.f === sym).map((c) => c.q));
  if (!FIXED.has(sym)) for (const q of QOK.get(sym) || [2, 3]) qs.add(q);
  return [...qs];
}

const ORGANIC_ELEMENTS = new Set(["C", "H", "O", "N", "S", "P", "F", "Cl", "Br", "I"]);
function looksOrganic(t) {
  const syms = t.match(/[A-Z][a-z]?/g);
  if (!syms || t.replace(/[A-Za-z0-9()]/g, "") !== "") return false;
  return syms.includes("C") && syms.includes("H") && syms.every((s) => ORGANIC_ELEMENTS.has(s));
}

const NAME_IN_FORMULA_BOX = "This looks like a name: names go in the name box, formulas in the formula box.";
const FORMULA_IN_NAME_BOX = "This looks like a formula: formulas go in the formula box, names in the name box.";

const FORMULA_READINGS = [
  [
    "superscript counts",
    (text, t) => {
      if (!/[⁰¹²³⁴-⁹]/.test(text) || CHARGE_SIGN.test(text)) return null;
      const fixed = t.replace(/[⁰¹²³⁴-⁹]/g, (d) => String(SUPD.indexOf(d)));
      return tidy("Counts are written as ordinary digits or subscripts, never as superscripts.", fixed);
    },
  ],
  [
    "equation coefficient",
    (text, t) => {
      const m = /^(\d+)([A-Za-z(\[].*)$/.exec(t);
      if (!m) return null;
      return tidy(
        `The ${m[1]} in front is a coefficient from an equation, not part of the formula: a formula starts with an element symbol.`,
        m[2],
      );
    },
  ],
  [
    "state symbol",
    (text, t) => {
      const m = /^(.+?)\((s|l|g|aq)\)$/i.exec(t);
      if (!m) return null;
      return tidy(`(${m[2]}) is a state symbol, not part of the formula: leave it out.`, m[1]);
    },
  ],
  [
    "trailing punctuation",
    (text, t) => {
      const m = /^(.+?)[.,;:!?]+$/.exec(t);
      if (!m) return null;
      return tidy("Leave out the punctuation mark at the end of the formula.", m[1]);
    },
  ],
  [
    "hydrate dot",
    (text) => {
      const m = /^(.+?)[\s\u0085]*(?:[⋅,;×xX]|[\s\u0085]+)[\s\u0085]*(\d*[\s\u0085]*[Hh]2[Oo0])[\s\u0085]*$/.exec(
        text.replace(/[₀-₉]/g, (d) => String(SUBD.indexOf(d))),
      );
      if (!m) return null;
      return tidy(
        "Write the hydrate dot as · (a middle dot) or as a full stop, e.g. CuSO4·5H2O.",
        `${compactFormula(m[1])}·${compactFormula(m[2])}`,
      );
    },
  ],
  [
    "element name",
    (text) => {
      const el = ELN.get(foldName(text));
      if (!el) return null;
      return {
        hint: `${el.n} is an element (symbol ${el.s}), not a compound; type the formula of a compound, e.g. NaCl.`,
      };
    },
  ],
  [
    "Roman numeral in a formula",
    (text, t) => {
      const m = /^([A-Z][a-z]?)\(([IVX]+|[ivx]+)\)(.*)$/.exec(t);
      if (!m || !EL.has(m[1]) || EL.get(m[1]).m !== METAL) return null;
      const hint =
        "Roman numerals go in names (and only for metals with more than one charge), not in formulas: a formula shows the charges through its counts, e.g. FeCl3 for iron(III) chloride.";
      // The typed formula without the numeral, when the engine names it with
      // that numeral (or the metal has that one charge only). When it names it
      // with another numeral, numeral and counts disagree: no guess. When it
      // does not convert, the formula the numeral's charge gives with the anion
      // typed after it (its count or brackets aside).
      const q = ROM.indexOf(m[2].toUpperCase());
      const cat = CATS.find((c) => c.f === m[1] && c.q === q);
      const plain = m[1] + m[3];
      const r = formulaToName(plain);
      let s;
      if (r && r.err === undefined) {
        if (FIXED.has(m[1]) ? cat : r.name.includes(`(${ROM[q]})`)) s = plain;
      } else if (cat) {
        const anion = m[3].replace(/^\((.+)\)\d*$|^(.+?)\d*$/, "$1$2");
        const built = ANS.filter((a) => a.f === m[3] || a.f === anion).map((a) => ionicFormula(cat, a).f);
        s = only("formula", built, t);
      }
      return s ? { hint, suggest: s } : { hint };
    },
  ],
  [
    "name in the formula box",
    (text) => {
      if (!/^[A-Za-z( )'\s-]*[a-z]{3}[A-Za-z( )'\s-]*$/.test(text) || !/[a-z]{3}/.test(text)) return null;
      const name = text.replace(WS_ENDS, "").replace(WS_RUN, " ");
      if (converts("name", name)) return { hint: NAME_IN_FORMULA_BOX, suggest: name, other: true };
      const help = otherSide(coachName, name);
      if (help && help.suggest && !help.other) {
        return { hint: NAME_IN_FORMULA_BOX, suggest: help.suggest, other: true };
      }
      return null;
    },
  ],
  [
    "ion alone",
    (text, t) => {
      if (!POLYF.has(t) || t === "O2") return null;
      const an = ANS.find((a) => a.f === t);
      const cat = CATS.find((c) => c.f === t);
      const hint = `${t} is the formula of the ${ionNameOf(t)} ion: an ion alone is not a neutral compound`;
      if (!an && !cat) return { hint: `${hint}.` };
      const example = an
        ? ionicFormula(
            CATS.find((c) => c.f === "Na"),
            an,
          ).f
        : ionicFormula(
            cat,
            ANS.find((a) => a.f === "Cl"),
          ).f;
      return { hint: `${hint}; a compound adds its partner ion, e.g. ${example}.` };
    },
  ],
  [
    "fixable slip",
    (text, t) => {
      const r = repair(t);
      if (!r) return null;
      if (!r.fixer)
        return {
          hint: "Check the capital letters, the letter O and the brackets of polyatomic ions.",
          suggest: r.suggest,
        };
      const hint = r.fixer[2];
      if (hint) return { hint, suggest: r.suggest };
      const [from, to, ion] = ION_SPELLINGS.find(([f]) => t.includes(f));
      return { hint: `This tool writes the ${ion} ion as ${to}, not ${from}.`, suggest: r.suggest };
    },
  ],
  [
    "charges do not balance",
    (text, t) => {
      const m = /^([A-Z][a-z]?)(\d*)(?:\(([^()]+)\)(\d*)|([A-Z][a-z]?|[A-Z][A-Za-z0-9]*?)(\d*))$/.exec(t);
      if (!m || !FIXED.has(m[1])) return null;
      const cat = CATS.find((c) => c.f === m[1]);
      const cands = ANS.filter((a) => a.f === (m[3] || m[5])).map((a) => ionicFormula(cat, a).f);
      const s = only("formula", cands, t);
      return s
        ? {
            hint: `The charges do not balance: ${EL.get(m[1]).n.toLowerCase()} forms only one ion, so the counts follow from the charges.`,
            suggest: s,
          }
        : null;
    },
  ],
  [
    "ambiguous capitals",
    (text, t) => {
      const good = [...new Set(caseCandidates(t))].filter((c) => c !== t && converts("formula", c));
      if (good.length < 2) return null;
      return {
        hint: `Check the capital letters: these letters can be read as more than one formula (${good.slice(0, 3).join(", ")}).`,
      };
    },
  ],
  [
    "double salt",
    (text, t) => {
      const m = /^(NH4|\(NH4\)\d*|[A-Z][a-z]?\d*)(NH4|[A-Z][a-z]?\d*)(?:\(([^()]+)\)(\d+)|([A-Z][A-Za-z0-9]*))$/.exec(
        t,
      );
      if (!m) return null;
      const [c1, n1] = cationPart(m[1]);
      const [c2, n2] = cationPart(m[2]);
      const anf = m[3] || m[5];
      const na = m[4] ? Number(m[4]) : 1;
      if (c1 === c2) return null;
      for (const an of ANS.filter((a) => a.f === anf)) {
        for (const q1 of chargesOf(c1)) {
          for (const q2 of chargesOf(c2)) {
            if (n1 * q1 + n2 * q2 === -an.q * na) {
              return {
                hint: "This formula has two different cations (a double salt, such as an alum): the charges balance, but this tool names compounds of one cation and one anion only.",
              };
            }
          }
        }
      }
      return null;
    },
  ],
  [
    "anion outside the tables",
    (text, t) => {
      const m = /^([A-Z][a-z]?)(\d*)([A-Z][a-z]?)(\d*)$/.exec(t);
      if (!m || !OUTSIDE_ANIONS.has(m[3])) return null;
      const [qa, anName] = OUTSIDE_ANIONS.get(m[3]);
      const nc = m[2] ? Number(m[2]) : 1;
      const na = m[4] ? Number(m[4]) : 1;
      if (!chargesOf(m[1]).some((q) => q * nc === -qa * na)) return null;
      return {
        hint: `The charges balance, but this tool's ion table has no ${anName} ion, so the tool does not cover this compound.`,
      };
    },
  ],
  [
    "organic",
    (text, t, r) => {
      if (!looksOrganic(t) || (r && (r.type === "acid" || r.type === "common"))) return null;
      const tail = r && r.err === undefined ? " The name shown follows the rules for two nonmetals only." : "";
      return {
        hint: `This looks like an organic compound (carbon with hydrogen): organic compounds have naming rules of their own, which this tool does not cover.${tail}`,
      };
    },
  ],
];

// The readings that may speak although the formula converts.
const ON_SUCCESS = new Set(["ion alone", "organic"]);

function cationPart(s) {
  const m = /^\(?(NH4|[A-Z][a-z]?)\)?(\d*)$/.exec(s);
  return [m[1], m[2] ? Number(m[2]) : 1];
}

function coachFormula(text, answer) {
  const r = answer === undefined ? formulaToName(text) : answer;
  if (r == null) return null;
  const ok = r.err === undefined;
  const t = compactFormula(text);
  if (ok && !looksOrganic(t) && !POLYF.has(t)) return null;
  if (CHARGE_SIGN.test(text)) return null;
  for (const [name, read] of FORMULA_READINGS) {
    if (ok && !ON_SUCCESS.has(name)) continue;
    const got = read(text, t, r);
    if (got) return got;
  }
  return null;
}

// ---- name side ----

const ROMAN = "(viii|vii|vi|iv|v|iii|ii|i)";
const ARABIC = "(\\+?[1-8]\\+?)";
const ION_NAMES = new Map([...ANS, ...CATS].map((i) => [bare(i.n).toLowerCase(), i]));
const ANION_NAMES = new Map(ANS.map((a) => [bare(a.n).toLowerCase(), a]));

// Greek prefix and rest of a word where the rest is a name that `known`
// accepts: [count, rest]; mono- and the short forms before "oxide" too.
function splitPrefix(word, known) {
  for (let k = 10; k >= 1; k--) {
    for (const p of new Set([PRE[k], shortPrefix(PRE[k])])) {
      if (!word.startsWith(p)) continue;
      const rest = word.slice(p.length);
      if ((p === PRE[k] || rest === "oxide") && known(rest)) return [k, rest];
    }
  }
  return null;
}

// The prefixed name of a two-nonmetal compound with these counts.
function prefixedName(el1, c1, root, c2) {
  const first = (c1 > 1 ? PRE[c1] : "") + el1.n.toLowerCase();
  const p = root === "oxide" ? shortPrefix(PRE[c2]) : PRE[c2];
  return `${first} ${p}${root}`;
}

function ideCharge(sym) {
  const an = ANS.find((a) => a.k === "mono" && a.f === sym);
  if (an) return an.q;
  return OUTSIDE_ANIONS.has(sym) ? OUTSIDE_ANIONS.get(sym)[0] : undefined;
}

function numeralReading(f) {
  const m = new RegExp(`^([a-z]+)( ?)(\\(?)( ?)(?:${ROMAN}|${ARABIC})( ?)(\\)?)( ?)(.+)$`).exec(f);
  if (!m) return null;
  const [, word, b1, open, , rom, arabic, b4, close, b3, rest] = m;
  const el = ELN.get(word);
  if (!el || (!open && !close && !b1) || (open && !close) || (!open && close)) return null;
  if (!open && !b3 && !b4) return null;
  const q = rom ? ROM.indexOf(rom.toUpperCase()) : Number(arabic.replace(/\+/g, ""));
  if (!(q >= 1)) return null;
  if (NONMET.has(el.s) || el.m === "Metalloid") {
    const an = [...IDE].find(([, root]) => root === rest);
    const qa = an && ideCharge(an[0]);
    if (!qa) return null;
    const g = gcdOf(q, -qa);
    const kind = el.m === "Metalloid" ? "metalloid" : "nonmetal";
    return {
      hint: `${el.n} is a ${kind}: this tool names its compounds with nonmetals with Greek prefixes, not a Roman numeral.`,
      cands: [prefixedName(el, -qa / g, rest, q / g)],
    };
  }
  if (FIXED.has(el.s))
    return {
      hint: `${el.n} has only one common charge, so its name takes no Roman numeral.`,
      cands: [`${word} ${rest}`],
    };
  const fixed = `${word}(${ROM[q]}) ${rest}`;
  let hint =
    "Write the charge as a Roman numeral in brackets straight after the metal, then one blank, e.g. iron(III) oxide.";
  if (arabic) hint = "Write the charge as a Roman numeral, not as a digit, e.g. iron(III) oxide.";
  else if (!open) hint = "Put the Roman numeral in brackets straight after the metal, e.g. iron(III) oxide.";
  else if (b1)
    hint = "Write the Roman numeral straight after the metal, with no blank before the bracket, e.g. iron(III) oxide.";
  else if (!b3) hint = "Leave one blank between the numeral's closing bracket and the anion, e.g. iron(III) oxide.";
  return { hint, cands: [fixed] };
}

function gcdOf(a, b) {
  return b === 0 ? a : gcdOf(b, a % b);
}

function greekIonicReading(f) {
  const cut = f.lastIndexOf(" ");
  if (cut < 0) return null;
  let cat = f.slice(0, cut);
  const anWord = f.slice(cut + 1);
  const split = splitPrefix(anWord, (w) => ANION_NAMES.has(w));
  if (!split) return null;
  const [na, anName] = split;
  const an = ANION_NAMES.get(anName);
  let nc = 1;
  const catSplit = splitPrefix(cat, (w) => ELN.has(w) || w === "ammonium");
  if (catSplit) [nc, cat] = catSplit;
  const hint = "Ionic compounds take no Greek prefixes: the charges fix the numbers of ions";
  const ion = ION_NAMES.get(cat);
  if (cat === "hydrogen") return null;
  if (ion && ion.t === "cation") return { hint: `${hint}.`, cands: [`${bare(ion.n)} ${anName}`] };
  const el = ELN.get(cat);
  if (!el || el.m !== METAL) return null;
  if (FIXED.has(el.s)) return { hint: `${hint}.`, cands: [`${cat} ${anName}`] };
  const tot = na * -an.q;
  if (tot % nc !== 0) return { hint: `${hint}; give the metal's charge as a Roman numeral instead.` };
  return {
    hint: `${hint}; give the metal's charge as a Roman numeral instead.`,
    cands: [`${cat}(${ROM[tot / nc]}) ${anName}`],
  };
}

function endingReading(f) {
  const acid = /^(.+?)(ic|ous) acid$/.exec(f);
  if (acid) {
    const other = acid[2] === "ic" ? "ous" : "ic";
    return {
      hint: `There is no ${f} in this tool: -ate anions give -ic acids, -ite anions -ous acids.`,
      cands: [`${acid[1]}${other} acid`],
    };
  }
  const m = /^(.+ )(.+?)(ide|ate|ite)$/.exec(f);
  if (!m) return null;
  const cands = ["ide", "ate", "ite"]
    .filter((e) => e !== m[3] && ANION_NAMES.has(m[2] + e))
    .map((e) => m[1] + m[2] + e);
  if (cands.length === 0) return null;
  return {
    hint: `There is no ${m[2]}${m[3]} ion in this tool; check the ending: -ide, -ate and -ite name different ions.`,
    cands,
  };
}

function hydroReading(f) {
  if (!/ acid$/.test(f)) return null;
  if (f.startsWith("hydro")) {
    // "hydrochlorous acid" may mean chlorous or hydrochloric acid: both are candidates.
    const ic = f.replace(/ous acid$/, "ic acid");
    return {
      hint: "Only the acids of -ide anions take hydro-; oxoacids (from -ate and -ite anions) do not.",
      cands: [f.slice(5), ic],
    };
  }
  return { hint: "The acids of -ide anions take hydro- in front (hydrochloric acid).", cands: [`hydro${f}`] };
}

function examReading(f) {
  let out = f;
  let first = null;
  for (const [from, to, kind] of EXAM_WORDS) {
    if (!out.includes(from)) continue;
    out = out.split(from).join(to);
    first = first || [from, to, kind];
  }
  if (!first) return null;
  if (first[2] === "stem")
    return { hint: `The acid keeps the full stem of its element: ${first[1]}, not ${first[0]}.`, cands: [out] };
  return { hint: `${first[0]} is a British or exam form; this tool writes ${first[1]}.`, cands: [out] };
}

// Every word a name may hold: element names, with and without a Greek prefix,
// the words of the ion names, the -ide roots with prefixes, the hydrate words
// and the words of acid names. Built the first time a misspelling is looked at.
let NAME_WORDS = null;
function nameWords() {
  if (NAME_WORDS) return NAME_WORDS;
  const words = new Set(["acid", "hydrogen", "hydrate"]);
  for (const el of ELN.keys()) for (const p of PRE) words.add(p + el);
  for (const ion of [...ANS, ...CATS])
    for (const w of bare(ion.n).toLowerCase().split(/[ (]/)) words.add(w.replace(/\).*$/, ""));
  for (const root of IDE.values()) for (const p of PRE) (words.add(p + root), words.add(shortPrefix(p) + root));
  for (const p of PRE) words.add(p + "hydrate");
  for (const a of ANS) {
    const acid = acidOf(a);
    if (acid) for (const w of acid.name.split(" ")) words.add(w);
  }
  NAME_WORDS = words;
  return words;
}

// The known words by length, built with the word list.
let WORDS_BY_LENGTH = null;
function wordsOfLength(n) {
  if (!WORDS_BY_LENGTH) {
    WORDS_BY_LENGTH = [];
    for (const w of nameWords()) (WORDS_BY_LENGTH[w.length] ||= []).push(w);
  }
  return WORDS_BY_LENGTH[n] || [];
}

// Whether `longer` is `shorter` with one more character somewhere.
function oneAdded(shorter, longer) {
  let i = 0;
  while (i < shorter.length && shorter[i] === longer[i]) i++;
  return shorter.slice(i) === longer.slice(i + 1);
}

// The words one typing slip away from `word` (a letter dropped, a small
// letter added or put in place of another, or two neighbours swapped) that a
// name may hold. `word` is small letters only.
function nearWords(word) {
  const out = [];
  const n = word.length;
  for (const w of wordsOfLength(n - 1)) if (oneAdded(w, word)) out.push(w);
  for (const w of wordsOfLength(n + 1)) if (/^[a-z]+$/.test(w) && oneAdded(word, w)) out.push(w);
  for (const w of wordsOfLength(n)) {
    let i = 0;
    while (i < n && w[i] === word[i]) i++;
    const rest = word.slice(i + 1);
    if (
      i === n ||
      (w.slice(i + 1) === rest
        ? /[a-z]/.test(w[i])
        : w[i] === word[i + 1] && w[i + 1] === word[i] && w.slice(i + 2) === word.slice(i + 2))
    )
      out.push(w);
  }
  return out;
}

// One misspelt word: the names made by putting a near word in its place.
function spellingReading(f) {
  const words = f.split(" ");
  if (words.length > 6) return null;
  const cands = [];
  words.forEach((w, i) => {
    const core = /^[a-z]+/.exec(w);
    if (!core || core[0].length < 3 || nameWords().has(core[0])) return;
    for (const near of nearWords(core[0])) {
      const fixed = words.slice();
      fixed[i] = near + w.slice(core[0].length);
      cands.push(fixed.join(" "));
    }
  });
  if (cands.length === 0) return null;
  return { hint: "Check the spelling: one word is not one this tool knows.", cands };
}

const NAME_READINGS = [
  [
    "formula in the name box",
    (f, text) => {
      if (!/[A-Z0-9₀-₉]/.test(text) || /[a-z]{3}/.test(text.replace(/\([a-z]+\)$/, ""))) return null;
      const t = compactFormula(text);
      if (converts("formula", t)) return { hint: FORMULA_IN_NAME_BOX, suggest: t, other: true };
      const help = otherSide(coachFormula, text);
      return help && help.suggest && !help.other
        ? { hint: FORMULA_IN_NAME_BOX, suggest: help.suggest, other: true }
        : null;
    },
  ],
  [
    "punctuation or state symbol",
    (f) => {
      const m = /^(.+?) ?(?:\((?:aq|s|l|g)\)|[.,;:!?]+)$/.exec(f);
      return m
        ? { hint: "A name ends with its last word: leave out state symbols and punctuation.", cands: [m[1]] }
        : null;
    },
  ],
  [
    "mono + oxide",
    (f) =>
      f.includes("monooxide")
        ? { hint: '"mono" + "oxide" is written monoxide.', cands: [f.split("monooxide").join("monoxide")] }
        : null,
  ],
  [
    "mono first",
    (f) => {
      const m = /^mono([a-z]+) /.exec(f);
      return m && ELN.has(m[1])
        ? {
            hint: "Leave out mono- on the first element: it takes a prefix only when there are two or more atoms.",
            cands: [f.slice(4)],
          }
        : null;
    },
  ],
  [
    "common name",
    (f) => {
      if (COMMON_OUTSIDE.has(f))
        return { hint: `${f} is a common name for ${COMMON_OUTSIDE.get(f)}, which is outside this tool's ion table.` };
      const name = COMMON_NAMES.get(f);
      if (!name) return null;
      if (f.startsWith("hydrogen "))
        return {
          hint: `This tool names this compound by its acid, ${name}; ${f} is its name as a pure compound.`,
          cands: [name],
        };
      return { hint: `${f} is a common or traditional name; the systematic name is ${name}.`, cands: [name] };
    },
  ],
  ["exam form", examReading],
  ["Roman numeral", numeralReading],
  ["Greek prefixes in an ionic name", greekIonicReading],
  [
    "ion",
    (f, text) => {
      const m = /^(.+?)(?: ions?)?$/.exec(f);
      const core = m[1];
      if (core !== f && converts("name", core))
        return { hint: 'A compound is named without the word "ion".', cands: [core] };
      // "sodium " with the blank typed is a name still being written.
      if (ION_NAMES.has(core) && !/[\s\u0085]$/.test(text))
        return { hint: "An ion alone is not a compound: name a cation and an anion together, e.g. sodium sulfate." };
      return null;
    },
  ],
  ["hydro-", hydroReading],
  ["ending", endingReading],
  ["spelling", spellingReading],
  [
    "covalent without prefixes",
    (f) => {
      const w = f.split(" ");
      if (w.length !== 2) return null;
      const el = ELN.get(w[0]);
      const root = [...IDE.values()].includes(w[1]);
      if (!el || !NONMET.has(el.s) || !root) return null;
      return {
        hint: "Name a compound of two nonmetals with Greek prefixes for the number of each atom (carbon monoxide, carbon dioxide).",
      };
    },
  ],
];

// Roman numerals in a name's brackets in capitals, as the tables write them.
function upperNumerals(name) {
  return name.replace(/\(([ivx]+)\)/g, (m, r) => `(${r.toUpperCase()})`);
}

function coachName(text, answer) {
  if (answer === undefined ? converts("name", text) : answer != null && answer.err === undefined) return null;
  const f = foldName(text);
  if (f === "") return null;
  for (const [, read] of NAME_READINGS) {
    const got = read(f, text);
    if (!got) continue;
    if (got.suggest !== undefined || !got.cands) return got;
    const s = only("name", got.cands.map(upperNumerals), f);
    if (s) return { hint: got.hint, suggest: s };
    if (got.cands.length && !got.cands.some((c) => converts("name", c))) continue;
    return { hint: got.hint };
  }
  return null;
}

export function coach(side, text, answer) {
  if (typeof text !== "string" || text.length > 200 || text.replace(WS_RUN, "") === "") return null;
  seen = new Map();
  if (answer !== undefined) seen.set(side + "\u0000" + text, answer != null && answer.err === undefined);
  try {
    if (side === "formula") return coachFormula(text, answer);
    if (side === "name") return coachName(text, answer);
    return null;
  } finally {
    seen = new Map();
  }
}
