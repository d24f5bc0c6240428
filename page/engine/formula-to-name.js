// Formula to name: reads whatever was typed into the formula input once,
// into a reading (readings.js): a compound with its name, type and what its
// steps explain, one message, or nothing for blank input. The record the
// page shows (formulaToName) and the plain text the coach and the practice
// marking quote (formulaReadingText) are rendered from that reading
// (render-formula.js). Pure: no state is kept between calls.
//
// Exports: formulaReading(raw) the reading; formulaToName(raw) its record;
// formulaReadingText(reading) its message, or its steps, as plain text;
// isKnownCompound(reading) whether it is a compound known as such; norm(s)
// the normalised text.
//
// The readings of this side, by `rule`: networkSolid, mixedOxide,
// interstitialCarbide, knownOutside, common, acid, ionic, disulfide,
// hydrogenCompound, covalent; and for messages the rule that gave them.
// Besides the members every reading has, they carry:
//   typed     ionic readings: the counts as typed, digit strings
//             { form: "metal" | "nh4" | "hg2", sym, nc, na, tot } (the steps
//             quote them; isKnownCompound asks whether they are in lowest terms)
//   alt       acids: the name of the pure substance ("hydrogen chloride"), or ""
//   alt2      Greek-prefix names: the 2005 IUPAC form of an oxide name, or ""
//   tableNote disulfides of DISULFIDES that also balance as a sulfide: why
//             the sulfide reading is not taken
// Message codes: charge, superscript, dots, hydratePart, hydrateNotIonic,
// element { symbol, count?, molecule, pair? }, zeroForO and capitals
// { typed, corrected, name, letterI? }, mercuryI { anion }, acetylide
// { metal, usual }, notIonicCarbide { metal }, noPeroxide and noSuperoxide
// { metal, anion }, secondCannotIde, prefixRange, hydrogenCounts
// { root, usual, k, ion? }, fixedCharge, notAnion and doubleSalt
// { metal, cation }, notRecognised.
// Warning codes: lessCommonCharge { cation }, usuallyWritten { usual },
// order { usual, name, iupac }, notKnown { usual, reason }, otherReading
// { typed, cation, anion }, knownOutside { note }, interstitial { note }.

import { EL, ELN, CATS, ANS, FIXED } from "../data/derived.js";
import {
  IDE,
  NONMET,
  NETW,
  COMMON,
  MIXED,
  ACIDALT,
  MOLECULES,
  HYDROGEN_NO_PREFIX,
  NONMETAL_ORDER,
  QOK,
  HYD,
} from "../data/vocabulary.js";
import { KNOWN_OUTSIDE, INTERSTITIAL_CARBIDES, NETWORK_FORMULAS, MOLECULAR } from "../data/compounds.js";
import { TWO_CAPITALS } from "../data/mistakes.js";
import { WS_RUN, WS_ENDS, TWO_ELEMENTS, bare, acidOf, prefixName, gcd } from "./notation.js";
import { asciiSubscripts, caseReadings, keptSymbols, keepsSymbols, zerosAsO } from "./formula-reader.js";
import { ionicReading, ionicFromPair, ionicCandidates } from "./ionic.js";
import { compoundReading, messageReading, hasWarning } from "./readings.js";
import { organicReading, withStructure } from "./organic/index.js";
import { renderFormulaRecord, renderMessage, renderSteps, TEXT_VOICE } from "./render-formula.js";

// Superscript digits are no way of writing counts: "Fe²O³" is refused, not read as "FeO".
const SUPERSCRIPT_DIGIT = /[⁰¹²³⁴-⁹]/;

// Blanks out, subscript digits made ASCII, hydrate dots made ".", charge marks and hyphens out.
export function norm(s, plain = PLAIN.test(s)) {
  // Most texts are plain ASCII formulas already: nothing to replace.
  if (plain) return s;
  return asciiSubscripts(s.replace(WS_RUN, ""))
    .replace(/[·•∙*]/g, ".")
    .replace(/[⁺⁻+−-]/g, "");
}
const PLAIN = /^[A-Za-z0-9()[\].]*$/;

const message = (input, rule, code, data) => messageReading("formula", input, rule, code, data);

// The reading of a typed formula, or nothing for blank input. A text that
// reads as no compound is then searched for the slips the converter names
// (a zero for O, capitals); `asTyped` leaves that search out, for texts that
// are themselves candidate corrections (which are offered only if they read).
export function formulaReading(raw, asTyped = false) {
  const text = typeof raw === "string" ? raw : raw == null ? "" : String(raw);
  const ascii = PLAIN.test(text);
  const s = norm(text, ascii);
  if (!ascii) {
    const trimmed = text.replace(WS_ENDS, "");
    if (/[⁺⁻+−^]/.test(trimmed) || trimmed.endsWith("-")) return message(s, "charge", "charge");
    if (SUPERSCRIPT_DIGIT.test(trimmed)) return message(s, "superscript", "superscript");
  }
  if (s === "") return null;
  const plain = plainReading(s);
  if (plain.ok || asTyped) return plain;
  return zeroForO(s) || capitals(s, plain) || plain;
}

// The record of a typed formula.
export function formulaToName(raw) {
  return renderFormulaRecord(formulaReading(raw));
}

// A reading as plain text: its message, or its steps one after another.
export function formulaReadingText(reading) {
  if (reading == null) return "";
  if (!reading.ok) return renderMessage(reading, TEXT_VOICE);
  return renderSteps(reading, TEXT_VOICE).join(" ");
}

// The reading of a normalised text as typed: the water of a hydrate split
// off, the rest read by the core's rules.
function plainReading(s) {
  // The water count is kept as its digit string (leading zeros dropped), so a
  // count of any length is written back exactly; only its size is compared.
  let water = "0";
  let rest = s;
  const dot = s.indexOf(".");
  if (dot >= 0) {
    if (s.indexOf(".", dot + 1) >= 0) return message(s, "hydrate", "dots");
    const m = /^(\d*)H2O$/.exec(s.slice(dot + 1));
    if (!m) return message(s, "hydrate", "hydratePart");
    water = m[1] === "" ? "1" : m[1].replace(/^0+(?=\d)/, "");
    rest = s.slice(0, dot);
  }
  const r = coreReading(rest);
  r.input = s;
  if (!r.ok || water === "0") return r;
  if (r.type !== "ionic") return message(s, "hydrate", "hydrateNotIonic");
  const n = Number(water);
  const word = n < HYD.length ? HYD[n] + "hydrate" : water + "-hydrate";
  return Object.assign(r, {
    input: s,
    type: "hydrate",
    name: r.name + " " + word,
    formula: `${r.formula}·${water === "1" ? "" : water}H2O`,
    water: n,
  });
}

// The readings of a formula text (hydrate water split off), in the order
// they are tried; the first that answers, with a compound or a message, decides.
const CORE_READINGS = [
  networkSolid,
  mixedOxide,
  tableCompound,
  elementWithCount,
  elementAlone,
  commonName,
  acidFormula,
  acetateSpelling,
  ionicReading,
  organicCompound,
  (s, o) => {
    // A covalent message gives way to the organic engine's (C12H26 has too many isomers to list).
    const r = covalentName(s);
    return r && !r.ok && o.reading() && ownMessage(s) ? o.reading() : r;
  },
  fixedChargeMismatch,
  (s, o) => (o.reading()?.ok === false && ownMessage(s) ? o.reading() : message(s, "notRecognised", "notRecognised")),
];

// Whether the organic engine's message suits a text that nothing else read:
// not for one without hydrogen (C11O), nor for an anion of the tables alone or after hydrogen or ammonium
// (CH3COO, HC2O4, NH4C2), which is an ion or a salt, not a condensed formula.
const CARBON_ANIONS = [...new Set(ANS.map((a) => a.f).filter((f) => /C(?![a-z])/.test(f) && !/[()]/.test(f)))];
const ANION_AFTER_CATION = new RegExp(`^(?:H*|NH4|\\(NH4\\)\\d*)\\(?(?:${CARBON_ANIONS.join("|")})\\)?\\d*$`);
function ownMessage(s) {
  return s.includes("H") && !ANION_AFTER_CATION.test(s);
}

// The organic reading of a text that may be organic, read at most once per
// call of coreReading; for any other text, none.
function organicOnce(s) {
  let done = false;
  let r = null;
  return {
    reading() {
      if (!done) {
        done = true;
        r = organicReading(s);
      }
      return r;
    },
  };
}
const NOT_ORGANIC = { reading: () => null };

// Whether a text can be organic at all: a carbon symbol, and only C, H, O,
// N, the halogens, counts of one or two digits, brackets and bond signs, at
// most 200 characters (no compound within the organic engine's scope needs
// more). Inorganic text fails one of these string tests, so the organic
// engine runs for none of it.
const ORGANIC_CHARS = /^(?:[CHONFI]|Cl|Br|[()=#≡]|(?<!\d)\d\d?(?!\d))+$/;
function maybeOrganic(s) {
  return s.length <= 200 && /C(?![a-z])/.test(s) && ORGANIC_CHARS.test(s);
}

// An organic compound (a reading that answers), ahead of the covalent rule,
// so that hydrocarbons get their organic names; the organic engine's
// messages come last, in place of "not recognised".
function organicCompound(s, o) {
  const r = o.reading();
  return r?.ok ? r : null;
}

function coreReading(typed) {
  // A count that starts with 0 is no count anyone writes (HN03 is HNO3 with
  // the digit 0 for the letter O): like a count of zero, it names nothing.
  if (typed.includes("0") && /(^|\D)0\d/.test(typed)) return message(typed, "notRecognised", "notRecognised");
  // The other ways of writing two carboxylic acids are read as the form the acid rule knows.
  const s = ACIDALT.get(typed) ?? typed;
  const organic = maybeOrganic(s) ? organicOnce(s) : NOT_ORGANIC;
  for (const read of CORE_READINGS) {
    const r = read(s, organic);
    if (r) {
      r.input = typed;
      return drawable(r, organic);
    }
  }
  return null;
}

// An organic compound that keeps its prescribed answer is drawn all the same (withStructure).
function drawable(r, organic) {
  return organic === NOT_ORGANIC ? r : withStructure(r, organic.reading);
}

// The element symbols and counts of a formula of element symbols and digits only.
function elementsOf(f) {
  return [...f.matchAll(/([A-Z][a-z]?)(\d*)/g)].map((m) => [m[1], m[2] ? Number(m[2]) : 1]);
}

function networkSolid(s) {
  const name = NETW.get(s);
  if (name === undefined) return null;
  return compoundReading("formula", s, "networkSolid", { type: "covalent", name, formula: s, elements: elementsOf(s) });
}

function mixedOxide(s) {
  const name = MIXED.get(s);
  if (name === undefined) return null;
  return compoundReading("formula", s, "mixedOxide", { type: "ionic", name, formula: s, elements: elementsOf(s) });
}

// Compounds named as table entries: the interstitial carbides (no ionic
// charges to work out) and the compounds of metals outside their common
// charges (PrO2, AgF2), each with its note.
function tableCompound(s) {
  const carbide = INTERSTITIAL_CARBIDES.get(s);
  if (carbide) {
    return compoundReading("formula", s, "interstitialCarbide", {
      type: "common",
      name: carbide.name,
      formula: s,
      elements: elementsOf(s),
      warnings: [{ code: "interstitial", note: carbide.note }],
    });
  }
  const known = KNOWN_OUTSIDE.get(s);
  if (!known) return null;
  const m = TWO_ELEMENTS.exec(s);
  const an = ANS.find((a) => a.k === "mono" && a.f === m[3]);
  const nc = m[2] ? BigInt(m[2]) : 1n;
  const na = m[4] ? BigInt(m[4]) : 1n;
  const cat = { f: known.sym, q: known.q, n: known.name.split(" ")[0] + " ion", t: "cation", k: "tm" };
  const r = ionicFromPair("knownOutside", s, { form: "metal", sym: known.sym, nc }, [cat, an, na, BigInt(-an.q) * na]);
  r.name = known.name;
  r.warnings.push({ code: "knownOutside", note: known.note });
  return r;
}

// One element symbol and a count: molecules of one element.
function elementWithCount(s) {
  const m = /^([A-Z][a-z]?)(\d+)$/.exec(s);
  if (!m || !EL.has(m[1])) return null;
  // Only the elements whose molecules have that many atoms are said to form them.
  const sizes = MOLECULES.get(m[1]);
  const molecule = Boolean(sizes && sizes.includes(Number(m[2])));
  const r = message(s, "element", "element", { symbol: m[1], count: m[2], molecule });
  return Object.assign(r, { elements: [[m[1], Number(m[2])]] });
}

function elementAlone(s) {
  if (!EL.has(s)) return null;
  const data = { symbol: s, molecule: false };
  // Two symbols typed with a small second letter, such as "Co" for CO: only
  // where that compound is one students mean.
  if (TWO_CAPITALS.has(s.toUpperCase())) data.pair = s[0] + s[1].toUpperCase();
  return Object.assign(message(s, "element", "element", data), { elements: [[s, 1]] });
}

function commonName(s) {
  const name = COMMON.get(s);
  if (name === undefined) return null;
  return compoundReading("formula", s, "common", { type: "common", name, formula: s, elements: elementsOf(s) });
}

// An acid formula starts with H (but not with the metals Hg, He, Hf, Ho or
// the element Hs) or ends with the carboxyl group COOH.
function acidFormula(s) {
  if ((s[0] === "H" && !/^H[gefos]/.test(s)) || s.endsWith("COOH")) return acidName(s);
  return null;
}

// The anions of ANS that form an acid, by the acid's formula: the first in table order.
const ACID_ANION = new Map();
for (const an of ANS) {
  const acid = acidOf(an);
  if (acid && !ACID_ANION.has(acid.f)) ACID_ANION.set(acid.f, [an, acid]);
}

// The acid whose formula text is s, taken from the anions of ANS in table order, or nothing.
function acidName(s) {
  const hit = ACID_ANION.get(s);
  if (hit) {
    const [an, acid] = hit;
    const anion = bare(an.n);
    const alt = anion.endsWith("ide") ? "hydrogen " + anion : "";
    return compoundReading("formula", s, "acid", {
      type: "acid",
      name: acid.name,
      formula: s,
      acid: { anion: an },
      alt,
    });
  }
  return null;
}

// The acetate ion written as C2H3O2 or CH3CO2, or written before its cation
// (CH3COONa): read as the acetate, with a note of the usual formula.
function acetateSpelling(s) {
  if (!s.includes("C2H3O2") && !s.includes("CH3CO")) return null;
  let t = s.replace(/C2H3O2|CH3CO2/g, "CH3COO");
  const first = /^(?:CH3COO|\(CH3COO\)(\d+))(NH4|[A-Z][a-z]?)$/.exec(t);
  if (first) t = first[1] ? `${first[2]}(CH3COO)${first[1]}` : `${first[2]}CH3COO`;
  if (t === s) return null;
  const r = ionicReading(t);
  if (!r || !r.ok) return null;
  r.warnings = r.warnings.filter((w) => w.code !== "usuallyWritten");
  r.warnings.push({ code: "usuallyWritten", usual: r.formula });
  return r;
}

// A metal of one fixed charge that no reading balanced. When the rest is an
// anion of the tables, its counts do not balance; when the rest holds a
// second cation with which the charges do balance (KAl(SO4)2, Na3AlF6), the
// compound is one this tool does not name; otherwise the rest is no anion.
function fixedChargeMismatch(s) {
  const lead = /^([A-Z][a-z]?)(\d*)/.exec(s);
  if (!lead || !FIXED.has(lead[1])) return null;
  const data = { metal: lead[1], cation: CATS.find((c) => c.f === lead[1]) };
  const rest = s.slice(lead[0].length);
  if (secondCationBalances(lead[1], lead[2], rest)) return message(s, "fixedCharge", "doubleSalt", data);
  if (!anionCounts(rest)) return message(s, "fixedCharge", "notAnion", data);
  return message(s, "fixedCharge", "fixedCharge", data);
}

// The anions that a text reads as, with their counts: [[anion, count], ...]
// (an empty list when it reads as none).
function anionCounts(text) {
  const out = ionicCandidates(text).map(([an, n]) => [an, Number(n)]);
  return out.length ? out : null;
}

// Whether the text after a first metal (`sym`, `digits` atoms) is a second
// cation, a metal or ammonium, and an anion of the tables, or a group of
// atoms of one element (Na3AlF6, LiAlH4), with charges that balance for some
// charge of the second cation.
function secondCationBalances(sym, digits, rest) {
  const m = /^(NH4|[A-Z][a-z]?)(\d*)(.+)$/.exec(rest);
  if (!m) return false;
  const second = m[1] === "NH4" ? [1] : cationCharges(m[1]);
  if (second.length === 0 || m[1] === sym) return false;
  const q1 = CATS.find((c) => c.f === sym).q * (digits ? Number(digits) : 1);
  const n2 = m[2] ? Number(m[2]) : 1;
  const anions = anionCounts(m[3]) || [];
  return anions.some(([an, na]) => second.some((q2) => q1 + q2 * n2 === -an.q * na));
}

// The charges a metal takes in this tool: its ion-table charges and the
// charges a generated cation of it may have.
function cationCharges(sym) {
  const el = EL.get(sym);
  if (!el || el.m !== "Metal") return [];
  const qs = CATS.filter((c) => c.f === sym).map((c) => c.q);
  if (!FIXED.has(sym)) qs.push(...(QOK.get(sym) || [2, 3]));
  return qs;
}

// Two different nonmetals with optional counts, named with Greek prefixes; or nothing.
function covalentName(s) {
  const m = TWO_ELEMENTS.exec(s);
  if (!m || !NONMET.has(m[1]) || !NONMET.has(m[3]) || m[1] === m[3]) return null;
  const [, sym1, d1, sym2, d2] = m;
  const root = IDE.get(sym2);
  if (root === undefined) return message(s, "covalent", "secondCannotIde");
  const c1 = d1 ? Number(d1) : 1;
  const c2 = d2 ? Number(d2) : 1;
  if (c1 > 10 || c2 > 10) return message(s, "covalent", "prefixRange");
  if (sym1 === "H" && HYDROGEN_NO_PREFIX.has(sym2)) return hydrogenCompound(s, sym2, c1, c2, root);
  // A count of zero has no prefix and names no compound.
  if (c1 === 0 || c2 === 0) return null;
  return prefixedName(s, sym1, c1, sym2, c2);
}

// Hydrogen compounds of the group 16 and 17 elements take no prefixes (H2S,
// HCl); only the formula whose counts fit has that name.
function hydrogenCompound(s, sym, c1, c2, root) {
  const k = HYDROGEN_NO_PREFIX.get(sym);
  const usual = "H" + (k > 1 ? k : "") + sym;
  if (c1 !== k || c2 !== 1) {
    const ion = ANS.find((a) => a.f === s);
    return message(s, "hydrogenCompound", "hydrogenCounts", { root, usual, k, ion });
  }
  const r = compoundReading("formula", s, "hydrogenCompound", {
    type: "covalent",
    name: "hydrogen " + root,
    formula: usual,
    elements: [
      ["H", k],
      [sym, 1],
    ],
  });
  if (s !== usual) r.warnings.push({ code: "usuallyWritten", usual });
  return r;
}

// The warning for two nonmetals typed in the other order than textbooks
// write them (F2O for OF2, H3N for NH3), with the usual formula and its
// name; for oxygen before chlorine, bromine or iodine (OCl2), which is the
// 2005 IUPAC order, the textbook form. Nothing when the order is the usual
// one or the usual formula names nothing.
function orderWarning(sym1, c1, sym2, c2) {
  if (NONMETAL_ORDER.indexOf(sym1) < NONMETAL_ORDER.indexOf(sym2)) return null;
  const usual = sym2 + (c2 > 1 ? c2 : "") + sym1 + (c1 > 1 ? c1 : "");
  const r = coreReading(usual);
  if (!r.ok) return null;
  const iupac = sym1 === "O" && ["Cl", "Br", "I"].includes(sym2);
  return { code: "order", usual, name: r.alt || r.name, iupac };
}

// The reading of c1 atoms of sym1 and c2 of sym2 named with Greek prefixes
// (prefixName). Before "oxide" a prefix drops its final a or o (pentoxide),
// and the 2005 IUPAC form that keeps it is given as `alt2`.
function prefixedName(s, sym1, c1, sym2, c2) {
  const name = prefixName(sym1, c1, sym2, c2);
  const iupac2005 = prefixName(sym1, c1, sym2, c2, "2005");
  const alt2 = iupac2005 !== name ? iupac2005 : "";
  const formula = sym1 + (c1 > 1 ? c1 : "") + sym2 + (c2 > 1 ? c2 : "");
  const r = compoundReading("formula", s, "covalent", {
    type: "covalent",
    name,
    formula,
    elements: [
      [sym1, c1],
      [sym2, c2],
    ],
    alt2,
  });
  const order = orderWarning(sym1, c1, sym2, c2);
  if (order) r.warnings.push(order);
  else if (formula !== s) r.warnings.push({ code: "usuallyWritten", usual: formula });
  return r;
}

// ---- Slips that a reading of the typed text corrects -------------------

// Whether a candidate correction reads, as typed, as a compound known as
// such with nothing to warn of.
function cleanCompound(c) {
  const r = plainReading(c);
  return r.ok && r.warnings.length === 0 && isKnownCompound(r) ? r : null;
}

// The one candidate that reads as a clean compound, as [text, reading], or nothing.
function onlyClean(cands, typed) {
  let hit = null;
  for (const c of new Set(cands)) {
    if (c === typed) continue;
    const r = cleanCompound(c);
    if (!r) continue;
    if (hit) return null;
    hit = [c, r];
  }
  return hit;
}

const shown = (s) => s.replace(".", "·");

// The digit 0 typed for the letter O, after a symbol, a count or a bracket,
// inside a bracket or at the start: when reading zeros as O gives one
// compound (H20 → H2O, Fe203 → Fe2O3, P4010 → P4O10; never a count that
// reads with its 0, as the 10 of P4O10 or of ·10H2O), that compound.
function zeroForO(s) {
  if (s.length > 40) return null;
  const at = [];
  for (let i = 0; i < s.length; i++) if (s[i] === "0" && (i === 0 || /[A-Za-z0-9()[\]]/.test(s[i - 1]))) at.push(i);
  if (at.length === 0 || at.length > 6) return null;
  const hit = onlyClean(zerosAsO(s, at), s);
  if (!hit) return null;
  return message(s, "zeroForO", "zeroForO", { typed: shown(s), corrected: shown(hit[0]), name: hit[1].name });
}

// The two-capital formulas that students type for a symbol and back (CO
// for Co), each as [two capitals, the symbol].
const CAPITAL_PAIRS = [...TWO_CAPITALS].map((p) => [p, p[0] + p[1].toLowerCase()]);
const TWO_CAPITAL_RUN = new RegExp([...TWO_CAPITALS].join("|"));

// Whether every letter of s stands in a valid element symbol as it is cased.
function casedAsSymbols(s) {
  for (let i = 0; i < s.length; i++) {
    const c = s.charCodeAt(i);
    if (c >= 97 && c <= 122) return false; // a small letter that starts no symbol
    if (c < 65 || c > 90) continue;
    const next = s.charCodeAt(i + 1);
    const two = next >= 97 && next <= 122;
    if (!EL.has(two ? s.slice(i, i + 2) : s[i])) return false;
    if (two) i++;
  }
  return true;
}

// Capital letters typed wrong (NaCL, nacl), a capital I for a small l
// (NaCI), or one of the two-capital slips of TWO_CAPITALS (CO(OH)2 for
// Co(OH)2): when re-casing the letters gives one compound, that compound.
// A re-casing keeps every symbol typed valid and correctly cased, but for
// the I or the pair of capitals it reads otherwise (CSiO4 is never CsIO4).
// Only for a text that reads as no formula at all, or as a metal with no
// anion after it.
function capitals(s, plain) {
  const code = plain.message.code;
  if ((code !== "notRecognised" && code !== "notAnion") || s.length > 24) return null;
  const hasI = s.includes("I");
  const hasPair = TWO_CAPITAL_RUN.test(s);
  // Every letter typed stands in a valid symbol as cased (so in one that a
  // re-casing keeps), and no capital I or pair of capitals to read
  // otherwise: nothing to re-case (most slips).
  const cased = casedAsSymbols(s);
  if (!hasI && !hasPair && cased) return null;
  // An element's name typed in the formula box (tin) is no formula typed in small letters.
  if (ELN.has(s.toLowerCase())) return null;
  const asL = !hasI
    ? s
    : s.replace(/([A-Z][a-z]?)I/g, (m, x) => (EL.has(x + "l") || EL.has(x[0] + "l") ? m.slice(0, -1) + "l" : m));
  let paired = s;
  if (hasPair) for (const [two, sym] of CAPITAL_PAIRS) if (paired.includes(two)) paired = paired.split(two).join(sym);
  // Nothing to re-case but a pair of capitals (CO(OH)2), which is then the one candidate.
  if (asL === s && cased) {
    const hit = paired === s ? null : cleanCompound(paired);
    return (
      hit &&
      message(s, "capitals", "capitals", { typed: shown(s), corrected: shown(paired), name: hit.name, letterI: false })
    );
  }
  const keptS = keptSymbols(s);
  const keptPaired = paired === s ? keptS : keptSymbols(paired);
  const keptL = asL === s ? keptS : keptSymbols(asL);
  const recased = caseReadings(s).filter((c) => keepsSymbols(s, c, keptS) || keepsSymbols(paired, c, keptPaired));
  const fromL = asL === s ? [] : caseReadings(asL).filter((c) => keepsSymbols(asL, c, keptL));
  const hit = onlyClean(fromL.length ? [...recased, ...fromL] : recased, s);
  if (!hit) return null;
  const letterI = !recased.includes(hit[0]);
  return message(s, "capitals", "capitals", { typed: shown(s), corrected: shown(hit[0]), name: hit[1].name, letterI });
}

// ---- What a reading says of the compound -------------------------------

// Whether a reading is of a compound known as such: an ionic formula in
// lowest terms (Hg₂²⁺ and O₂²⁻ kept as units) that is neither in NOT_KNOWN
// nor of a charge met less often; a molecular formula of MOLECULAR,
// NETWORK_FORMULAS or the fixed names; a hydrogen compound or an acid; a
// table entry (mixed oxides, interstitial carbides, PrO2). Not Fe2Cl4 (the
// ratio is FeCl2), PCl or SCl (no such molecules).
export function isKnownCompound(reading) {
  if (!reading || !reading.ok || hasWarning(reading, "notKnown", "lessCommonCharge")) return false;
  switch (reading.rule) {
    case "ionic":
    case "disulfide":
    case "knownOutside": {
      const t = reading.typed;
      const hg = reading.ions.cation.f === "Hg2" && t.form === "metal";
      // Counts as numbers while exact, as BigInt beyond.
      const N = t.nc.length > 15 || t.na.length > 15 ? BigInt : Number;
      const units = hg ? N(t.nc) / N(2) : N(t.nc);
      return gcd(units, N(t.na)) === N(1);
    }
    case "covalent": {
      const order = reading.warnings.find((w) => w.code === "order");
      const f = order ? order.usual : reading.formula;
      return MOLECULAR.has(f) || NETWORK_FORMULAS.has(f);
    }
    default:
      return true;
  }
}
