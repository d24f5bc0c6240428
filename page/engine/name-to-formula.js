// Name to formula: reads a compound name as a student types it into a
// reading (readings.js): the compound with its ions or elements, or the one
// message that says what to fix. Pure: nothing is kept between calls.
//
//   nameReading(raw)            the reading of a typed name; null when blank
//   nameToFormula(raw)          the page's record, rendered from that reading
//                               (render-name.js): { f, type, steps }, { err }, null
//   nameReadingSteps(r, format) the steps or message of a reading, "html" or "text"
//   nameReadingText(r)          the same as one plain-text string, to quote
//   nameReadingInAnySystem(raw) nameReading, and also names in another
//                               system's words or common names, for the marking
//   examWordsReplaced(text)     another system's or an exam's words replaced by
//                               this tool's, with the first one replaced
//
// The rules a reading names: ionic, knownCompound, interstitialCarbide,
// mixedOxide, networkSolid, common, traditional, acid, hydrogenCompound,
// covalent; a message's rule is the reading that refused (ionic, covalent,
// acid, hydrogenCompound, hydrate) or "none". Warning codes: otherReading,
// notKnown, knownOutside, common, monooxide, notMolecular. Message codes:
// monoOnFirst, unknownAcid, numeralNeeded, numeralOnFixed, notRecognised,
// hydrateNotIonic, hydrogenNoPrefix, hydrogenHydride, sameElement,
// peroxideMetal, superoxideMetal, carbideMetal.
//
// Every text that a success step quotes is a table entry (an ion name, an
// element name, a fixed name, an acid name) that the typed text was found to
// equal, never the typed text itself, so no typed markup reaches a step.
// Messages are plain text; the numeral messages repeat typed text and are
// shown as text.
//
// Besides the members readings.js defines, a name reading may hold:
//   words   an ionic name: { cation, anion, hydrate? }, the index words the
//           name was found to equal ("ferric", "bicarbonate", "pentahydrate")
//   anion   a hydrogen compound: the anion record whose hydrogen compound it is
//   note    a compound read from a table (an older name, an interstitial
//           carbide): the table's note

import { organicNameReading, withStructure } from "./organic/index.js";
import { EL, ELN, XAN, CATS, ANS, FIXED } from "../data/derived.js";
import {
  PRE,
  shortPrefix,
  HYD,
  IDE,
  NONMET,
  NETW,
  COMMON,
  MIXED,
  ROM,
  C2M,
  COMMONQ,
  NUMERAL_METALS,
  HYDROGEN_NO_PREFIX,
  ACID_NAME_ALT,
  PEROXIDE_METALS,
  SUPEROXIDE_METALS,
} from "../data/vocabulary.js";
import {
  KNOWN_OUTSIDE,
  INTERSTITIAL_CARBIDES,
  METHANIDE_METALS,
  MOLECULAR,
  NETWORK_FORMULAS,
  TRADITIONAL_NAMES,
  NOT_KNOWN,
} from "../data/compounds.js";
import { singleSpaced, prefixName, splitPrefix, bare, ionicFormula, withHydrogen, acidOf, genCat } from "./notation.js";
import { firstReading } from "./records.js";
import { ionicReadings, otherPair } from "./ionic.js";
import { COMMON_NAMES, EXAM_WORDS } from "../data/mistakes.js";
import { renderNameRecord } from "./render-name.js";

export { nameReadingText, nameReadingSteps } from "./render-name.js";

// Cation names, lower case, as pairs [name, cation]: each cation's name, then
// its -ous/-ic name if it has one; longest name first, ties in that order.
export const CATN = [];
for (const c of CATS) {
  CATN.push([bare(c.n).toLowerCase(), c]);
  if (c.k === "tm" && c.old && /ous|ic/.test(c.old)) CATN.push([bare(c.old).toLowerCase(), c]);
}
CATN.sort((a, b) => b[0].length - a[0].length);

// Anion names as pairs [name, anion]: each anion's name, then its bi- name if
// it has one; last "acetylide" for the C2 anion. A look-up takes the first equal name.
export const ANN = [];
for (const a of ANS) {
  ANN.push([bare(a.n).toLowerCase(), a]);
  if (a.old && a.old.startsWith("bi")) ANN.push([bare(a.old), a]);
}
ANN.push(["acetylide", XAN[2]]);

// A name that starts with a metal which needs a Roman numeral, and a blank.
const N2F_VARIABLE = new RegExp(`^(${NUMERAL_METALS.join("|")}) `);

// A hydrate word closing a name: "... pentahydrate", or a count in digits
// above the prefixes' range: "... 24-hydrate".
const N2F_HYDRATE = new RegExp(`^(.+) (?:(${HYD.slice(1).join("|")})|([1-9]\\d*)-)hydrate$`);

// Trim, lower case, one blank for every run of white space, American
// spellings, no blank just inside a bracket.
export function foldTypedName(raw) {
  return singleSpaced(raw)
    .toLowerCase()
    .replace(/aluminium/g, "aluminum")
    .replace(/caesium/g, "cesium")
    .replace(/sulph/g, "sulf")
    .replace(/\( /g, "(")
    .replace(/ \)/g, ")");
}

// ---- the tables, indexed for reading ----

// The first anion whose index name equals the text, or undefined.
const ANION_BY_NAME = new Map();
for (const [name, an] of ANN) if (!ANION_BY_NAME.has(name)) ANION_BY_NAME.set(name, an);
function annLookup(text) {
  return ANION_BY_NAME.get(text);
}

// The fixed-name tables, searched by name in lower case: [formula, table name] or undefined.
const BY_NAME = new Map(
  [MIXED, NETW, COMMON].map((table) => [
    table,
    new Map([...table].reverse().map(([f, name]) => [name.toLowerCase(), [f, name]])),
  ]),
);
function byFixedName(table, text) {
  return BY_NAME.get(table).get(text);
}

const CARBIDE = XAN[1];
const ACETYLIDE = XAN[2];

// A formula's elements with their counts, [[symbol, count], ...] in the
// written order (two-element and one-element formulas without brackets).
function elementsOf(f) {
  return [...f.matchAll(/([A-Z][a-z]?)(\d*)/g)].map((m) => [m[1], m[2] ? Number(m[2]) : 1]);
}

// What a formula is made of, whatever the order it is written in: "Cl2O" and "OCl2" alike.
function composition(f) {
  return elementsOf(f)
    .map(([s, n]) => `${s}${n}`)
    .sort()
    .join(" ");
}

// The molecular compounds known to the tables, by composition → the formula
// as the tables write it.
const KNOWN_MOLECULES = new Map();
for (const f of [...MOLECULAR.keys(), ...NETWORK_FORMULAS.keys(), ...COMMON.keys()]) {
  const c = composition(f); // once a formula: this runs at start-up
  if (!KNOWN_MOLECULES.has(c)) KNOWN_MOLECULES.set(c, f);
}

// The common name of a formula, by composition (H3N is ammonia), or undefined.
function commonByComposition(f) {
  const usual = KNOWN_MOLECULES.get(composition(f));
  return usual && COMMON.has(usual) ? [usual, COMMON.get(usual)] : undefined;
}

// A prefix before "oxide" written without its final vowel, as the tables'
// names write it: "pentaoxide" and "pentoxide" are looked up alike.
function elidedOxide(text) {
  return text.replace(/(mono|tetra|penta|hexa|hepta|octa|nona|deca)oxide/g, (m, p) => shortPrefix(p) + "oxide");
}

// Known compounds outside the common charges, by their name in lower case.
const KNOWN_OUTSIDE_NAMES = new Map([...KNOWN_OUTSIDE].map(([f, e]) => [e.name.toLowerCase(), [f, e]]));

// Interstitial carbides by name: the table's name, the name without its
// bracket ("iron carbide") and a word in the bracket ("cementite"); the
// first entry of a name wins ("tungsten carbide" is WC).
const INTERSTITIAL_NAMES = new Map();
for (const [f, e] of INTERSTITIAL_CARBIDES) {
  const name = e.name.toLowerCase();
  const m = /^(.+) \(([a-z ]+)\)$/.exec(name);
  const plain = name.replace(/ \(.*\)$/, "");
  for (const n of [name, plain, m && m[2]]) if (n && !INTERSTITIAL_NAMES.has(n)) INTERSTITIAL_NAMES.set(n, [f, e]);
}

// The interstitial carbide of a metal, the first the table lists, or undefined.
function interstitialOf(sym) {
  for (const [f, e] of INTERSTITIAL_CARBIDES) if (elementsOf(f)[0][0] === sym) return { f, name: e.name };
  return undefined;
}

// ---- readings ----

// Readings of this side (readings.js), built with the members in one order.
// `input` is filled in once the whole name is read.
function reading(rule, fields) {
  const r = { side: "name", input: "", rule, ok: true, water: 0, warnings: [] };
  for (const k in fields) r[k] = fields[k];
  return r;
}
function message(rule, code, data) {
  const m = { code };
  for (const k in data) if (data[k] !== undefined) m[k] = data[k];
  return { side: "name", input: "", rule, ok: false, warnings: [], message: m };
}

// A cation and an anion read from the words of a name: the ionic compound, or
// the message that says why these two ions form none.
function ionicNameReading(words, cat, an) {
  const metal = EL.has(cat.f) ? cat.f : undefined;
  const who = metal ? EL.get(metal).n.toLowerCase() : bare(cat.n);
  if (an.f === "O2" && an.q === -2 && !PEROXIDE_METALS.has(metal)) return message("ionic", "peroxideMetal", { who });
  if (an.f === "O2" && an.q === -1 && !SUPEROXIDE_METALS.has(metal))
    return message("ionic", "superoxideMetal", { who });
  const r = ionicFormula(cat, an);
  if (an === CARBIDE && !METHANIDE_METALS.has(metal)) {
    // An interstitial carbide whose formula the charges happen to give (tungsten(IV) carbide, WC).
    const known = INTERSTITIAL_CARBIDES.get(r.f);
    if (known) {
      const rec = interstitialReading(r.f, known);
      rec.warnings.push({ code: "usuallyCalled", formula: r.f, name: known.name });
      return rec;
    }
    return message("ionic", "carbideMetal", { who, interstitial: metal && interstitialOf(metal) });
  }
  const warnings = [];
  const others = ionicReadings(r.f);
  const other = otherPair(others, cat, an);
  if (other) warnings.push({ code: "otherReading", cation: other[0], anion: other[1] });
  const nk = NOT_KNOWN.get(r.f);
  if (nk) warnings.push({ code: "notKnown", formula: r.f, reason: nk.reason });
  const rec = reading("ionic", {
    type: "ionic",
    name: `${bare(cat.n)} ${bare(an.n)}`,
    formula: r.f,
    ions: { cation: cat, nc: r.nc, anion: an, na: r.na },
    words,
    warnings,
  });
  // An -ous/-ic or bi- name read: the index words are the ions' old names.
  const oldCation = cat.old !== undefined && words.cation === bare(cat.old).toLowerCase();
  const oldAnion = an.old !== undefined && words.anion === bare(an.old);
  if (oldCation || oldAnion)
    rec.old = oldCation && oldAnion ? { cation: true, anion: true } : oldCation ? { cation: true } : { anion: true };
  return rec;
}

function interstitialReading(f, entry) {
  return reading("interstitialCarbide", {
    type: "common",
    name: entry.name,
    formula: f,
    elements: elementsOf(f),
    note: entry.note,
  });
}

// Acid names: the acid of every anion whose acid name is the text; the last wins.
function readAcidName(text) {
  let hit = null;
  for (const a of ANS) {
    const acid = acidOf(a);
    if (acid && acid.name === text) hit = [a, acid];
  }
  return hit && reading("acid", { type: "acid", name: text, formula: hit[1].f, acid: { anion: hit[0] } });
}

// A name ending in " acid" is read as an acid name or not at all.
function acidNamed(text) {
  if (!/^.+ acid$/.test(text)) return null;
  const usual = ACID_NAME_ALT.get(text);
  if (usual) return Object.assign(readAcidName(usual), { old: { system: text } });
  return readAcidName(text) || message("acid", "unknownAcid");
}

// "hydrogen" and an -ide name: the hydrogen compound, written as textbooks
// write it (NH3, CH4, PH3 with hydrogen second) and called by its common
// name where it has one. Hydrogen with hydride is the element.
function readHydrogenName(text) {
  if (!text.startsWith("hydrogen ")) return null;
  const rest = text.slice(9);
  const el = ideElement(rest);
  if (!el) return null;
  if (el.s === "H") return message("hydrogenCompound", "hydrogenHydride");
  let an = ANS.find((a) => a.k === "mono" && a.f === el.s);
  if (!an && HYDROGEN_NO_PREFIX.has(el.s))
    an = { f: el.s, q: -HYDROGEN_NO_PREFIX.get(el.s), n: `${rest} ion`, t: "anion", k: "mono" };
  if (!an) return null;
  const common = commonByComposition(withHydrogen(an));
  const formula = common ? common[0] : withHydrogen(an);
  return reading("hydrogenCompound", {
    type: "covalent",
    name: common ? common[1] : `hydrogen ${rest}`,
    formula,
    elements: elementsOf(formula),
    anion: an,
    warnings: common ? [{ code: "common", formula, name: common[1] }] : [],
  });
}

// A name of a compound known outside the common charges: "silver(ii) fluoride" is AgF2.
function knownOutsideName(text) {
  const hit = KNOWN_OUTSIDE_NAMES.get(text);
  if (!hit) return null;
  const [f, e] = hit;
  const [, cationWord, anionWord] = /^(.+\)) (.+)$/.exec(text);
  const el = EL.get(e.sym);
  const cat = { f: e.sym, q: e.q, n: `${el.n.toLowerCase()}(${ROM[e.q]}) ion`, t: "cation", k: "tm" };
  const an = annLookup(anionWord);
  const r = ionicFormula(cat, an);
  return reading("knownCompound", {
    type: "ionic",
    name: e.name,
    formula: f === r.f ? f : r.f,
    ions: { cation: cat, nc: r.nc, anion: an, na: r.na },
    words: { cation: cationWord, anion: anionWord },
    warnings: [{ code: "knownOutside", note: e.note }],
  });
}

// A name from the cation index, one blank, an anion name. Calcium, sodium and
// the other C2M metals form acetylides, so their "carbide" is C2(2-).
function readIndexedIonic(text) {
  for (const [name, cat, withBlank] of CATN_BLANK) {
    if (!text.startsWith(withBlank)) continue;
    const anionText = text.slice(withBlank.length);
    const an = anionText === "carbide" && C2M.has(cat.f) ? ACETYLIDE : annLookup(anionText);
    if (an) return ionicNameReading({ cation: name, anion: anionText }, cat, an);
  }
  return null;
}

// The cation index with each name followed by its blank, as a name starts.
const CATN_BLANK = CATN.map(([name, cat]) => [name, cat, name + " "]);

// An element name with a Roman numeral the ion table may lack: "platinum(iv) chloride".
function readGeneratedIonic(text) {
  const m = /^([a-z]+)\((i|ii|iii|iv|v|vi|vii|viii)\) (.+)$/.exec(text);
  if (!m) return null;
  const el = ELN.get(m[1]);
  if (!el) return null;
  const cat = genCat(el.s, ROM.indexOf(m[2].toUpperCase()));
  const an = annLookup(m[3]);
  if (!cat || !an) return null;
  return ionicNameReading({ cation: `${m[1]}(${m[2]})`, anion: m[3] }, cat, an);
}

// The element behind an -ide name, through IDE read backwards.
const IDE_ELEMENT = new Map([...IDE].map(([sym, ide]) => [ide, EL.get(sym)]));
function ideElement(name) {
  return IDE_ELEMENT.get(name);
}

// Count and element of the first word of a prefixed name; mono is optional there.
function readFirstPrefixed(word) {
  for (let k = 10; k >= 2; k--) {
    const el = word.startsWith(PRE[k]) ? ELN.get(word.slice(PRE[k].length)) : undefined;
    if (el) return [k, el];
  }
  const el = ELN.get(word.startsWith("mono") ? word.slice(4) : word);
  return el ? [1, el] : null;
}

// Count and element of the second word: a prefix is required, and before
// "oxide" it may drop its final a or o (monoxide, pentoxide).
function readSecondPrefixed(word) {
  const split = splitPrefix(word, ideElement);
  return split && [split[0], ideElement(split[1])];
}

// Two nonmetals with Greek prefixes: "dinitrogen pentoxide". A formula that
// no table knows as a compound is written with a note that says so.
function readCovalentName(text) {
  const words = text.split(" ");
  if (words.length !== 2) return null;
  const a = readFirstPrefixed(words[0]);
  const b = readSecondPrefixed(words[1]);
  if (!a || !b || !NONMET.has(a[1].s)) return null;
  const [c1, el1] = a;
  const [c2, el2] = b;
  if (el1 === el2) return message("covalent", "sameElement", { element: el1.n.toLowerCase() });
  if (el1.s === "H" && HYDROGEN_NO_PREFIX.has(el2.s))
    return message("covalent", "hydrogenNoPrefix", { sym: el2.s, k: HYDROGEN_NO_PREFIX.get(el2.s) });
  const f = el1.s + (c1 > 1 ? c1 : "") + el2.s + (c2 > 1 ? c2 : "");
  const warnings = [];
  if (COMMON.has(f)) warnings.push({ code: "common", formula: f, name: COMMON.get(f) });
  if (words[1] === "monooxide") warnings.push({ code: "monooxide" });
  if (!KNOWN_MOLECULES.has(composition(f))) warnings.push({ code: "notMolecular", formula: f });
  const prefixed = prefixName(el1.s, c1, el2.s, c2);
  return reading("covalent", {
    type: "covalent",
    name: COMMON.get(f) ?? prefixed,
    formula: f,
    elements: [
      [el1.s, c1],
      [el2.s, c2],
    ],
    warnings,
  });
}

function mixedOxideName(text) {
  const hit = byFixedName(MIXED, text);
  return hit && reading("mixedOxide", { type: "ionic", name: hit[1], formula: hit[0] });
}

function networkSolidName(text) {
  const hit = byFixedName(NETW, text);
  return (
    hit && reading("networkSolid", { type: "covalent", name: hit[1], formula: hit[0], elements: elementsOf(hit[0]) })
  );
}

// The first element of a covalent name takes no "mono-".
function monoOnFirstElement(text) {
  const mono = /^mono([a-z]+) [a-z]+$/.exec(text);
  if (!mono || !ELN.has(mono[1])) return null;
  return message("covalent", "monoOnFirst", { suggestion: text.slice(4) });
}

function commonNameOf(text) {
  const hit = byFixedName(COMMON, text);
  return hit && reading("common", { type: "common", name: hit[1], formula: hit[0] });
}

// Older names of molecular compounds (phosphorus pentoxide is P4O10).
function traditionalName(text) {
  const hit = TRADITIONAL_NAMES.get(text.includes("oxide") ? elidedOxide(text) : text);
  return (
    hit &&
    reading("traditional", {
      type: "covalent",
      name: hit.name,
      formula: hit.f,
      elements: elementsOf(hit.f),
      old: { system: text },
      note: hit.note,
    })
  );
}

// The names of interstitial carbides (tungsten carbide, cementite).
function interstitialName(text) {
  const hit = INTERSTITIAL_NAMES.get(text);
  return hit && interstitialReading(hit[0], hit[1]);
}

function variableMetalWithoutNumeral(text) {
  const variable = N2F_VARIABLE.exec(text);
  if (!variable) return null;
  const metal = variable[1];
  // The example's charge is one the metal commonly takes: II where it is one, else the first (gold(I)).
  const charges = COMMONQ.get(ELN.get(metal).s) || [2, 3];
  return message("ionic", "numeralNeeded", { metal, q: charges.includes(2) ? 2 : charges[0] });
}

// A Roman numeral after a metal of one fixed charge: suggest the name without it.
function numeralOnFixedMetal(text) {
  const numeral = /^([a-z]+)\((i|ii|iii|iv)\) /.exec(text);
  const el = numeral && ELN.get(numeral[1]);
  if (!el || !FIXED.has(el.s)) return null;
  const open = text.indexOf("(");
  const suggestion = text.slice(0, open) + text.slice(text.indexOf(")", open) + 1);
  return message("ionic", "numeralOnFixed", { metal: numeral[1], suggestion });
}

// Readings of the whole folded name, tried before a hydrate word is split off.
const WHOLE_NAME_READINGS = [
  mixedOxideName,
  networkSolidName,
  monoOnFirstElement,
  commonNameOf,
  traditionalName,
  interstitialName,
];

// Readings of the name without its hydrate word, in the order they are tried;
// the first that answers, with a compound or a message, decides.
const NAME_READINGS = [
  acidNamed,
  readHydrogenName,
  knownOutsideName,
  readIndexedIonic,
  readGeneratedIonic,
  variableMetalWithoutNumeral,
  readCovalentName,
  numeralOnFixedMetal,
  () => message("none", "notRecognised"),
];

// The reading of a typed name (readings.js), or null for blank input. Every
// answer of this side is rendered from it (render-name.js).
export function nameReading(raw) {
  // Only text is a typed name; anything else counts as blank.
  if (typeof raw !== "string") return null;
  const text = foldTypedName(raw);
  if (text === "") return null;
  const r = organicOrNot(text, readName(text));
  r.input = text;
  return r;
}

// An organic name read by the organic engine: its reading when it names a
// compound, or its message in place of "not recognised". Only text with one
// of the organic stems, ending as an organic name ends, with no bracket but
// an E/Z descriptor's, is handed to it.
const ORGANIC_WORD = /meth|eth|prop|but|pent|hex|hept|oct|non|dec|cos|benz|phen|anil|tolu|acet|form|glyc|yl/;
const ORGANIC_END =
  /(?:ane|ene|yne|ol|al|one|ine|oate|acetate|formate|benzoate|carboxylate|propionate|butyrate|acid|yde|form)$/;
// A name the other rules read (acetic acid, methane) that the organic engine
// reads too keeps their answer and gains the structure (withStructure).
function organicOrNot(text, r) {
  if (!ORGANIC_END.test(text) || !ORGANIC_WORD.test(text) || /\((?![ez]\)-)/.test(text)) return r;
  if (r.ok) return withStructure(r, () => organicNameReading(text));
  const o = organicNameReading(text);
  if (o?.ok && o.cls === "carboxylic acid") {
    // An acid the acid rules name ("ethanoic acid" is acetic acid): read as
    // that acid, named in another system.
    for (const name of [o.name, ...o.alt]) {
      const acid = readName(name);
      if (acid.ok && acid.type === "acid")
        return withStructure(Object.assign(acid, { old: { ...acid.old, system: text } }), () => o);
    }
  }
  if (o && (o.ok || r.message.code === "notRecognised")) return o;
  return r;
}

function readName(text) {
  const whole = firstReading(WHOLE_NAME_READINGS, text);
  if (whole) return whole;

  // A hydrate word closes the name; the rest is read on its own.
  const hyd = N2F_HYDRATE.exec(text);
  const water = !hyd ? 0 : hyd[2] ? HYD.indexOf(hyd[2]) : Number(hyd[3]);
  const r = firstReading(NAME_READINGS, hyd ? hyd[1] : text);
  if (!r.ok || water === 0) return r;
  if (r.type !== "ionic") return message("hydrate", "hydrateNotIonic");
  const typed = hyd[2] ? HYD[water] + "hydrate" : water + "-hydrate";
  return Object.assign(r, {
    type: "hydrate",
    formula: `${r.formula}·${water > 1 ? water : ""}H2O`,
    name: `${r.name} ${water < HYD.length ? HYD[water] + "hydrate" : typed}`,
    water,
    words: { ...r.words, hydrate: typed },
  });
}

// Name to formula: the record the page shows, rendered from the reading.
export function nameToFormula(raw) {
  return renderNameRecord(nameReading(raw));
}

// The reading of a name that may use another naming system's words or a
// common name: what nameReading reads, and beyond it a name with the words of
// another system or exam ("sodium ethanoate", "iron(III) sulfate(VI)",
// "sodium hydrogencarbonate") or a common name ("table salt"), read as the
// name this tool writes, with `old.system` the word or name read. For the
// practice marking, which accepts a right answer in another system; the
// converter itself reads only its own names.
export function nameReadingInAnySystem(raw) {
  const r = nameReading(raw);
  // An organic reading gives way to the name this tool writes for the same
  // acid or salt in its own system ("ethanoic acid" is acetic acid).
  if (r === null || (r.ok && r.rule !== "organic")) return r;
  const text = r.input;
  const common = COMMON_NAMES.get(text);
  if (common) return asSystem(nameReading(common), text, text) || r;
  const [out, first] = examWordsReplaced(text, (kind) => kind !== "stem");
  return (first && asSystem(nameReading(out), text, first[0])) || r;
}

// Each EXAM_WORDS entry as a pattern that matches at the start of a word
// only, so that sulfate(vi) is not found inside thiosulfate(vi).
const EXAM_WORD_STARTS = EXAM_WORDS.map(([from]) => new RegExp(`(^| )${from.replace(/[()]/g, "\\$&")}`, "g"));

// A name with every word of another system or exam (EXAM_WORDS, those of
// the kinds `takes` accepts) replaced by the word this tool writes, and the
// first entry replaced ([from, to, kind]), or null when none is there.
export function examWordsReplaced(text, takes = () => true) {
  let out = text;
  let first = null;
  EXAM_WORDS.forEach((entry, i) => {
    const [from, to, kind] = entry;
    if (!takes(kind) || !out.includes(from)) return;
    const replaced = out.replace(EXAM_WORD_STARTS[i], `$1${to}`);
    if (replaced === out) return;
    out = replaced;
    first = first || entry;
  });
  return [out, first];
}

function asSystem(r, input, word) {
  return r && r.ok ? Object.assign(r, { input, old: { ...r.old, system: word } }) : null;
}
