// The formula side's sentences, rendered from a reading (readings.js): one
// small renderer for each rule and each message or warning code. Every
// sentence is written through a voice, so that one template gives both the
// HTML of the record (subscripts and superscripts as markup) and plain
// Unicode text (subscript and superscript characters), which the coach and
// the practice marking quote.

import { EL, POLYF } from "../data/derived.js";
import { PRE, HYD, PURE_LIQUID, IDE, NETWORK_SOLIDS, ROM, QOK } from "../data/vocabulary.js";
import { fHTML, ionHTML, formulaText, ionText, bare, capital, secondPrefix } from "./notation.js";
import { namingResult, errorRecord } from "./records.js";
import { organicSteps, organicMessage, ORGANIC_HTML, ORGANIC_TEXT } from "./organic/steps.js";

// A voice: how formulas and ions are written, and the page's ion table named
// (in markup a link to it).
export const HTML_VOICE = {
  f: fHTML,
  ion: ionHTML,
  ionTable: '<a href="#ion-table">Brimvale table</a>',
  organic: ORGANIC_HTML,
};
export const TEXT_VOICE = { f: formulaText, ion: ionText, ionTable: "Brimvale table", organic: ORGANIC_TEXT };
const NOT_RECOGNISED = "Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.";
const SUPERSCRIPT_MSG =
  "Counts are written as ordinary digits (or subscripts), not as superscripts: e.g. Fe2O3 or Fe₂O₃.";
const HG1_MSG = "Mercury(I) exists only as the pair Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl.";

const elementName = (sym) => EL.get(sym).n;
const lower = (sym) => EL.get(sym).n.toLowerCase();

// Message renderers, by code: (data, voice) → one sentence or more.
const MESSAGES = {
  charge: (m, v) =>
    `This looks like an ion (it has a charge). Enter a neutral compound, or see the ${v.ionTable} for ion names.`,
  superscript: () => SUPERSCRIPT_MSG,
  dots: () => "Use only one dot (for a hydrate).",
  hydratePart: () => "Hydrate part must look like 5H2O.",
  hydrateNotIonic: () => "Hydrates are named for ionic compounds.",
  notRecognised: () => NOT_RECOGNISED,
  element: (m) => {
    const count = m.count === undefined ? "" : m.count;
    const molecules = m.molecule ? ` (molecules of ${count} atoms)` : "";
    let msg = `${m.symbol}${count} is the element ${lower(m.symbol)}${molecules}, not a compound.`;
    if (m.pair) msg += ` For a compound of two elements, use two capital letters (e.g. ${m.pair}).`;
    return msg;
  },
  zeroForO: (m, v) =>
    `${m.typed}: the digit 0 (zero) stands where the letter O belongs; ${v.f(m.corrected)} is ${m.name}.`,
  capitals: (m, v) =>
    m.letterI
      ? `${m.typed}: a capital I stands where a small l belongs; ${v.f(m.corrected)} is ${m.name}.`
      : `${m.typed}: check the capital letters; ${v.f(m.corrected)} is ${m.name}.`,
  mercuryI: () => HG1_MSG,
  acetylide: (m, v) =>
    `${elementName(m.metal)} carbide is ${v.f(m.usual)}: its carbide ion is the acetylide ion C₂²⁻, not C⁴⁻.`,
  notIonicCarbide: (m) =>
    `${elementName(m.metal)} forms no ionic carbide of C⁴⁻ ions: of the metals, only beryllium and aluminum do (Be₂C, Al₄C₃). This tool does not name this carbide.`,
  noPeroxide: (m, v) =>
    `${m.metal === "Hg" ? "Mercury(I)" : elementName(m.metal)} forms no peroxide (${v.ion(m.anion)}): the peroxides are those of the group 1 metals, of magnesium to barium, of zinc, cadmium and mercury(II), e.g. Na₂O₂, BaO₂.`,
  noSuperoxide: (m, v) =>
    `${elementName(m.metal)} forms no superoxide (${v.ion(m.anion)}): only sodium, potassium, rubidium and cesium do, e.g. KO₂.`,
  secondCannotIde: () => "Second element cannot be named with -ide here.",
  prefixRange: () => "Subscripts above 10 are outside the prefix range.",
  hydrogenCounts: (m, v) => {
    const ion = m.ion ? ` ${v.ion(m.ion)}, with a charge, is the ${m.ion.n}.` : "";
    return `Hydrogen ${m.root} is ${v.f(m.usual)}: a group ${m.k === 1 ? 17 : 16} element takes ${m.k === 1 ? "one hydrogen atom" : "two hydrogen atoms"}. Check the counts.${ion}`;
  },
  fixedCharge: (m, v) =>
    `The charges do not balance with the common ions in this tool. ${elementName(m.metal)} always forms ${v.ion(m.cation)}; check the subscripts (e.g. NaCl, not NaCl₂).`,
  notAnion: (m, v) =>
    `${elementName(m.metal)} always forms ${v.ion(m.cation)}, but the rest of the formula is not one of the anions in this tool; check the subscripts and brackets (e.g. Ca(OH)₂, not CaOH₂).`,
  doubleSalt: (m, v) =>
    `This formula holds a second metal or ammonium besides ${lower(m.metal)} (${v.ion(m.cation)}): it is a compound of two cations (a double salt such as an alum) or holds a complex ion (such as AlF₆³⁻). Its charges balance, but this tool names compounds of one cation and one anion only.`,
};

// Why the cation's name carries a Roman numeral.
function chargeReason(sym, outside) {
  if (outside) return "this is not its usual charge, so add a Roman numeral";
  const allowed = QOK.get(sym);
  if (allowed && allowed.length === 1 && sym !== "Hg")
    return "its compounds are named with the charge as a Roman numeral (Stock name)";
  return "the metal has more than one possible charge, so add a Roman numeral";
}

function ionicSteps(r, v) {
  const { cation: cat, anion: an } = r.ions;
  const t = r.typed;
  const isHg1 = cat.f === "Hg2" && cat.q === 2;
  const steps = [];
  if (t.form === "nh4") {
    steps.push("It starts with the ammonium ion (NH₄⁺), so it is an ionic compound: name the cation, then the anion.");
  } else {
    const metal = t.form === "hg2" ? "mercury" : lower(t.sym);
    steps.push(`It starts with a metal, ${metal}, so it is an ionic compound: name the cation, then the anion.`);
  }
  const count = t.na === "1" ? "" : ` (${t.na} of them, total charge −${t.tot})`;
  steps.push(`Anion: ${v.ion(an)} = ${bare(an.n)}${count}.`);
  if (cat.k === "tm") {
    let divisor = t.nc;
    if (isHg1) {
      const units = t.form === "hg2" ? BigInt(t.nc) : BigInt(t.nc) / 2n;
      divisor = `${units} Hg₂ unit${units > 1n ? "s" : ""}`;
    }
    const reason = isHg1 ? "mercury(I)" : chargeReason(t.sym, r.rule === "knownOutside");
    steps.push(`Cation charge must balance: ${t.tot} ÷ ${divisor} → ${v.ion(cat)}; ${reason}: ${bare(cat.n)}.`);
  } else {
    steps.push(`Cation: ${v.ion(cat)} = ${bare(cat.n)} (only one common charge, so no Roman numeral).`);
  }
  return steps;
}

function covalentSteps(r, v) {
  const [[sym1, c1], [sym2, c2]] = r.elements;
  const n1 = lower(sym1);
  const root = IDE.get(sym2);
  const full = PRE[c2];
  const short = secondPrefix(c2, root);
  const steps = [];
  if (POLYF.has(r.input)) {
    steps.push(
      `If you meant the polyatomic ion ${v.f(r.input)} (with a charge), that is an ion, not a neutral compound — see the ${v.ionTable}.`,
    );
  }
  const metalloids = EL.get(sym1).m === "Metalloid" || EL.get(sym2).m === "Metalloid" ? " (or metalloids)" : "";
  const kind = NETWORK_SOLIDS.has(r.input)
    ? "covalent compound, here a network solid (a giant structure, not molecules)"
    : "covalent (molecular) compound";
  steps.push(`Both ${n1} and ${lower(sym2)} are nonmetals${metalloids} → ${kind}: use Greek prefixes.`);
  steps.push(`First element: ${c1 > 1 ? PRE[c1] + "-" : 'no "mono-" for the first element'} + ${n1}.`);
  let remark = "";
  if (short !== full) {
    remark =
      c2 === 1
        ? " (mono + oxide → monoxide)"
        : ` (US textbooks drop the final a/o before "oxide": ${short}oxide; the 2005 IUPAC rules keep it: ${full}oxide. Both are accepted.)`;
  }
  steps.push(`Second element: ${full}- + ${root}${remark}.`);
  return steps;
}

function acidSteps(r, v) {
  const an = r.acid.anion;
  const anion = bare(an.n);
  const steps = [
    !r.formula.endsWith("COOH")
      ? `Formula starts with H and the rest is the ${anion} ion (${v.ion(an)}) → an acid (when dissolved in water).`
      : `The H at the end of COOH is the acid's hydrogen and the rest is the ${anion} ion (${v.ion(an)}) → an acid (when dissolved in water).`,
  ];
  const name = baseName(r);
  if (anion === "azide") steps.push("Special name: the acid of the azide ion is hydrazoic acid.");
  else if (anion.endsWith("ide")) steps.push(`Anion ends in -ide → "hydro-…-ic acid": ${name}.`);
  else if (anion.endsWith("ate")) steps.push(`Anion ends in -ate → "-ic acid": ${name}.`);
  else steps.push(`Anion ends in -ite → "-ous acid": ${name}.`);
  if (r.alt)
    steps.push(`As a pure ${PURE_LIQUID.has(anion) ? "compound" : "gas"} (not in water) it is named "${r.alt}".`);
  return steps;
}
// The formula without the water of a hydrate.
function core(r) {
  return r.formula.split("·")[0];
}

// The name without the hydrate word a reading with water carries.
function baseName(r) {
  return r.water > 0 ? r.name.slice(0, r.name.lastIndexOf(" ")) : r.name;
}

// Step renderers, by rule: (reading, voice) → the steps before the warnings.
const RULES = {
  networkSolid: (r, v) => [
    `${v.f(core(r))} is a 1 : 1 network solid; the prefix mono- is normally left out: ${baseName(r)}.`,
  ],
  mixedOxide: (r, v) => [
    `${v.f(core(r))} is a mixed oxide: it contains the metal in two charge states (for example Fe₃O₄ = FeO·Fe₂O₃, one Fe²⁺ and two Fe³⁺). Both charges are shown: ${baseName(r)}. Common name for Fe₃O₄: magnetite.`,
  ],
  common: (r, v) => [`${v.f(core(r))} is always called by its common name, "${baseName(r)}".`],
  acid: acidSteps,
  ionic: ionicSteps,
  disulfide: (r, v) => {
    const steps = ionicSteps(r, v);
    if (r.tableNote) steps.push(`${v.f(core(r))} is ${r.tableNote}.`);
    return steps;
  },
  knownOutside: ionicSteps,
  interstitialCarbide: (r, v) => [
    `${v.f(core(r))} is an interstitial carbide: its carbon atoms sit in the gaps of the metal's lattice, so its formula gives no ionic charges to work out.`,
    `It is named metal + "carbide", with no Roman numeral: ${baseName(r)}.`,
  ],
  hydrogenCompound: (r) => [
    `Hydrogen compounds of group 16 and 17 elements are named without prefixes: ${baseName(r)}. Dissolved in water it acts as an acid.`,
  ],
  covalent: covalentSteps,
};

// Warning renderers, by code: (warning, reading, voice) → one step.
const WARNINGS = {
  lessCommonCharge: (w) => {
    const el = EL.get(w.cation.f);
    return `${el.n}(${ROM[w.cation.q]}) is outside this tool's list of common charges for ${el.n.toLowerCase()}; check that such a compound is known.`;
  },
  knownOutside: (w) => `Note: ${capital(w.note)}.`,
  usuallyWritten: (w, r, v) => `Note: the formula is usually written ${v.f(w.usual)}.`,
  order: (w, r, v) => {
    const named = `${v.f(w.usual)}, ${w.name}`;
    return w.iupac
      ? `The 2005 IUPAC rules write oxygen first, as here; textbooks write this compound ${named}.`
      : `Note: this compound is usually written the other way round: ${named}.`;
  },
  notKnown: (w, r, v) => `Note: ${v.f(w.usual)} is not a known compound (${w.reason}).`,
  otherReading: (w, r, v) =>
    `${v.f(w.typed)} can also be read as ${bare(w.cation.n)} ${bare(w.anion.n)} (${v.ion(w.cation)} with ${v.ion(w.anion)}).`,
  interstitial: (w, r, v) => `${v.f(core(r))}: ${w.note}.`,
};

// The hydrate step of a reading with water.
function waterStep(r) {
  const digits = r.formula.slice(r.formula.indexOf("·") + 1, -3) || "1";
  const n = r.water;
  const named = n < HYD.length;
  const word = named ? HYD[n] + "hydrate" : digits + "-hydrate";
  const molecules = `${digits} water molecule${n > 1 ? "s" : ""}`;
  return named
    ? `·${digits}H₂O → "${word}" (Greek prefix for ${molecules}).`
    : `·${digits}H₂O → "${word}" (${molecules}: above ${HYD.length - 1} the number is written in digits).`;
}

// The message of a reading that ends in one, in a voice.
export function renderMessage(reading, voice = HTML_VOICE) {
  if (reading.rule === "organic") return organicMessage(reading, voice.organic);
  return MESSAGES[reading.message.code](reading.message, voice);
}

// The steps of a compound reading, in a voice.
export function renderSteps(reading, voice = HTML_VOICE) {
  if (reading.rule === "organic") return organicSteps(reading, voice.organic);
  const steps = RULES[reading.rule](reading, voice);
  for (const w of reading.warnings) steps.push(WARNINGS[w.code](w, reading, voice));
  if (reading.water > 0) steps.push(waterStep(reading));
  return steps;
}

// The record of a reading (nothing for nothing).
export function renderFormulaRecord(reading) {
  if (reading == null) return null;
  let rec;
  if (!reading.ok) rec = errorRecord(renderMessage(reading));
  else if (reading.rule === "organic") rec = organicRecord(reading, renderSteps(reading));
  else {
    const extra = {};
    if (reading.type === "acid") extra.alt = reading.alt;
    if ("alt2" in reading) extra.alt2 = reading.alt2;
    rec = namingResult(reading.name, reading.type, renderSteps(reading), extra);
  }
  return rec;
}

// The record of an organic reading: the compound's name, class and molecular
// formula (and its other accepted names), or the isomers of a molecular formula.
export function organicRecord(reading, steps) {
  const { mf, cls, alt, isomers, count } = reading;
  if (isomers) return { type: "organic", mf, isomers: isomers.map(({ name, f }) => ({ name, f })), count, steps };
  return namingResult(reading.name, "organic", steps, alt?.length ? { cls, mf, alt: [...alt] } : { cls, mf });
}
