// Name to formula: reads a compound name as a student types it and answers
// with the formula, the compound type and the explanation steps, or with one
// message that says what to fix. Pure: nothing is kept between calls.
//
// Every text that a success step quotes is a table entry (an ion name, an
// element name, a fixed name, an acid name) that the typed text was found to
// equal, never the typed text itself, so no typed markup reaches a step.
// Messages are plain text; message 5 repeats typed text and is shown as text.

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
  NUMERAL_METALS,
  HYDROGEN_NO_PREFIX,
  ACID_NAME_ALT,
} from "../data/vocabulary.js";
import { SUBD, WS_RUN, WS_ENDS, fHTML, ionHTML, bare, ionicFormula, withHydrogen, acidOf, genCat } from "./notation.js";
import { formulaResult, errorRecord, firstReading } from "./records.js";
import { pairs, ionicReadings, otherReading } from "./ionic.js";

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

const N2F_MSG = {
  monooxide: '"mono" + "oxide" is always written monoxide, e.g. carbon monoxide.',
  acid: "Unknown acid name.",
  unknown:
    'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  hydrate: "Hydrate names apply to ionic compounds.",
};

// A hydrate word closing a name: "... pentahydrate", or a count in digits
// above the prefixes' range: "... 24-hydrate".
const N2F_HYDRATE = new RegExp(`^(.+) (?:(${HYD.slice(1).join("|")})|([1-9]\\d*)-)hydrate$`);

// Trim, lower case, one blank for every run of white space, American
// spellings, no blank just inside a bracket.
export function foldTypedName(raw) {
  return raw
    .replace(WS_ENDS, "")
    .toLowerCase()
    .replace(WS_RUN, " ")
    .replace(/aluminium/g, "aluminum")
    .replace(/caesium/g, "cesium")
    .replace(/sulph/g, "sulf")
    .replace(/\( /g, "(")
    .replace(/ \)/g, ")");
}

// The first anion whose index name equals the text, or undefined.
function annLookup(text) {
  const hit = ANN.find((e) => e[0] === text);
  return hit && hit[1];
}

// The fixed-name tables are searched by name: [formula, table name] or undefined.
function byFixedName(table, text) {
  for (const [f, name] of table) if (name.toLowerCase() === text) return [f, name];
  return undefined;
}

function ionicNameResult(cationText, cat, anionText, an) {
  const metal = EL.has(cat.f) ? cat.f : undefined;
  if (!pairs(metal, an)) {
    const who = metal ? EL.get(metal).n.toLowerCase() : bare(cat.n);
    return errorRecord(
      an.f === "O2"
        ? `Only the metals of groups 1 and 2, zinc, cadmium and mercury form ${bare(an.n)}s; ${who} does not.`
        : `The carbide of ${who} is its acetylide, C₂²⁻.`,
    );
  }
  const r = ionicFormula(cat, an);
  const steps = [
    `Cation: ${upperNumeral(cationText)} = ${ionHTML(cat)}; anion: ${upperNumeral(anionText)} = ${ionHTML(an)}.`,
    `Balance the charges: ${r.nc} × (+${cat.q}) + ${r.na} × (${an.q}) = 0 → ${fHTML(r.f)}.`,
  ];
  const other = otherReading(ionicReadings(r.f), cat, an);
  if (other) steps.push(`${fHTML(r.f)} can also be read as ${other}.`);
  return formulaResult(r.f, "ionic", steps);
}

// Acid names: the acid of every anion whose acid name is the text; the last wins.
function readAcidName(text) {
  let rec = null;
  for (const a of ANS) {
    const acid = acidOf(a);
    if (!acid || acid.name !== text) continue;
    rec = formulaResult(acid.f, "acid", [
      `"${text}" comes from the ${bare(a.n)} ion, ${ionHTML(a)}.`,
      `Add enough H⁺ to cancel the charge (${Math.abs(a.q)} H): ${fHTML(acid.f)}.`,
    ]);
  }
  return rec;
}

// "hydrogen" and a monatomic anion, written as a covalent hydride.
function readHydrogenName(text) {
  if (!text.startsWith("hydrogen ")) return null;
  const rest = text.slice(9);
  const an = ANS.find((a) => a.k === "mono" && bare(a.n) === rest);
  if (!an) return null;
  const f = withHydrogen(an);
  return formulaResult(f, "covalent", [
    `Hydrogen + ${bare(an.n)} (${ionHTML(an)}) → one H for each negative charge: ${fHTML(f)}.`,
  ]);
}

// A name from the cation index, one blank, an anion name. Calcium, sodium and
// the other C2M metals form acetylides, so their "carbide" is C2(2-).
function readIndexedIonic(text) {
  for (const [name, cat] of CATN) {
    if (!text.startsWith(name + " ")) continue;
    const anionText = text.slice(name.length + 1);
    const an = anionText === "carbide" && C2M.has(cat.f) ? XAN[2] : annLookup(anionText);
    if (an) return ionicNameResult(name, cat, anionText, an);
  }
  return null;
}

// A cation name as the steps quote it: its Roman numeral in capitals, as the
// tables write it ("iron(III)").
function upperNumeral(name) {
  return name.replace(/\(([ivx]+)\)/g, (m, r) => `(${r.toUpperCase()})`);
}

// An element name with a Roman numeral the ion table may lack: "platinum(iv) chloride".
function readGeneratedIonic(text) {
  const m = /^([a-z]+)\((i|ii|iii|iv|v|vi|vii|viii)\) (.+)$/.exec(text);
  if (!m) return null;
  const el = ELN.get(m[1]);
  if (!el) return null;
  const numeral = m[2].toUpperCase();
  const cat = genCat(el.s, ROM.indexOf(numeral));
  const an = annLookup(m[3]);
  if (!cat || !an) return null;
  return ionicNameResult(`${m[1]}(${numeral})`, cat, m[3], an);
}

// The element behind an -ide name, through IDE read backwards.
function ideElement(name) {
  for (const [sym, ide] of IDE) if (ide === name) return EL.get(sym);
  return undefined;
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
  for (let k = 10; k >= 1; k--) {
    const full = PRE[k];
    for (const p of [full, shortPrefix(full)]) {
      if (!word.startsWith(p)) continue;
      const rest = word.slice(p.length);
      const el = ideElement(rest);
      if (el && (p === full || rest === "oxide")) return [k, el];
    }
  }
  return null;
}

// Two nonmetals with Greek prefixes: "dinitrogen pentoxide".
function readCovalentName(text) {
  const words = text.split(" ");
  if (words.length !== 2) return null;
  const a = readFirstPrefixed(words[0]);
  const b = readSecondPrefixed(words[1]);
  if (!a || !b || !NONMET.has(a[1].s)) return null;
  const [c1, el1] = a;
  const [c2, el2] = b;
  // Messages of this side are plain text: the formula is written with subscript digits.
  if (el1.s === "H" && HYDROGEN_NO_PREFIX.has(el2.s)) {
    const k = HYDROGEN_NO_PREFIX.get(el2.s);
    return errorRecord(
      `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${IDE.get(el2.s)}, H${k > 1 ? SUBD[k] : ""}${el2.s}.`,
    );
  }
  const f = el1.s + (c1 > 1 ? c1 : "") + el2.s + (c2 > 1 ? c2 : "");
  const steps = [
    `Two nonmetals with Greek prefixes → covalent: ${c1} ${el1.n.toLowerCase()} and ${c2} ${el2.n.toLowerCase()}.`,
    `Write the prefixes as subscripts (do not reduce): ${fHTML(f)}.`,
  ];
  if (COMMON.has(f)) steps.push(`${fHTML(f)} is usually called by its common name, ${COMMON.get(f)}.`);
  return formulaResult(f, "covalent", steps);
}

// Readings of the whole folded name, tried before a hydrate word is split off.
const WHOLE_NAME_READINGS = [monooxideSpelling, mixedOxideName, networkSolidName, monoOnFirstElement, commonNameOf];

// Readings of the name without its hydrate word, in the order they are tried;
// the first that answers, with a result or a message, decides.
const NAME_READINGS = [
  acidNamed,
  readHydrogenName,
  readIndexedIonic,
  readGeneratedIonic,
  variableMetalWithoutNumeral,
  readCovalentName,
  numeralOnFixedMetal,
  () => errorRecord(N2F_MSG.unknown),
];

export function nameToFormula(raw) {
  // Only text is a typed name; anything else counts as blank.
  if (typeof raw !== "string") return null;
  const text = foldTypedName(raw);
  if (text === "") return null;

  const whole = firstReading(WHOLE_NAME_READINGS, text);
  if (whole) return whole;

  // A hydrate word closes the name; the rest is read on its own.
  const hyd = N2F_HYDRATE.exec(text);
  const water = !hyd ? 0 : hyd[2] ? HYD.indexOf(hyd[2]) : Number(hyd[3]);
  const rec = firstReading(NAME_READINGS, hyd ? hyd[1] : text);
  if (rec.err !== undefined || water === 0) return rec;
  if (rec.type !== "ionic") return errorRecord(N2F_MSG.hydrate);
  const count = water > 1 ? String(water) : "";
  rec.f += "·" + count + "H2O";
  const word = hyd[2] ? HYD[water] + "hydrate" : water + "-hydrate";
  rec.steps.push(`"${word}" = ${water} water molecule${water > 1 ? "s" : ""}: ·${count}H₂O.`);
  rec.type = "hydrate";
  return rec;
}

// "mono" + "oxide" keeps only one o.
function monooxideSpelling(text) {
  return text.includes("monooxide") ? errorRecord(N2F_MSG.monooxide) : null;
}

function mixedOxideName(text) {
  const hit = byFixedName(MIXED, text);
  return (
    hit &&
    formulaResult(hit[0], "ionic", [
      `${hit[1]} is a mixed oxide with the metal in two charge states: ${fHTML(hit[0])}.`,
    ])
  );
}

function networkSolidName(text) {
  const hit = byFixedName(NETW, text);
  return hit && formulaResult(hit[0], "covalent", [`${hit[1]}: 1 : 1 network solid → ${fHTML(hit[0])}.`]);
}

// The first element of a covalent name takes no "mono-".
function monoOnFirstElement(text) {
  const mono = /^mono([a-z]+) [a-z]+$/.exec(text);
  if (!mono || !ELN.has(mono[1])) return null;
  return errorRecord(`Leave out mono- on the first element: write "${text.slice(4)}".`);
}

function commonNameOf(text) {
  const hit = byFixedName(COMMON, text);
  return hit && formulaResult(hit[0], "common", [`"${hit[1]}" is a common name: ${fHTML(hit[0])}.`]);
}

// A name ending in " acid" is read as an acid name or not at all.
function acidNamed(text) {
  if (!/^.+ acid$/.test(text)) return null;
  const usual = ACID_NAME_ALT.get(text);
  if (usual) {
    const rec = readAcidName(usual);
    rec.steps.unshift(`"${text}" is another name of ${usual}.`);
    return rec;
  }
  return readAcidName(text) || errorRecord(N2F_MSG.acid);
}

function variableMetalWithoutNumeral(text) {
  const variable = N2F_VARIABLE.exec(text);
  if (!variable) return null;
  const metal = variable[1];
  return errorRecord(
    `${metal} can form more than one ion — include the charge as a Roman numeral, e.g. "${metal}(II) …".`,
  );
}

// A Roman numeral after a metal of one fixed charge: suggest the name without it.
function numeralOnFixedMetal(text) {
  const numeral = /^([a-z]+)\((i|ii|iii|iv)\) /.exec(text);
  const el = numeral && ELN.get(numeral[1]);
  if (!el || !FIXED.has(el.s)) return null;
  const open = text.indexOf("(");
  const suggestion = text.slice(0, open) + text.slice(text.indexOf(")", open) + 1);
  return errorRecord(`${numeral[1]} has only one common charge, so no Roman numeral is used: write "${suggestion}".`);
}
