// The coach's formula side: fixers that turn a formula into candidate
// corrections, and the readings of a typed formula, tried in order.

import { IONS } from "../../data/ions.js";
import { EL, ELN, CATS, ANS, FIXED, POLYF } from "../../data/derived.js";
import { QOK, ROM, HYDROGEN_NO_PREFIX } from "../../data/vocabulary.js";
import { ION_SPELLINGS, OUTSIDE_ANIONS, TWO_CAPITALS } from "../../data/mistakes.js";
import { singleSpaced, TWO_ELEMENTS, bare, ionicFormula, acidOf, genCat } from "../notation.js";
import { isKnownCompound } from "../formula-to-name.js";
import { coachOrganic } from "./organic.js";
import {
  BLANK,
  asciiSubscripts,
  asciiSuperscripts,
  symbolReadings,
  caseReadings,
  keepsSymbols,
  zerosAsO,
} from "../formula-reader.js";
import { foldTypedName as foldName } from "../name-to-formula.js";
import {
  converts,
  convertsCleanly,
  readingOn,
  only,
  otherSide,
  compactFormula,
  elementHint,
  NAME_IN_FORMULA_BOX,
} from "./candidates.js";

const CHARGE_SIGN = /[⁺⁻+−^]/;
const METAL = "Metal";
// A formula and its water parted by something other than a hydrate dot: a
// raised dot, a comma, a semicolon, a times sign or letter x, or blanks.
const HYDRATE_SEPARATOR = new RegExp(
  `^(.+?)${BLANK}*(?:[⋅,;×xX]|${BLANK}+)${BLANK}*(\\d*${BLANK}*[Hh]2[Oo0])${BLANK}*$`,
);

// What a reading answers when it recognises the text and has nothing to add
// to the converter's own message: the walk stops there.
const SILENT = Object.freeze({});

// A formula side reading of a text: the coach decides on readings, never on
// the wording of the converter's sentences.
const readingFor = (f) => readingOn("formula", f, true);

// The name a reading gives a compound, as the pure substance where it has one (hydrogen chloride).
const nameOf = (r) => r.alt || r.name;

const HG1 = IONS.find((i) => i.f === "Hg2");

// Whether a correction may be offered: a compound known as such (no
// NOT_KNOWN formula, no ratio out of lowest terms, no molecule such as CF).
function offerable(f) {
  return isKnownCompound(readingFor(f));
}

// A 0 where the letter O may stand: after a letter or a bracket, at the
// start, or starting a count. A correction of such a text only puts
// letters in place of characters typed; it never drops or adds one (Na2S203
// is never Na2S).
function zeroSuspect(t) {
  return /(^|[A-Za-z()[\]])0|(^|\D)0\d/.test(t);
}

// Every way of reading the letters with element symbols whatever their case.
function caseCandidates(t) {
  return t.length > 24 ? [] : caseReadings(t);
}

// The digit 0 read as the letter O, in every combination of the zeros typed.
function zeroCandidates(t) {
  const at = [];
  for (let i = 0; i < t.length; i++) if (t[i] === "0" && i > 0 && /[A-Za-z0-9)]/.test(t[i - 1])) at.push(i);
  if (at.length === 0 || at.length > 4) return [];
  return zerosAsO(t, at);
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

const ZERO_HINT = "The digit 0 stands where the letter O belongs: oxygen is the capital letter O.";
const CASE_HINT =
  "Check the capital letters: every element symbol starts with a capital, and a second letter is small (Na, Cl, Co).";
const LETTER_I_HINT = "A capital I stands where a small l belongs: the second letter of a symbol is small (Cl, Al).";

const FIXERS = [
  ["zero", zeroCandidates, ZERO_HINT],
  ["case", caseCandidates, CASE_HINT],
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
// fixer's candidates are made once and serve both rounds; a correction keeps
// every symbol typed valid and correctly cased.
function repair(t) {
  const keeps = (c) => keepsSymbols(t, c);
  const firsts = FIXERS.map(([, fix]) => fix(t).filter(keeps));
  for (const [i, cands] of firsts.entries()) {
    const s = only("formula", cands, t);
    if (s) return { fixer: FIXERS[i], suggest: s };
  }
  for (const [i, cands] of firsts.entries()) {
    const pairs = [];
    for (const c of cands) {
      for (const [j, [, second]] of FIXERS.entries()) if (j !== i && pairs.length < 64) pairs.push(...second(c));
    }
    const s = only("formula", pairs.filter(keeps), t);
    if (s) return { suggest: s };
  }
  return undefined;
}

// A reading that tidies the text: its hint, and the tidy text when that
// converts, or else what the other readings make of the tidy text (a state
// symbol and a full stop, a coefficient and small letters).
function tidy(hint, fixed) {
  if (convertsCleanly("formula", fixed)) return { hint, suggest: fixed };
  const further = fixed.length > 0 ? coachFormula(fixed) : null;
  // The further correction keeps the symbols (Co(aq) is not offered as CO:
  // this reading's hint does not explain a change of symbol).
  const suggest = further && !further.other && keepsSymbols(fixed, further.suggest || "") ? further.suggest : undefined;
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

// Whether a formula looks like an organic compound: carbon with hydrogen
// bonded to it. Hydrogen that the ammonium ion or an acid's hydrogen
// accounts for does not count: (NH4)2CO3, NH4CN, HSCN and HOCN hold their
// carbon in a carbonate, cyanide, thiocyanate or cyanate ion.
// One carbon, one nitrogen, one hydrogen and at most one oxygen or sulfur,
// written in any order: hydrogen cyanide, cyanic, isocyanic, fulminic and
// thiocyanic acids (HCN, HOCN, HNCO, HCNO, HSCN, HNCS), inorganic all.
const CYANIC = new Set(["CHN", "CHNO", "CHNS"]);
const ORGANIC_ELEMENTS = new Set(["C", "H", "O", "N", "S", "P", "F", "Cl", "Br", "I"]);
const ANION_FORMULAS = new Set(ANS.map((a) => a.f));
function looksOrganic(t) {
  const syms = t.match(/[A-Z][a-z]?/g);
  if (!syms || t.replace(/[A-Za-z0-9()]/g, "") !== "") return false;
  if (CYANIC.has([...syms].sort().join(""))) return false;
  if (!(syms.includes("C") && syms.includes("H") && syms.every((s) => ORGANIC_ELEMENTS.has(s)))) return false;
  const rest = t.replace(/\(NH4\)\d*|NH4/g, "");
  if (!rest.includes("H")) return false;
  const acid = /^H\d*\(?([^()]+?)\)?\d*$/.exec(rest);
  return !(acid && ANION_FORMULAS.has(acid[1]) && !acid[1].includes("H"));
}

// Every reading of t as one cation (a metal, ammonium or hydrogen) and one
// anion of the tables, with their counts as typed: { sym, nc, an, na, open }
// (open: a polyatomic ion's count written without its brackets, CaOH2). A
// count starting with 0 is none (HN03 is HNO3 with a digit for the letter O).
function ionReadings(t) {
  const m = /^(?:\((NH4)\)([1-9]\d*)|(NH4)|([A-Z][a-z]?)([1-9]\d*)?)(.+)$/.exec(t);
  if (!m) return [];
  const sym = m[1] || m[3] || m[4];
  const nc = Number(m[2] || m[5] || 1);
  const rest = m[6];
  const inner = /^[([](.+)[)\]]([1-9]\d*)?$/.exec(rest);
  const out = [];
  for (const an of ANS) {
    const count = rest.startsWith(an.f) ? rest.slice(an.f.length) : null;
    if (count === "") out.push({ sym, nc, an, na: 1, open: false });
    else if (count !== null && /^[1-9]\d*$/.test(count))
      out.push({ sym, nc, an, na: Number(count), open: an.k === "poly" });
    else if (inner && inner[1] === an.f) out.push({ sym, nc, an, na: Number(inner[2] || 1), open: false });
  }
  return out;
}

// The cations a symbol stands for in a reading: a metal's ions in this tool, ammonium or hydrogen.
function cationsOf(sym) {
  if (sym === "H") return [{ f: "H", q: 1 }];
  return chargesOf(sym)
    .map((q) => CATS.find((c) => c.f === sym && c.q === q) || genCat(sym, q))
    .filter(Boolean);
}

// The formula a cation and an anion make with balanced charges: for
// hydrogen, the acid's formula.
function balancedFormula(cat, an) {
  if (cat.f !== "H") return ionicFormula(cat, an).f;
  const acid = acidOf(an);
  return acid ? acid.f : null;
}

const NUMBER_WORDS = ["no", "one", "two", "three", "four"];

// A count of hydrogen atoms to one atom or ion, in words.
function hydrogenAtoms(k) {
  return `${NUMBER_WORDS[k] || k} hydrogen atom${k > 1 ? "s" : ""}`;
}

const FORMULA_READINGS = [
  [
    "converter's correction",
    (text, t, r) => {
      // The converter itself read the typed formula as a slip: the digit 0
      // for the letter O (H20), capital letters (NaCL, CO(OH)2), or mercury(I)
      // written as Hg (HgCl, whose compound is Hg2Cl2).
      const m = r.message;
      if (!m) return null;
      // A carbide that is no ionic carbide of its metal: the converter says why, and there is nothing to correct.
      if (m.code === "notIonicCarbide" || m.code === "acetylide") return SILENT;
      if (m.code === "zeroForO" || m.code === "capitals") {
        // The converter's answer already names the slip and the compound:
        // the hint gives the rule behind it. Offered when the coach has
        // nothing to say of it either (no2 is NO2, also an ion's formula).
        const hint = m.code === "zeroForO" ? ZERO_HINT : m.letterI ? LETTER_I_HINT : CASE_HINT;
        return convertsCleanly("formula", m.corrected) ? { hint, suggest: m.corrected } : { hint };
      }
      if (m.code !== "mercuryI") return null;
      const f = ionicFormula(HG1, m.anion).f;
      if (!convertsCleanly("formula", f) || !offerable(f)) return SILENT;
      return {
        hint: `Mercury(I) exists only as the pair Hg₂²⁺: ${readingFor(f).name} is ${f}.`,
        suggest: f,
      };
    },
  ],
  [
    "superscript counts",
    (text, t) => {
      if (!/[⁰¹²³⁴-⁹]/.test(text) || CHARGE_SIGN.test(text)) return null;
      const fixed = asciiSuperscripts(t);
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
      const m = HYDRATE_SEPARATOR.exec(asciiSubscripts(text));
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
      return el ? { hint: elementHint(el, "formula", "NaCl") } : null;
    },
  ],
  [
    "element symbol",
    (text, t) => {
      // One element symbol, typed as such or with other capitals (co, pb): a
      // compound of two elements only where its two-capital formula is one
      // that students mean (Co for CO); otherwise nothing to add to what the
      // converter says (never PB for lead).
      if (t.length > 2 || !/^[A-Za-z]+$/.test(t)) return null;
      const sym = symbolReadings(t).find((x) => EL.has(x));
      if (!sym) return null;
      const pair = t.toUpperCase();
      if (TWO_CAPITALS.has(pair) && convertsCleanly("formula", pair) && offerable(pair)) {
        return {
          hint: `${sym} is the element ${EL.get(sym).n.toLowerCase()}; ${nameOf(readingFor(pair))} is written with two capital letters: ${pair}.`,
          suggest: pair,
        };
      }
      return SILENT;
    },
  ],
  [
    "hydrogen counts",
    (text, t) => {
      // A hydrogen compound of a group 16 or 17 element takes as many
      // hydrogen atoms as the element's group asks (HCl, H2S), whatever was typed.
      const m = /^H([1-9]\d*)?([A-Z][a-z]?)([1-9]\d*)?$/.exec(t);
      if (!m || !HYDROGEN_NO_PREFIX.has(m[2])) return null;
      const k = HYDROGEN_NO_PREFIX.get(m[2]);
      const usual = `H${k > 1 ? k : ""}${m[2]}`;
      if (usual === t || !convertsCleanly("formula", usual)) return null;
      const r = readingFor(usual);
      const ion = ANS.find((a) => a.f === t);
      const also = ion ? ` (${t} with a charge is the ${bare(ion.n)} ion)` : "";
      return {
        hint: `The counts do not fit: ${nameOf(r)} is ${usual}, with ${hydrogenAtoms(k)} to each ${EL.get(m[2]).n.toLowerCase()} atom${also}.`,
        suggest: usual,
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
      const r = readingFor(plain);
      let s;
      if (r && r.ok) {
        if (FIXED.has(m[1]) ? cat : r.ions && r.ions.cation.q === q && r.ions.cation.f === m[1]) s = plain;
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
      const name = singleSpaced(text);
      if (convertsCleanly("name", name)) return { hint: NAME_IN_FORMULA_BOX, suggest: name, other: true };
      if (converts("name", name)) return { hint: NAME_IN_FORMULA_BOX };
      const help = otherSide("name", name);
      if (help && help.suggest && !help.other) {
        return { hint: NAME_IN_FORMULA_BOX, suggest: help.suggest, other: true };
      }
      return null;
    },
  ],
  [
    "ion alone",
    (text, t, r) => {
      // A formula that the converter names as a compound (NO2, SO3) is one:
      // the ion of the same formula is then only what the student may have meant.
      if (!POLYF.has(t) || t === "O2") return null;
      const an = ANS.find((a) => a.f === t);
      const cat = CATS.find((c) => c.f === t);
      const example =
        an || cat ? ionicFormula(cat || CATS.find((c) => c.f === "Na"), an || ANS.find((a) => a.f === "Cl")).f : null;
      if (r.ok) {
        const then = example
          ? `a compound adds its partner ion, e.g. ${example}`
          : "that is an ion, not a neutral compound";
        return { hint: `${t} is named here as ${r.name}; if you meant the ${ionNameOf(t)} ion, ${then}.` };
      }
      const hint = `${t} is the formula of the ${ionNameOf(t)} ion: an ion alone is not a neutral compound`;
      return { hint: example ? `${hint}; a compound adds its partner ion, e.g. ${example}.` : `${hint}.` };
    },
  ],
  [
    "charges do not balance",
    (text, t) => {
      // Valid, correctly cased symbols that read as one cation and one anion
      // whose charges do not balance: the correction is the balanced formula
      // of the same ions (AlCl2 → AlCl3, CaClO3 → Ca(ClO3)2), or none. A
      // reading that balances (CaOH2, brackets left out) leaves the text to
      // the fixers.
      const readings = ionReadings(t).filter((x) => cationsOf(x.sym).length > 0);
      const balances = (x) => cationsOf(x.sym).some((c) => x.nc * c.q === x.na * -x.an.q);
      const closed = readings.filter((x) => !x.open);
      if (closed.length === 0 || closed.some(balances)) return null;
      const longest = Math.max(...closed.map((x) => x.an.f.length));
      const meant = closed.filter((x) => x.an.f.length === longest);
      const sym = meant[0].sym;
      const cands = [];
      for (const x of meant) for (const c of cationsOf(sym)) cands.push(balancedFormula(c, x.an));
      const good = [...new Set(cands)].filter((c) => c && convertsCleanly("formula", c));
      // A shorter ion taken more than once without its brackets balances too
      // (CaClO2: Ca(ClO)2, or calcium chlorite Ca(ClO2)2): no guess between them.
      const bracketed = readings.filter((x) => x.open && balances(x));
      if (bracketed.length > 0) {
        const all = [...new Set([...good, ...bracketCandidates(t).filter((c) => convertsCleanly("formula", c))])];
        return all.length > 1
          ? {
              hint: `Check the brackets and counts: these letters can be read as more than one formula (${all.slice(0, 3).join(", ")}).`,
            }
          : null;
      }
      if (sym === "H") {
        if (good.length !== 1) return null;
        const an = meant.find((x) => balancedFormula({ f: "H" }, x.an) === good[0]).an;
        const r = readingFor(good[0]);
        return {
          hint: `The counts do not fit: ${nameOf(r)} is ${good[0]}, with ${hydrogenAtoms(-an.q)} to each ${bare(an.n)} ion.`,
          suggest: good[0],
        };
      }
      if (sym === "NH4" || FIXED.has(sym)) {
        const who =
          sym === "NH4"
            ? "the ammonium ion has one charge only"
            : `${EL.get(sym).n.toLowerCase()} has one common charge`;
        const hint = `The charges do not balance: ${who}, so the counts follow from the charges.`;
        // No formula of these ions converts (CaC: calcium's carbide is CaC2): the converter says why.
        return good.length === 1 ? { hint, suggest: good[0] } : SILENT;
      }
      const metal = EL.get(sym).n.toLowerCase();
      const some = good.length ? `, e.g. ${good.slice(0, 3).join(" or ")}` : "";
      return {
        hint: `The charges do not balance: ${metal} forms more than one ion, and the counts follow from the charge meant${some}.`,
      };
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
    "ambiguous capitals",
    (text, t) => {
      const good = [...new Set(caseCandidates(t))].filter(
        (c) => c !== t && keepsSymbols(t, c) && converts("formula", c) && offerable(c),
      );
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
      const m = TWO_ELEMENTS.exec(t);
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
      // Only where the converter refused the formula or named it by the
      // rules for two nonmetals (C2H6 "dicarbon hexahydride").
      if (!looksOrganic(t) || (r.ok && r.type !== "covalent")) return null;
      const tail = r.ok ? " The name shown follows the rules for two nonmetals only." : "";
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

// `answer`, when given, is the converter's reading of text (null for blank
// text), so that the text is not read again.
export function coachFormula(text, answer) {
  const r = answer === undefined ? readingOn("formula", text) : answer;
  if (r == null) return null;
  if (r.rule === "organic") return coachOrganic(r);
  const ok = r.ok;
  const t = compactFormula(text);
  if (ok && !looksOrganic(t) && !POLYF.has(t)) return null;
  if (CHARGE_SIGN.test(text)) return null;
  for (const [name, read] of FORMULA_READINGS) {
    if (ok && !ON_SUCCESS.has(name)) continue;
    const got = read(text, t, r);
    if (got) return got === SILENT ? null : offered(name, got, t);
  }
  return null;
}

// A reading's answer with its correction kept only when it may be offered:
// a compound known as such, and for a text with a 0 where O may stand, one
// that only puts letters in place of the characters typed.
// A slip whose correction may not be offered says nothing: its hint only
// explains that correction.
function offered(name, got, t) {
  if (got.suggest === undefined || got.other) return got;
  const f = compactFormula(got.suggest);
  if (offerable(f) && (!zeroSuspect(t) || f.length === t.length)) return got;
  return name === "fixable slip" ? null : { hint: got.hint };
}
