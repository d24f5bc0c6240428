// The coach's name side: the readings of a typed name, tried in order.

import { ELN, CATS, ANS, FIXED } from "../../data/derived.js";
import { IDE, NONMET, ROM, HYDROGEN_NO_PREFIX } from "../../data/vocabulary.js";
import { COMMON_NAMES, COMMON_OUTSIDE, OUTSIDE_ANIONS } from "../../data/mistakes.js";
import { KNOWN_OUTSIDE } from "../../data/compounds.js";
import { bare, genCat, gcd, prefixName, splitPrefix, upperNumerals } from "../notation.js";
import { foldTypedName as foldName, nameReading, examWordsReplaced } from "../name-to-formula.js";
import { hasWarning } from "../readings.js";
import { coachOrganic } from "./organic.js";
import {
  converts,
  readingOn,
  convertsCleanly,
  only,
  otherSide,
  compactFormula,
  elementHint,
  FORMULA_IN_NAME_BOX,
} from "./candidates.js";
import { spellingReading } from "./spelling.js";
import { BLANK } from "../formula-reader.js";

const METAL = "Metal";
const ENDS_IN_BLANK = new RegExp(`${BLANK}$`);

const ROMAN = "(viii|vii|vi|iv|v|iii|ii|i)";
const ARABIC = "(\\+?[1-8]\\+?)";
const ION_NAMES = new Map([...ANS, ...CATS].map((i) => [bare(i.n).toLowerCase(), i]));
const ANION_NAMES = new Map(ANS.map((a) => [bare(a.n).toLowerCase(), a]));

// The names of the compounds known outside their metal's common charges, in lower case.
const KNOWN_OUTSIDE_NAMES = new Set([...KNOWN_OUTSIDE.values()].map((e) => e.name.toLowerCase()));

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
    if (el.s === "H" && HYDROGEN_NO_PREFIX.has(an[0]))
      return {
        hint: `Hydrogen takes no Roman numeral, and its compounds with group 16 and 17 elements take no Greek prefixes: hydrogen ${rest}.`,
        cands: [`hydrogen ${rest}`],
      };
    const g = gcd(q, -qa);
    const kind = el.m === "Metalloid" ? "metalloid" : "nonmetal";
    return {
      hint: `${el.n} is a ${kind}: this tool names its compounds with nonmetals with Greek prefixes, not a Roman numeral.`,
      cands: [prefixName(el.s, -qa / g, an[0], q / g)],
    };
  }
  // A compound known outside the metal's one common charge keeps its numeral (silver(II) fluoride).
  if (FIXED.has(el.s) && !KNOWN_OUTSIDE_NAMES.has(`${word}(${ROM[q].toLowerCase()}) ${rest}`))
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

// Whether a metal forms an ion of charge q that is common (no step warns about it).
function commonCharge(sym, q) {
  if (CATS.some((c) => c.f === sym && c.q === q)) return true;
  const gen = genCat(sym, q);
  return gen != null && gen.gen !== true;
}

function greekIonicReading(f) {
  const cut = f.lastIndexOf(" ");
  if (cut < 0) return null;
  let cat = f.slice(0, cut);
  const anWord = f.slice(cut + 1);
  // An ion whose own name begins like a prefix (dichromate, disulfide) has none.
  if (ANION_NAMES.has(anWord)) return null;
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
  // The counts of a compound known outside its metal's one common charge
  // (silver difluoride, AgF2) are not those of the common one: its name has the numeral.
  const known = [...KNOWN_OUTSIDE.values()].find(
    (e) => e.name.startsWith(`${cat}(`) && e.name.endsWith(` ${anName}`) && e.q * nc === na * -an.q,
  );
  if (known) return { hint: `${hint}; ${known.name} is named with the metal's charge.` };
  if (ion && ion.t === "cation") return { hint: `${hint}.`, cands: [`${bare(ion.n)} ${anName}`] };
  const el = ELN.get(cat);
  if (!el || el.m !== METAL) return null;
  if (FIXED.has(el.s)) return { hint: `${hint}.`, cands: [`${cat} ${anName}`] };
  const tot = na * -an.q;
  const numeral = `${hint}; give the metal's charge as a Roman numeral instead.`;
  if (!catSplit) {
    // The number of metal atoms is not given: the charge is known only when
    // one metal atom is the one count that gives a formula in lowest terms
    // with a common charge ("iron trichloride"; not "chromium trisulfate",
    // which may be Cr2(SO4)3).
    const counts = [];
    for (let c = 1; c <= tot; c++) if (tot % c === 0 && gcd(c, na) === 1 && commonCharge(el.s, tot / c)) counts.push(c);
    if (counts.length !== 1 || counts[0] !== 1) return { hint: numeral };
  }
  if (tot % nc !== 0) return { hint: numeral };
  return { hint: numeral, cands: [`${cat}(${ROM[tot / nc]}) ${anName}`] };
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
  const [out, first] = examWordsReplaced(f);
  if (!first) return null;
  if (first[2] === "stem")
    return { hint: `The acid keeps the full stem of its element: ${first[1]}, not ${first[0]}.`, cands: [out] };
  return { hint: `${first[0]} is a British or exam form; this tool writes ${first[1]}.`, cands: [out] };
}

// Every word a name may hold: element names, with and without a Greek prefix,

const NAME_READINGS = [
  [
    "formula in the name box",
    (f, text) => {
      if (!/[A-Z0-9₀-₉]/.test(text) || /[a-z]{3}/.test(text.replace(/\([a-z]+\)$/, ""))) return null;
      const t = compactFormula(text);
      if (convertsCleanly("formula", t)) return { hint: FORMULA_IN_NAME_BOX, suggest: t, other: true };
      if (converts("formula", t)) return { hint: FORMULA_IN_NAME_BOX };
      const help = otherSide("formula", text);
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
      if (ENDS_IN_BLANK.test(text)) return null;
      // An element's name alone names the element, as in the formula box;
      // with the word "ion", or an ion's own name (chloride), the ion.
      if (core === f && ELN.has(f)) return { hint: elementHint(ELN.get(f), "name", "sodium chloride") };
      if (ION_NAMES.has(core))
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

// What a reading warns of that keeps a name from being offered: a compound
// that is not known, or not known to the tables, a charge met less often, or
// a name that has a more usual one.
const NOT_OFFERED = ["notKnown", "notMolecular", "knownOutside", "common", "monooxide"];

// The readings that build their candidates from a charge or from counts: a
// candidate of theirs that reads as an older name is not offered, since an
// older name may stand for another formula than its words say ("chlorine
// monoxide" is Cl2O, not the ClO of chlorine(II) oxide). A slip in an older
// name typed ("feric chloride") is still corrected to it.
const BUILT_FROM_COUNTS = new Set(["Roman numeral", "Greek prefixes in an ionic name"]);

// Whether a candidate name reads as a compound that may be offered.
function offerable(name, builtFromCounts) {
  const r = nameReading(name);
  return r != null && r.ok && !(builtFromCounts && r.old) && !hasWarning(r, ...NOT_OFFERED);
}

export function coachName(text, answer) {
  const reading = answer === undefined ? readingOn("name", text) : answer;
  if (reading?.rule === "organic") return coachOrganic(reading);
  if (reading?.ok === true) return null;
  const f = foldName(text);
  if (f === "") return null;
  for (const [kind, read] of NAME_READINGS) {
    const got = read(f, text);
    if (!got) continue;
    if (got.suggest !== undefined || !got.cands) return got;
    const fromCounts = BUILT_FROM_COUNTS.has(kind);
    const s = only(
      "name",
      got.cands.map(upperNumerals).filter((c) => offerable(c, fromCounts)),
      f,
    );
    if (s) return { hint: got.hint, suggest: s };
    if (got.cands.length && !got.cands.some((c) => converts("name", c))) continue;
    return { hint: got.hint };
  }
  return null;
}
