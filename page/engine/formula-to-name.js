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
} from "../data/vocabulary.js";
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
  const word = n <= 10 ? HYD[n] + "hydrate" : water + "-hydrate";
  r.name += " " + word;
  r.steps.push(`·${water}H₂O → "${word}" (Greek prefix for ${water} water molecule${n > 1 ? "s" : ""}).`);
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
  // Two symbols typed with a small second letter, such as "Co" for CO.
  if (s.length === 2 && EL.has(s[0]) && EL.has(s[1].toUpperCase())) {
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

// A metal of one fixed charge whose counts do not balance with any anion.
function fixedChargeMismatch(s) {
  const lead = /^([A-Z][a-z]?)/.exec(s);
  if (!lead || !FIXED.has(lead[1])) return null;
  const ion = CATS.find((c) => c.f === lead[1]);
  return errorRecord(
    `The charges do not balance with the common ions in this tool. ${EL.get(lead[1]).n} always forms ${ionHTML(ion)}; check the subscripts (e.g. NaCl, not NaCl₂).`,
  );
}

// The acid whose formula text is s, taken from the anions of ANS in table order, or nothing.
function acidName(s) {
  for (const an of ANS) {
    const acid = acidOf(an);
    if (!acid || acid.f !== s) continue;
    const anion = bare(an.n);
    const alt = anion.endsWith("ide") ? "hydrogen " + anion : "";
    const steps = [
      `Formula starts with H and the rest is the ${anion} ion (${ionHTML(an)}) → an acid (when dissolved in water).`,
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
  if (sym1 === "H" && HYDROGEN_NO_PREFIX.includes(sym2)) {
    return namingResult("hydrogen " + root, "covalent", [
      `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${root}. Dissolved in water it acts as an acid.`,
    ]);
  }
  // A count of zero has no prefix and names no compound.
  if (c1 === 0 || c2 === 0) return null;
  return prefixedName(s, EL.get(sym1), c1, EL.get(sym2), c2, root);
}

// Hydrogen compounds of the group 16 and 17 elements take no prefixes (H2S, HCl).
const HYDROGEN_NO_PREFIX = ["S", "Se", "Te", "F", "Cl", "Br", "I"];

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
  steps.push(
    `Both ${n1} and ${el2.n.toLowerCase()} are nonmetals${metalloids} → covalent (molecular) compound: use Greek prefixes.`,
  );
  steps.push(`First element: ${c1 > 1 ? PRE[c1] + "-" : 'no "mono-" for the first element'} + ${n1}.`);
  let remark = "";
  if (vowelDrop) {
    remark =
      c2 === 1
        ? " (mono + oxide → monoxide)"
        : ` (US textbooks drop the final a/o before "oxide": ${short}oxide; the 2005 IUPAC rules keep it: ${full}oxide. Both are accepted.)`;
  }
  steps.push(`Second element: ${full}- + ${root}${remark}.`);
  return namingResult(`${first} ${short}${root}`, "covalent", steps, { alt2 });
}
