// Renderers of the name side: every sentence that name to formula shows, made
// from a reading (readings.js) and nothing else. One small renderer for each
// rule, each warning and each message code; each writes its formulas and ions
// through a formatter, so that one template gives the page's HTML (fHTML,
// ionHTML) and plain Unicode text (formulaText, ionText) for the coach and
// the practice marking to quote.
//
//   renderNameRecord(reading)   the record the page shows: { f, type, steps },
//                               { err } or null (nameToFormula's answer)
//   nameReadingSteps(reading, format)  the steps (or the one message) as a
//                               list of strings; format "html" or "text"
//   nameReadingText(reading)    the same in plain text, one string
//
// Messages are plain text in both formats (the page shows them as text).

import { EL, CATS, ANS, XAN } from "../data/derived.js";
import { IDE, ROM, PEROXIDE_METALS, SUPEROXIDE_METALS } from "../data/vocabulary.js";
import { METHANIDE_METALS } from "../data/compounds.js";
import { fHTML, ionHTML, formulaText, ionText, upperNumerals, bare, ionicFormula } from "./notation.js";
import { subscriptDigits } from "./formula-reader.js";
import { formulaResult, errorRecord } from "./records.js";
import { organicSteps, organicMessage, ORGANIC_HTML, ORGANIC_TEXT } from "./organic/steps.js";

// The two formats. An ion of the tables is written in each once, the first
// time an answer quotes it, and kept (the converter runs on every keystroke;
// writing all of them when the module loads cost start-up more than every
// answer it saved); an ion made for one reading (platinum(IV)) is written
// each time it is met.
const TABLE_IONS = new Set([...CATS, ...ANS]);
function formatOf(writeF, writeIon) {
  const written = new Map();
  function ion(i) {
    let w = written.get(i);
    if (w === undefined) {
      w = writeIon(i);
      if (TABLE_IONS.has(i)) written.set(i, w);
    }
    return w;
  }
  return { f: writeF, ion };
}
const HTML = formatOf(fHTML, ionHTML);
const TEXT = formatOf(formulaText, ionText);

// A word list as a sentence says it: "a", "a and b", "a, b and c".
function listed(words) {
  return words.length < 2 ? words.join("") : `${words.slice(0, -1).join(", ")} and ${words[words.length - 1]}`;
}

// The cations of the metals of a set, by name, in the set's order:
// "sodium", "mercury(II)" (the mercury(I) pair is no ion of the symbol Hg).
function cationsOf(set) {
  return [...set].flatMap((sym) => CATS.filter((c) => c.f === sym).map((c) => bare(c.n)));
}

// Plain text of a formula, for messages.
const plainFormula = (f) => formulaText(f);

// The formula of a reading without its water.
const baseFormula = (r) => (r.water > 0 ? r.formula.slice(0, r.formula.indexOf("·")) : r.formula);

// ---- messages, by code ----

const MESSAGES = {
  monoOnFirst: (m) => `Leave out mono- on the first element: write "${m.suggestion}".`,
  unknownAcid: () => "Unknown acid name.",
  numeralNeeded: (m) =>
    `${m.metal} can form more than one ion — include the charge as a Roman numeral, e.g. "${m.metal}(${ROM[m.q]}) …".`,
  numeralOnFixed: (m) => `${m.metal} has only one common charge, so no Roman numeral is used: write "${m.suggestion}".`,
  notRecognised: () =>
    'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  hydrateNotIonic: () => "Hydrate names apply to ionic compounds.",
  hydrogenNoPrefix: (m) =>
    `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${IDE.get(m.sym)}, H${m.k > 1 ? subscriptDigits(m.k) : ""}${m.sym}.`,
  sameElement: (m) =>
    `Both words name ${m.element}, so this names no compound: a compound of two nonmetals has two different elements.`,
  hydrogenHydride: () => "H₂ is the element hydrogen (molecules of 2 atoms), not a compound.",
  peroxideMetal: (m) => `Only ${listed(cationsOf(PEROXIDE_METALS))} form peroxides; ${m.who} does not.`,
  superoxideMetal: (m) => `Only ${listed(cationsOf(SUPEROXIDE_METALS))} form superoxides; ${m.who} does not.`,
  carbideMetal: (m) => {
    const known = [...METHANIDE_METALS].map((sym) => {
      const cat = CATS.find((c) => c.f === sym);
      return [EL.get(sym).n.toLowerCase(), plainFormula(ionicFormula(cat, XAN[1]).f)];
    });
    const only = `Only ${listed(known.map((k) => k[0]))} form carbides of the C⁴⁻ ion (${known.map((k) => k[1]).join(", ")}); ${m.who} does not.`;
    return m.interstitial
      ? `${only} Its carbides such as ${plainFormula(m.interstitial.f)}, ${m.interstitial.name}, are interstitial: carbon atoms sit in the gaps of the metal's lattice.`
      : only;
  },
};

// ---- warnings, by code: each gives one step ----

const WARNINGS = {
  otherReading: (w, r, fmt) =>
    `${fmt.f(baseFormula(r))} can also be read as ${bare(w.cation.n)} ${bare(w.anion.n)} (${fmt.ion(w.cation)} with ${fmt.ion(w.anion)}).`,
  notKnown: (w, r, fmt) => `Note: ${fmt.f(w.formula)} is not a known compound that can be isolated — ${w.reason}.`,
  notMolecular: (w, r, fmt) =>
    `Note: ${fmt.f(w.formula)} is not among the molecular compounds known to this tool: check that such a compound exists.`,
  common: (w, r, fmt) => `${fmt.f(w.formula)} is usually called by its common name, ${w.name}.`,
  monooxide: () =>
    'Note: "monooxide" keeps the o of mono-, as the 2005 IUPAC rules do for every prefix; "monoxide" is the exception they allow, and the spelling most books use.',
  knownOutside: (w) => `Note: ${w.note}.`,
  usuallyCalled: (w, r, fmt) =>
    `Note: ${fmt.f(w.formula)} is usually called ${w.name}: an interstitial carbide has no ionic charge for a numeral to give.`,
};

// ---- steps of each rule ----

function ionicSteps(r, fmt) {
  const { cation, nc, anion, na } = r.ions;
  return [
    `Cation: ${upperNumerals(r.words.cation)} = ${fmt.ion(cation)}; anion: ${upperNumerals(r.words.anion)} = ${fmt.ion(anion)}.`,
    `Balance the charges: ${nc} × (+${cation.q}) + ${na} × (${anion.q}) = 0 → ${fmt.f(baseFormula(r))}.`,
  ];
}

const RULE_STEPS = {
  ionic: ionicSteps,
  knownCompound: ionicSteps,
  mixedOxide: (r, fmt) => [`${r.name} is a mixed oxide with the metal in two charge states: ${fmt.f(r.formula)}.`],
  networkSolid: (r, fmt) => [`${r.name}: 1 : 1 network solid → ${fmt.f(r.formula)}.`],
  common: (r, fmt) => [`"${r.name}" is a common name: ${fmt.f(r.formula)}.`],
  traditional: (r, fmt) => [`"${r.old.system}" is ${r.name}, ${fmt.f(r.formula)} (${r.note}).`],
  interstitialCarbide: (r, fmt) => [
    `"${r.name}" is an interstitial carbide: carbon atoms sit in the gaps of the metal's lattice, so its formula is not worked out from ion charges: ${fmt.f(r.formula)} (${r.note}).`,
  ],
  acid: (r, fmt) => {
    const an = r.acid.anion;
    const steps = [
      `"${r.name}" comes from the ${bare(an.n)} ion, ${fmt.ion(an)}.`,
      `Add enough H⁺ to cancel the charge (${Math.abs(an.q)} H): ${fmt.f(r.formula)}.`,
    ];
    if (r.old) steps.unshift(`"${r.old.system}" is another name of ${r.name}.`);
    return steps;
  },
  hydrogenCompound: (r, fmt) => [
    `Hydrogen + ${bare(r.anion.n)} (${fmt.ion(r.anion)}) → one H for each negative charge: ${fmt.f(r.formula)}.`,
  ],
  covalent: (r, fmt) => {
    const [[s1, c1], [s2, c2]] = r.elements;
    return [
      `Two nonmetals with Greek prefixes → covalent: ${c1} ${EL.get(s1).n.toLowerCase()} and ${c2} ${EL.get(s2).n.toLowerCase()}.`,
      `Write the prefixes as subscripts (do not reduce): ${fmt.f(r.formula)}.`,
    ];
  },
};

// The water step of a hydrate name.
function hydrateStep(r) {
  const count = r.water > 1 ? String(r.water) : "";
  const word = r.words.hydrate;
  return `"${word}" = ${r.water} water molecule${r.water > 1 ? "s" : ""}: ·${count}H₂O.`;
}

// The steps of a reading (or its message, as a list of one), in a format.
export function nameReadingSteps(reading, format = "html") {
  if (!reading) return [];
  if (reading.rule === "organic")
    return reading.ok
      ? organicSteps(reading, format === "text" ? ORGANIC_TEXT : ORGANIC_HTML)
      : [organicMessage(reading, ORGANIC_TEXT)];
  if (!reading.ok) return [MESSAGES[reading.message.code](reading.message)];
  const fmt = format === "text" ? TEXT : HTML;
  const steps = RULE_STEPS[reading.rule](reading, fmt);
  for (const w of reading.warnings) steps.push(WARNINGS[w.code](w, reading, fmt));
  if (reading.water > 0) steps.push(hydrateStep(reading));
  return steps;
}

// A reading's message or steps as one plain-text string, to quote.
export function nameReadingText(reading) {
  return nameReadingSteps(reading, "text").join(" ");
}

// The record name to formula answers with, rendered from a reading.
export function renderNameRecord(reading) {
  if (!reading) return null;
  if (!reading.ok) return errorRecord(nameReadingSteps(reading)[0]);
  if (reading.rule === "organic") {
    const { cls, mf } = reading;
    return { ...formulaResult(reading.formula, "organic", nameReadingSteps(reading, "html")), cls, mf };
  }
  return formulaResult(reading.formula, reading.type, nameReadingSteps(reading, "html"));
}
