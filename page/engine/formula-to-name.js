// Formula to name: turns whatever was typed into the formula input into a
// naming result (name, compound type, explanation steps), one error message,
// or nothing for blank input. Pure: no state is kept between calls.

import { EL, CATS, ANS, FIXED, POLYF } from "../data/derived.js";
import {
  PRE,
  shortPrefix,
  HYD,
  IDE,
  NONMET,
  NETW,
  COMMON,
  MIXED,
  ACIDALT,
  MOLECULES,
  PURE_LIQUID,
  HYDROGEN_NO_PREFIX,
  NONMETAL_ORDER,
  NETWORK_SOLIDS,
  QOK,
} from "../data/vocabulary.js";
import { TWO_CAPITALS } from "../data/mistakes.js";
import { SUBD, WS_RUN, WS_ENDS, TWO_ELEMENTS, fHTML, ionHTML, bare, acidOf } from "./notation.js";
import { parseIonic } from "./ionic.js";
import { namingResult, errorRecord, firstReading } from "./records.js";

const CHARGE_MSG =
  "This looks like an ion (it has a charge). Enter a neutral compound, or see the Brimvale table for ion names.";
const NOT_RECOGNISED = "Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.";

// Superscript digits are no way of writing counts: "Fe²O³" is refused, not read as "FeO".
const SUPERSCRIPT_DIGIT = /[⁰¹²³⁴-⁹]/;
const SUPERSCRIPT_MSG =
  "Counts are written as ordinary digits (or subscripts), not as superscripts: e.g. Fe2O3 or Fe₂O₃.";

// Blanks out, subscript digits made ASCII, hydrate dots made ".", charge marks and hyphens out.
export function norm(s) {
  return s
    .replace(WS_RUN, "")
    .replace(/[₀-₉]/g, (d) => String(SUBD.indexOf(d)))
    .replace(/[·•∙*]/g, ".")
    .replace(/[⁺⁻+−-]/g, "");
}

export function formulaToName(raw) {
  const text = typeof raw === "string" ? raw : raw == null ? "" : String(raw);
  const trimmed = text.replace(WS_ENDS, "");
  if (/[⁺⁻+−^]/.test(trimmed) || trimmed.endsWith("-")) return errorRecord(CHARGE_MSG);
  if (SUPERSCRIPT_DIGIT.test(trimmed)) return errorRecord(SUPERSCRIPT_MSG);
  let s = norm(text);
  if (s === "") return null;

  // The water count is kept as its digit string (leading zeros dropped), so a
  // count of any length is written back exactly; only its size is compared.
  let water = "0";
  const pieces = s.split(".");
  if (pieces.length > 2) return errorRecord("Use only one dot (for a hydrate).");
  if (pieces.length === 2) {
    const m = /^(\d*)H2O$/.exec(pieces[1]);
    if (!m) return errorRecord("Hydrate part must look like 5H2O.");
    water = m[1] === "" ? "1" : m[1].replace(/^0+(?=\d)/, "");
    s = pieces[0];
  }

  const r = nameCore(s);
  if (r.err !== undefined || water === "0") return r;
  if (r.type !== "ionic") return errorRecord("Hydrates are named for ionic compounds.");
  const n = Number(water);
  const named = n < HYD.length;
  const word = named ? HYD[n] + "hydrate" : water + "-hydrate";
  const molecules = `${water} water molecule${n > 1 ? "s" : ""}`;
  r.name += " " + word;
  r.steps.push(
    named
      ? `·${water}H₂O → "${word}" (Greek prefix for ${molecules}).`
      : `·${water}H₂O → "${word}" (${molecules}: above ${HYD.length - 1} the number is written in digits).`,
  );
  r.type = "hydrate";
  return r;
}

// The readings of a formula text (hydrate water split off), in the order
// they are tried; the first that answers, with a result or a message, decides.
const FORMULA_READINGS = [
  networkSolid,
  mixedOxide,
  elementWithCount,
  elementAlone,
  commonName,
  acidFormula,
  parseIonic,
  covalentName,
  fixedChargeMismatch,
  () => errorRecord(NOT_RECOGNISED),
];

function nameCore(typed) {
  // A count that starts with 0 is no count anyone writes (HN03 is HNO3 with
  // the digit 0 for the letter O): like a count of zero, it names nothing.
  if (/(^|\D)0\d/.test(typed)) return errorRecord(NOT_RECOGNISED);
  // The other ways of writing two carboxylic acids are read as the form the acid rule knows.
  return firstReading(FORMULA_READINGS, ACIDALT.get(typed) ?? typed);
}

function networkSolid(s) {
  const name = NETW.get(s);
  if (name === undefined) return null;
  return namingResult(name, "covalent", [
    `${fHTML(s)} is a 1 : 1 network solid; the prefix mono- is normally left out: ${name}.`,
  ]);
}

function mixedOxide(s) {
  const name = MIXED.get(s);
  if (name === undefined) return null;
  return namingResult(name, "ionic", [
    `${fHTML(s)} is a mixed oxide: it contains the metal in two charge states (for example Fe₃O₄ = FeO·Fe₂O₃, one Fe²⁺ and two Fe³⁺). Both charges are shown: ${name}. Common name for Fe₃O₄: magnetite.`,
  ]);
}

// One element symbol and a count: molecules of one element.
function elementWithCount(s) {
  const m = /^([A-Z][a-z]?)(\d+)$/.exec(s);
  if (!m || !EL.has(m[1])) return null;
  const element = EL.get(m[1]).n.toLowerCase();
  // Only the elements whose molecules have that many atoms are said to form them.
  const sizes = MOLECULES.get(m[1]);
  if (!sizes || !sizes.includes(Number(m[2]))) return errorRecord(`${s} is the element ${element}, not a compound.`);
  return errorRecord(`${s} is the element ${element} (molecules of ${m[2]} atoms), not a compound.`);
}

function elementAlone(s) {
  if (!EL.has(s)) return null;
  let msg = `${s} is the element ${EL.get(s).n.toLowerCase()}, not a compound.`;
  // Two symbols typed with a small second letter, such as "Co" for CO: only
  // where that compound is one students mean.
  if (TWO_CAPITALS.has(s.toUpperCase())) {
    msg += ` For a compound of two elements, use two capital letters (e.g. ${s[0]}${s[1].toUpperCase()}).`;
  }
  return errorRecord(msg);
}

function commonName(s) {
  const name = COMMON.get(s);
  if (name === undefined) return null;
  return namingResult(name, "common", [`${fHTML(s)} is always called by its common name, "${name}".`]);
}

// An acid formula starts with H (but not with the metals Hg, He, Hf, Ho or
// the element Hs) or ends with the carboxyl group COOH.
function acidFormula(s) {
  if ((s[0] === "H" && !/^H[gefos]/.test(s)) || s.endsWith("COOH")) return acidName(s);
  return null;
}

// A metal of one fixed charge that no reading balanced. When the rest is an
// anion of the tables, its counts do not balance; when the rest holds a
// second cation with which the charges do balance (KAl(SO4)2, Na3AlF6), the
// compound is one this tool does not name; otherwise the rest is no anion.
function fixedChargeMismatch(s) {
  const lead = /^([A-Z][a-z]?)(\d*)/.exec(s);
  if (!lead || !FIXED.has(lead[1])) return null;
  const ion = CATS.find((c) => c.f === lead[1]);
  const element = EL.get(lead[1]).n;
  const rest = s.slice(lead[0].length);
  if (secondCationBalances(lead[1], lead[2], rest)) {
    return errorRecord(
      `This formula holds a second metal or ammonium besides ${element.toLowerCase()} (${ionHTML(ion)}): it is a compound of two cations (a double salt such as an alum) or holds a complex ion (such as AlF₆³⁻). Its charges balance, but this tool names compounds of one cation and one anion only.`,
    );
  }
  if (!anionCounts(rest)) {
    return errorRecord(
      `${element} always forms ${ionHTML(ion)}, but the rest of the formula is not one of the anions in this tool; check the subscripts and brackets (e.g. Ca(OH)₂, not CaOH₂).`,
    );
  }
  return errorRecord(
    `The charges do not balance with the common ions in this tool. ${element} always forms ${ionHTML(ion)}; check the subscripts (e.g. NaCl, not NaCl₂).`,
  );
}

// The anions that a text reads as, with their counts: [[anion, count], ...]
// (an empty list when it reads as none).
function anionCounts(text) {
  const out = [];
  let m = /^([A-Z][a-z]?)(\d*)$/.exec(text);
  if (m) for (const an of ANS) if (an.k === "mono" && an.f === m[1]) out.push([an, m[2] ? Number(m[2]) : 1]);
  m = /^[([](.+)[)\]](\d+)?$/.exec(text);
  if (m) for (const an of ANS) if (an.f === m[1]) out.push([an, m[2] ? Number(m[2]) : 1]);
  for (const an of ANS) if (an.f === text) out.push([an, 1]);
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

// The acid whose formula text is s, taken from the anions of ANS in table order, or nothing.
function acidName(s) {
  for (const an of ANS) {
    const acid = acidOf(an);
    if (!acid || acid.f !== s) continue;
    const anion = bare(an.n);
    const alt = anion.endsWith("ide") ? "hydrogen " + anion : "";
    const steps = [
      !s.endsWith("COOH")
        ? `Formula starts with H and the rest is the ${anion} ion (${ionHTML(an)}) → an acid (when dissolved in water).`
        : `The H at the end of COOH is the acid's hydrogen and the rest is the ${anion} ion (${ionHTML(an)}) → an acid (when dissolved in water).`,
    ];
    if (anion === "azide") steps.push("Special name: the acid of the azide ion is hydrazoic acid.");
    else if (anion.endsWith("ide")) steps.push(`Anion ends in -ide → "hydro-…-ic acid": ${acid.name}.`);
    else if (anion.endsWith("ate")) steps.push(`Anion ends in -ate → "-ic acid": ${acid.name}.`);
    else steps.push(`Anion ends in -ite → "-ous acid": ${acid.name}.`);
    if (alt)
      steps.push(`As a pure ${PURE_LIQUID.has(anion) ? "compound" : "gas"} (not in water) it is named "${alt}".`);
    return namingResult(acid.name, "acid", steps, { alt });
  }
  return null;
}

// Two different nonmetals with optional counts, named with Greek prefixes; or nothing.
function covalentName(s) {
  const m = TWO_ELEMENTS.exec(s);
  if (!m || !NONMET.has(m[1]) || !NONMET.has(m[3]) || m[1] === m[3]) return null;
  const [, sym1, d1, sym2, d2] = m;
  const root = IDE.get(sym2);
  if (root === undefined) return errorRecord("Second element cannot be named with -ide here.");
  const c1 = d1 ? Number(d1) : 1;
  const c2 = d2 ? Number(d2) : 1;
  if (c1 > 10 || c2 > 10) return errorRecord("Subscripts above 10 are outside the prefix range.");
  if (sym1 === "H" && HYDROGEN_NO_PREFIX.has(sym2)) return hydrogenCompound(s, sym2, c1, c2, root);
  // A count of zero has no prefix and names no compound.
  if (c1 === 0 || c2 === 0) return null;
  return prefixedName(s, EL.get(sym1), c1, EL.get(sym2), c2, root);
}

// Hydrogen compounds of the group 16 and 17 elements take no prefixes (H2S,
// HCl); only the formula whose counts fit has that name.
function hydrogenCompound(s, sym, c1, c2, root) {
  const k = HYDROGEN_NO_PREFIX.get(sym);
  const usual = "H" + (k > 1 ? k : "") + sym;
  if (c1 !== k || c2 !== 1) {
    const an = ANS.find((a) => a.f === s);
    const ion = an ? ` ${ionHTML(an)}, with a charge, is the ${an.n}.` : "";
    return errorRecord(
      `Hydrogen ${root} is ${fHTML(usual)}: a group ${k === 1 ? 17 : 16} element takes ${k === 1 ? "one hydrogen atom" : "two hydrogen atoms"}. Check the counts.${ion}`,
    );
  }
  const steps = [
    `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${root}. Dissolved in water it acts as an acid.`,
  ];
  if (s !== usual) steps.push(`Note: the formula is usually written ${fHTML(usual)}.`);
  return namingResult("hydrogen " + root, "covalent", steps);
}

// A note for two nonmetals typed in the other order than textbooks write
// them (F2O for OF2, H3N for NH3), with the usual formula and its name; for
// oxygen before chlorine, bromine or iodine (OCl2), which is the 2005 IUPAC
// order, the textbook form. Nothing when the order is the usual one or the
// usual formula names nothing.
function orderNote(sym1, c1, sym2, c2) {
  if (NONMETAL_ORDER.indexOf(sym1) < NONMETAL_ORDER.indexOf(sym2)) return "";
  const usual = sym2 + (c2 > 1 ? c2 : "") + sym1 + (c1 > 1 ? c1 : "");
  const r = nameCore(usual);
  if (r.err !== undefined) return "";
  const named = `${fHTML(usual)}, ${r.alt || r.name}`;
  if (sym1 === "O" && ["Cl", "Br", "I"].includes(sym2))
    return `The 2005 IUPAC rules write oxygen first, as here; textbooks write this compound ${named}.`;
  return `Note: this compound is usually written the other way round: ${named}.`;
}

// The Greek-prefix name of c1 atoms of el1 and c2 of el2 (its -ide name `root`).
// Before "oxide" a prefix drops its final a or o (pentoxide), and the
// 2005 IUPAC form that keeps it is given as `alt2`.
function prefixedName(s, el1, c1, el2, c2, root) {
  const n1 = el1.n.toLowerCase();
  const first = c1 > 1 ? PRE[c1] + n1 : n1;
  const full = PRE[c2];
  const short = root === "oxide" ? shortPrefix(full) : full;
  const vowelDrop = short !== full;
  const alt2 = vowelDrop && c2 > 1 ? `${first} ${full}oxide` : "";

  const steps = [];
  if (POLYF.has(s)) {
    steps.push(
      `If you meant the polyatomic ion ${fHTML(s)} (with a charge), that is an ion, not a neutral compound — see the Brimvale table.`,
    );
  }
  const metalloids = el1.m === "Metalloid" || el2.m === "Metalloid" ? " (or metalloids)" : "";
  const kind = NETWORK_SOLIDS.has(s)
    ? "covalent compound, here a network solid (a giant structure, not molecules)"
    : "covalent (molecular) compound";
  steps.push(`Both ${n1} and ${el2.n.toLowerCase()} are nonmetals${metalloids} → ${kind}: use Greek prefixes.`);
  steps.push(`First element: ${c1 > 1 ? PRE[c1] + "-" : 'no "mono-" for the first element'} + ${n1}.`);
  let remark = "";
  if (vowelDrop) {
    remark =
      c2 === 1
        ? " (mono + oxide → monoxide)"
        : ` (US textbooks drop the final a/o before "oxide": ${short}oxide; the 2005 IUPAC rules keep it: ${full}oxide. Both are accepted.)`;
  }
  steps.push(`Second element: ${full}- + ${root}${remark}.`);
  const order = orderNote(el1.s, c1, el2.s, c2);
  if (order) steps.push(order);
  return namingResult(`${first} ${short}${root}`, "covalent", steps, { alt2 });
}
