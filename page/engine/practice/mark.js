// Marking a typed answer by what it means.
//
// mark(side, asked, typed): `side` is what the student types ("formula" or
// "name"), `asked` the right answer in that form, `typed` the answer. Returns
// { right, say, mistake? }: `say` one plain-text line (with a note on the
// usual form when a right answer is written another accepted way), `mistake`
// the kind of a wrong answer: "numeral", "prefix", "ending", "hydro", "ion",
// "counts", "brackets", "order", "system" or "unreadable", and for an
// organic compound also "numbering", "chain", "alphabetical", "multiplier",
// "locant", "suffix", "carbons", "position", "substituent" or "molecular"
// (mark-organic.js).
//
// Both answers are read with the engine and compared as compounds (or ions):
// the mistake is worked out from the two readings, and each sentence states
// only what the tables say about them. A mistake's kind follows from the two
// compounds alone, so a slip gets the same kind typed as a formula or as a
// name. A name that does not read is mended slip by slip (NAME_SLIPS) to
// see what was meant; a correction is offered only toward the asked answer.
// Pure: the same call gives the same answer.

import { IONS } from "../../data/ions.js";
import { EL, ELN, ANS } from "../../data/derived.js";
import { PRE, shortPrefix, HYD, IDE, ROM, ACIDALT, NUMERAL_METALS } from "../../data/vocabulary.js";
import { EXAM_WORDS, ION_SPELLINGS } from "../../data/mistakes.js";
import { bare, capital, genCat, gcd, upperNumerals, formulaText, ionText, singleSpaced } from "../notation.js";
import { right, wrong as wrongVerdict } from "./verdict.js";
import { formulaReading, formulaReadingText, isKnownCompound, norm } from "../formula-to-name.js";
import {
  nameReading,
  nameReadingInAnySystem,
  nameReadingText,
  foldTypedName,
  examWordsReplaced,
} from "../name-to-formula.js";
import { hasWarning } from "../readings.js";
import { coach } from "../coach/index.js";
import { readFormula as readFormulaText, asciiDigits } from "../formula-reader.js";
import { oneSlipApart } from "../coach/spelling.js";
import { organicAsked, markOrganic } from "./mark-organic.js";

// ---- reading names ----

// The one-word forms of the hydrogen anions, as two words.
const HYDROGEN_WORDS = EXAM_WORDS.filter(([w]) => /hydrogen[a-z]/.test(w));

// A typed name folded for reading: trimmed, lower case, one blank between
// words, American spellings, no blank before or inside a numeral's brackets,
// an IUPAC charge number ("iron(3+)") as its Roman numeral, the hydrogen
// anions in two words.
export function foldName(text) {
  let t = foldTypedName(text)
    .replace(/ \(/g, "(")
    .replace(/\(([1-8])\+\)/g, (_, d) => `(${ROM[d].toLowerCase()})`);
  for (const [one, two] of HYDROGEN_WORDS) t = t.split(one).join(two);
  return t;
}

const squash = (s) => s.replace(/ /g, "");
const elName = (el) => el.n.toLowerCase();

// A name split into its base and its water count (0 without a hydrate word).
function splitHydrate(name) {
  const m = new RegExp(`^(.+) (${HYD.slice(1).join("|")})hydrate$`).exec(name);
  return m ? { base: m[1], water: HYD.indexOf(m[2]) } : { base: name, water: 0 };
}

// What a compound is, for comparing, taken from the engine's reading of it:
// { type, f, name, water, cat, an, nc, na, el1, c1, el2, c2, oldCat, oldAn,
// reading }. `f` is the formula without blanks and with "." for the hydrate
// dot; `name` the name as the student typed it (folded) on the name side,
// the engine's name on the formula side.
function described(reading, f, name) {
  const d = { type: reading.type, f, name, water: reading.water || 0, reading };
  const ions = reading.ions;
  if (ions && (d.type === "ionic" || d.type === "hydrate")) {
    Object.assign(d, { cat: ions.cation, an: ions.anion, nc: ions.nc, na: ions.na });
    Object.assign(d, { oldCat: !!reading.old?.cation, oldAn: !!reading.old?.anion });
  } else if (reading.acid) d.an = reading.acid.anion;
  else if (d.type === "covalent" && reading.elements?.length === 2) {
    const [[s1, c1], [s2, c2]] = reading.elements;
    Object.assign(d, { el1: EL.get(s1), c1: Number(c1), el2: EL.get(s2), c2: Number(c2) });
  }
  return d;
}

// A name read once: { reading, d } with d its description when it reads as a compound.
function readName(text) {
  const t = foldName(text);
  const reading = t === "" ? null : nameReading(t);
  return { reading, d: reading?.ok ? described(reading, norm(reading.formula), t) : null };
}

// A formula read once, likewise.
function readFormula(text) {
  const reading = formulaReading(text);
  return { reading, d: reading?.ok ? described(reading, norm(text), reading.name.toLowerCase()) : null };
}

// Whether what a reading names is a compound known as such, on either side.
function known(d) {
  if (d.reading.side === "formula") return isKnownCompound(d.reading);
  return !hasWarning(d.reading, "notKnown", "notMolecular", "lessCommonCharge");
}

// What a typed formula is, as one sentence, true whatever was typed: its
// name when it is a compound known as such; for an ionic formula not in
// lowest terms, the compound whose ratio it has; otherwise that it is no
// known compound.
function whatFormulaIs(T) {
  const shown = F(T.f.replace(".", "·"));
  if (known(T)) return `${shown} is ${upperNumerals(T.name)}`;
  const r = T.reading;
  if (r.ions && !hasWarning(r, "notKnown", "lessCommonCharge") && norm(r.formula) !== T.f)
    return `${shown} is not in lowest terms: ${F(r.formula)} is ${upperNumerals(T.name)}`;
  return `${shown} is no known compound`;
}

// What a typed name stands for, as one sentence, likewise.
function whatNameIs(T) {
  if (known(T)) return `${upperNumerals(T.name)} is ${shownF(T)}`;
  return `${upperNumerals(T.name)} would be ${shownF(T)}, which is no known compound`;
}

// ---- ions ----

const ION_LIST = IONS.filter((i) => i.f !== "Fe(CN)6" && i.f !== "Al(OH)4");
const knownIon = (body, q) => ION_LIST.some((i) => i.f === body && i.q === q);

// A typed ion formula → { body, q, written } (q 0 when no charge is written;
// `body` as this tool writes the ion, `written` as typed), or null. The
// formula reader reads the charge in every way students write it; a size
// run into the last count (SO42-) is split where a known ion results, the
// asked ion first.
function readIonFormula(text, asked) {
  const r = readFormulaText(text.trim());
  const ion = (written, q) => ({ body: respelled(written), q, written });
  if (!r.charge) return /^[A-Za-z0-9()₀-₉]+$/.test(text.trim()) ? ion(r.compact, 0) : null;
  if (r.problems.some((p) => p.code === "letters" || p.code === "other") || r.hydrate || r.state) return null;
  const q = (size) => r.charge.sign * size;
  if (!r.charge.splits) return ion(r.compact, q(r.charge.size));
  const stem = r.compact.slice(0, r.compact.length - r.charge.splits[0].count.length);
  const splits = r.charge.splits.map((s) => ion(stem + s.count, q(s.size)));
  return (
    splits.find((s) => s.body === asked.f && s.q === asked.q) ||
    splits.find((s) => knownIon(s.body, s.q)) ||
    splits.find((s) => s.body === asked.f) ||
    splits[splits.length - 1]
  );
}

// A formula with each ion put as this tool writes it where other textbooks
// write it otherwise (C2H3O2, CH3CO2, OCl: ION_SPELLINGS).
// A group counts as the ion only when no count or small letter follows it
// (HOCl, Ca(OCl)2; not the O and I3 of HOI3).
const SPELLINGS = ION_SPELLINGS.map(([from, to]) => [new RegExp(`${from}(?![0-9a-z])`, "g"), to]);
function respelled(f) {
  for (const [from, to] of SPELLINGS) f = f.replace(from, to);
  return f;
}

// A typed ion name → { ion, old } (old: a traditional name), or { el } for a
// bare element name, or null. The words of IUPAC's and the UK syllabi's
// names (ethanoate, oxonium, chlorate(I)) read as this tool's.
function readIonName(text) {
  const t = examWordsReplaced(foldName(text).replace(/ ?ion$/, ""), (kind) => kind !== "stem")[0];
  for (const i of ION_LIST) {
    if (bare(i.n).toLowerCase() === t) return { ion: i, old: false };
    if (i.old && bare(i.old).toLowerCase() === t) return { ion: i, old: true };
  }
  const m = /^([a-z]+)\((i|ii|iii|iv|v|vi|vii|viii|[1-8])\)$/.exec(t);
  const el = ELN.get(m ? m[1] : t);
  if (!el) return null;
  if (!m) return { el };
  const digit = /\d/.test(m[2]);
  const q = digit ? Number(m[2]) : ROM.indexOf(m[2].toUpperCase());
  const named = `${m[1]}(${(ROM[q] || "").toLowerCase()})`;
  const ion = ION_LIST.find((i) => bare(i.n).toLowerCase() === named) || genCat(el.s, q);
  return { el, q, digit, ion: ion || undefined };
}

// The element of a cation's formula: Hg for the mercury(I) pair Hg2.
const metalOf = (f) => (f === "Hg2" ? "Hg" : f);

function readAskedIon(side, asked) {
  if (side === "name") return readIonName(asked)?.ion || null;
  const r = readIonFormula(asked, { f: "", q: 0 });
  return (r && ION_LIST.find((i) => i.f === r.body && i.q === r.q)) || null;
}

const chargeWords = (q) => (Math.abs(q) === 1 ? "" : Math.abs(q)) + (q > 0 ? "+" : "−");

function markIon(side, ion, typed, shown) {
  const want = `${bare(ion.n)} is ${ionText(ion)}`;
  if (side === "formula") {
    if (readIonName(typed)?.ion) return wrong("unreadable", "This is a name; the question asks for the formula.");
    const r = readIonFormula(typed, ion);
    if (!r) return wrong("unreadable", "Write the ion's formula with its charge, e.g. NO3- or NO₃⁻.");
    const other = ION_LIST.find((i) => i.f === r.body && i.q === r.q);
    if (r.body === ion.f) {
      if (r.q === ion.q) return right(r.body === r.written ? "" : ionText(ion));
      if (r.q === 0) return wrong("counts", `An ion's formula shows its charge: ${want}.`);
      if (ion.k === "tm")
        return wrong(
          "numeral",
          `The Roman numeral is the charge: ${bare(ion.n)} is ${ionText(ion)}, not ${chargeWords(r.q)}.`,
        );
      return wrong("counts", `The charge is ${chargeWords(ion.q)}: ${want}.`);
    }
    if (other) return wrong(ionKind(other, ion), `${ionText(other)} is the ${bare(other.n)} ion; ${want}.`);
    const ammonia = ion.f === "NH4" && readIonFormula(typed, { f: "NH3", q: ion.q });
    if (ammonia?.body === "NH3") return wrong("ion", `${AMMONIA}.`);
    const compound = r.q === 0 && readFormula(typed).d;
    if (compound && known(compound))
      return wrong("ion", `${whatFormulaIs(compound)}, a compound, not an ion; ${want}.`);
    return wrong("unreadable", `This is no ion this tool knows; ${want}.`);
  }
  const r = readIonName(typed);
  const usual = shown || bare(ion.n);
  const asFormula = !r && readIonFormula(typed, ion);
  if (asFormula && asFormula.q !== 0 && knownIon(asFormula.body, asFormula.q))
    return wrong("unreadable", "This is a formula; the question asks for the name.");
  if (r?.digit && r.ion === ion && ion.k === "tm")
    return wrong("numeral", `Write the charge as a Roman numeral: ${want}.`);
  if (r?.ion === ion) {
    if (r.old)
      return wrong(
        "system",
        `${bare(ion.old)} is the traditional name; the question wants the systematic name: ${usual}.`,
      );
    return rightNoted(typed.trim().replace(/\s*ion$/i, ""), usual);
  }
  const typedEl = r?.el || (r?.ion?.t === "cation" && r.ion.k !== "poly" ? EL.get(metalOf(r.ion.f)) : undefined);
  if (ion.t === "cation" && ion.k === "tm" && typedEl?.s === metalOf(ion.f)) {
    if (r.ion)
      return wrong("numeral", `The Roman numeral is the charge: ${ionText(r.ion)} is ${bare(r.ion.n)}, ${want}.`);
    if (r.q === undefined)
      return wrong(
        "numeral",
        `${r.el.n} forms more than one ion, so the name gives the charge as a Roman numeral: ${want}.`,
      );
    return wrong(
      "numeral",
      `The Roman numeral is the charge: ${ionText(ion)} is ${usual}, not ${r.el.n.toLowerCase()}(${ROM[r.q]}).`,
    );
  }
  if (ion.t === "cation" && ion.k === "mono" && r?.el?.s === ion.f && r.q !== undefined)
    return wrong(
      "numeral",
      `${r.el.n} has one common charge, so its name takes no Roman numeral: ${want.replace(" is ", ", ")}.`,
    );
  if (ion.t === "anion" && ion.k === "mono" && r?.el?.s === ion.f && r.q === undefined)
    return wrong("ending", `${r.el.n} is the element; its ion ${ionText(ion)} takes the ending -ide: ${usual}.`);
  if (r?.ion) return wrong(ionKind(r.ion, ion), `${bare(r.ion.n)} is ${ionText(r.ion)}; ${ionText(ion)} is ${usual}.`);
  if (ion.f === "NH4" && /^ammonia( ion)?$/.test(foldName(typed))) return wrong("ion", `${AMMONIA}.`);
  const typedName = foldName(typed).replace(/ ?ion$/, "");
  if (ion.t === "anion" && (endingsExchanged(typedName, usual) || anionEndingExchanged(typedName, usual)))
    return wrong("ending", `${capital(usual)}, ${ionText(ion)}, ends in -${usual.slice(-3)}.`);
  const compound = !r && readName(typed).d;
  if (compound && known(compound)) return wrong("ion", `${whatNameIs(compound)}, a compound, not an ion; ${want}.`);
  const near = nearAsked(typedName, usual);
  if (near) return wrong("unreadable", `${NEAR_HINTS[near]} Did you mean ${usual}?`);
  return wrong("unreadable", `This is not the name of an ion this tool knows; ${ionText(ion)} is ${usual}.`);
}

// ---- verdicts ----

// A sentence may open with a name: it starts with a capital, and numerals are in capitals.
function wrong(mistake, say) {
  return wrongVerdict(mistake, upperNumerals(say));
}
// Right, with a note when the typed name differs from the usual one in more
// than letter case, blanks and spelling: aluminium, caesium and sulphur are
// IUPAC's and British spellings, equals of aluminum, cesium and sulfur.
function rightNoted(typed, usual) {
  return right(foldTypedName(typed) === foldTypedName(usual) ? "" : usual);
}

// The kind of mistake of one ion for another: their endings exchanged, or another ion.
const ionKind = (typed, asked) => (endingsExchanged(bare(typed.n), bare(asked.n)) ? "ending" : "ion");

// Two anion names, or two acid names, that differ only in -ate/-ite or -ic/-ous.
function endingsExchanged(a, b) {
  const swap = { ate: "ite", ite: "ate", ic: "ous", ous: "ic" };
  const m = /^(.*?)(ate|ite|ic|ous)( acid)?$/.exec(a);
  return !!m && a !== b && `${m[1]}${swap[m[2]]}${m[3] || ""}` === b;
}

const F = formulaText;
const shownF = (d) => F(d.f.replace(".", "·"));

// The charge of one cation, worked out from the anion, as one sentence.
function chargeFromAnion(d) {
  if (d.cat.f === "Hg2") return `Hg₂²⁺ is mercury(I): ${d.name}.`;
  const tot = d.na * Math.abs(d.an.q);
  const anions = `${d.na} ${bare(d.an.n)} ion${d.na > 1 ? "s carry" : " carries"}`;
  const each = d.nc > 1 ? `each of the ${d.nc} ${elName(EL.get(d.cat.f))} ions` : `the ${elName(EL.get(d.cat.f))} ion`;
  return `In ${shownF(d)}, ${anions} ${tot}−, so ${each} is +${d.cat.q}: ${upperNumerals(d.name)}.`;
}

// The mistake between two compounds that both read: what the typed one is,
// and what differs from the asked one. The kind follows from the two
// compounds alone, so a neighbour gets the same kind typed as a formula or
// as a name: another charge of the metal is the numeral, another water count
// or other numbers of atoms the prefixes, an anion or acid with the other
// ending the ending.
// The typed compound is named only when it is one known as such; otherwise
// the sentence says so, and what follows starts a sentence of its own. A
// compound the marking mended from a slip is not named at all: `lead` then
// says what was wrong, and that the answer is another compound.
function compare(T, A, side, lead = side === "name" ? whatNameIs(T) : whatFormulaIs(T)) {
  const isKnown = known(T);
  const colon = (rest) => (isKnown ? `${lead}: ${rest}` : `${lead}. ${capital(rest)}`);
  const ionicT = T.cat && (T.type === "ionic" || T.type === "hydrate");
  const ionicA = A.cat && (A.type === "ionic" || A.type === "hydrate");
  if (ionicT && ionicA) {
    if (metalOf(T.cat.f) === metalOf(A.cat.f) && T.cat !== A.cat && T.an === A.an) {
      if (side === "formula") return wrong("numeral", `${lead}. ${balance(A)}`);
      let say = `${lead}. ${chargeFromAnion(A)}`;
      if (A.nc > 1 && T.cat.q === A.nc) say += " The numeral is the charge of one ion, not the number of metal atoms.";
      return wrong("numeral", say);
    }
    if (T.cat !== A.cat && (T.cat.f !== A.cat.f || T.an !== A.an))
      return wrong("ion", colon(`${bare(A.cat.n)} is ${ionText(A.cat)}, ${bare(T.cat.n)} is ${ionText(T.cat)}.`));
    if (T.an !== A.an) {
      return wrong(
        ionKind(T.an, A.an),
        colon(`${bare(A.an.n)} is ${ionText(A.an)}, ${bare(T.an.n)} is ${ionText(T.an)}.`),
      );
    }
    if (T.water !== A.water) {
      const need =
        A.water === 0
          ? "the question asks for the compound without water."
          : `${A.water} water molecule${A.water > 1 ? "s" : ""} make${A.water > 1 ? "" : "s"} a ${HYD[A.water]}hydrate: ${side === "name" ? A.shown : shownF(A)}.`;
      return wrong("prefix", `${lead}; ${need}`);
    }
    return wrong("counts", `${lead}. ${balance(A)}`);
  }
  if (T.type === "acid" && A.type === "acid" && T.an && A.an) {
    if (T.name === "hydro" + A.name)
      return wrong("hydro", colon(`hydro- is only for acids of -ide anions; ${bare(A.an.n)} gives ${A.name}.`));
    if (A.name === "hydro" + T.name)
      return wrong("hydro", colon(`${bare(A.an.n)} is an -ide anion, so its acid takes hydro-: ${A.name}.`));
    const kind = endingsExchanged(T.reading.name?.toLowerCase() || T.name, A.name) ? "ending" : "ion";
    return wrong(kind, colon(`${A.name} comes from ${bare(A.an.n)}, ${ionText(A.an)}.`));
  }
  if (T.type === "covalent" && A.type === "covalent" && T.el1 && A.el1) {
    if (T.el1 === A.el1 && T.el2 === A.el2) return wrong("prefix", `${lead}. ${prefixCounts(A)}`);
    if (T.el1 === A.el2 && T.el2 === A.el1)
      return wrong("order", colon(`${elName(A.el1)} comes first, as in ${side === "name" ? A.name : shownF(A)}.`));
  }
  return wrong("ion", isKnown ? `${lead}, another compound.` : `${lead}.`);
}

// How the charges fix an ionic formula, as one sentence.
function balance(d) {
  const f = shownF(d);
  if (d.type === "acid")
    return `${capital(bare(d.an.n))} is ${ionText(d.an)}, so ${d.name} has ${Math.abs(d.an.q)} H: ${f}.`;
  const water = d.water ? ` and ${d.water} H₂O` : "";
  return `The charges balance with ${d.nc} ${ionText(d.cat)} and ${d.na} ${ionText(d.an)}${water}: ${f}.`;
}

function prefixCounts(d) {
  return `The prefixes give the number of each atom, ${d.c1} ${elName(d.el1)} and ${d.c2} ${elName(d.el2)}: ${
    d.name
  } is ${shownF(d)}.`;
}

// ---- the formula side ----

// The asked formula's units: { first, n1, second, n2 }, or null.
function unitsOf(A) {
  if (A.cat && A.nc) return { first: A.cat.f, n1: A.nc, second: A.an.f, n2: A.na };
  if (A.type === "acid" && A.an && /^H\d*/.test(A.f) && A.f.slice(/^H\d*/.exec(A.f)[0].length) === A.an.f)
    return { first: "H", n1: Math.abs(A.an.q), second: A.an.f, n2: 1 };
  if (A.el1) return { first: A.el1.s, n1: A.c1, second: A.el2.s, n2: A.c2 };
  return null;
}

const esc = (s) => s.replace(/[()[\]]/g, "\\$&");
const unitPattern = (u) => `(\\(${esc(u)}\\)|\\[${esc(u)}\\]|${esc(u)})(\\d*)`;
const multiAtom = (u) => /\d|[A-Z].*[A-Z]/.test(u);

// The typed formula read against the asked one's units: counts, brackets and order.
function unitsMistake(t, A, T) {
  const u = unitsOf(A);
  if (!u) return null;
  const waterPart = "(?:\\.(\\d*)H2O)?";
  const inOrder = new RegExp(`^${unitPattern(u.first)}${unitPattern(u.second)}${waterPart}$`).exec(t);
  const swapped = new RegExp(`^${unitPattern(u.second)}${unitPattern(u.first)}${waterPart}$`).exec(t);
  if (!inOrder) {
    if (!swapped) return null;
    const lead = A.cat ? `the cation, ${ionText(A.cat)}, is written first` : `${F(u.first)} is written first`;
    return wrong("order", `The elements are in the wrong order: ${lead}: ${shownF(A)}.`);
  }
  const [, g1, d1, g2, d2, w] = inOrder;
  const n1 = d1 === "" ? 1 : +d1;
  const n2 = d2 === "" ? 1 : +d2;
  const water = w === undefined ? 0 : w === "" ? 1 : +w;
  if (n1 !== u.n1 || n2 !== u.n2) {
    const k = gcd(n1, n2);
    if (A.cat && n1 * u.n2 === n2 * u.n1 && k > 1)
      return wrong(
        "counts",
        `${F(t)} has the right ions, but an ionic formula is written in lowest terms: ${shownF(A)}.`,
      );
    const is = T && T.f !== A.f ? `${whatFormulaIs(T)}. ` : "";
    if (A.el1) return wrong("counts", `${is}${prefixCounts(A)}`);
    if (A.type === "acid") return wrong("counts", `${is}${balance(A)}`);
    return wrong("counts", `${is}${balance(A)}`);
  }
  if (water !== A.water) {
    const need = A.water
      ? `${HYD[A.water]}hydrate means ${A.water} H₂O: ${shownF(A)}`
      : `there is no water in ${shownF(A)}`;
    return wrong("counts", `The water count is wrong: ${need}.`);
  }
  const bracketed = (g, u1, n) => g !== u1 || (n > 1 && multiAtom(u1) && u1 !== "Hg2");
  const need1 = u.n1 > 1 && multiAtom(u.first);
  const need2 = u.n2 > 1 && multiAtom(u.second);
  if ((g1 !== u.first) !== need1 || (g2 !== u.second) !== need2 || bracketed(g1, u.first, 0) !== need1) {
    return wrong(
      "brackets",
      need1 || need2
        ? `A polyatomic ion taken more than once goes in brackets, with its count after the bracket: ${shownF(A)}.`
        : `Brackets go round a polyatomic ion only when there is more than one of it: ${shownF(A)}.`,
    );
  }
  return wrong("counts", `A count of 1 is not written: ${shownF(A)}.`);
}

// A unit of a formula taken n times: Cl2, (SO4)3.
const unitTimes = (u, n) => (n === 1 ? u : multiAtom(u) ? `(${u})${n}` : `${u}${n}`);

// A carboxylate salt written anion first, as organic chemistry writes it
// (CH3COONa, (CH3COO)2Ca), or null.
function anionFirst(A) {
  if (!A.cat || !A.an || !/COO$/.test(A.an.f) || A.water) return null;
  return unitTimes(A.an.f, A.na) + unitTimes(A.cat.f, A.nc);
}

// A mercury(I) compound written with single mercury atoms (HgCl for Hg2Cl2), or null.
function mercuryAlone(A) {
  if (A.cat?.f !== "Hg2" || A.na % 2 !== 0) return null;
  return `Hg${unitTimes(A.an.f, A.na / 2)}${A.water ? `.${A.water > 1 ? A.water : ""}H2O` : ""}`;
}

// A salt's formula with another element's symbol in the cation's place that
// does not read ("CoCl" for CuCl): the mistake is the metal.
function otherSymbol(t, A) {
  if (!A.cat || !A.nc) return null;
  const rest = A.f.slice(unitTimes(A.cat.f, A.nc).length);
  const m = /^([A-Z][a-z]?)(\d*)(.+)$/.exec(t);
  const el = m && m[3] === rest && EL.get(m[1]);
  if (!el || el.s === metalOf(A.cat.f)) return null;
  return wrong("ion", `${el.s} is ${elName(el)}; ${shownF(A)} has ${bare(A.cat.n)}, ${ionText(A.cat)}.`);
}

function markFormula(A, typed, askedText) {
  const read = readFormula(typed);
  const T = read.d;
  if (/[⁺⁻+−^]|-$/.test(typed.trim()))
    return wrong("unreadable", "A compound has no charge: write its formula without + or −.");
  const t = norm(typed);
  const usual = askedText.replace(/\s+/g, "");
  if (t === A.f) {
    const plain = asciiDigits(typed.replace(/\s+/g, ""));
    const dotted = asciiDigits(usual);
    return right(plain === dotted ? "" : shownF(A));
  }
  // Other textbooks' ways of writing an ion (LiC2H3O2, HOCl), a carboxylate
  // salt written anion first (CH3COONa), an acid with its state.
  const usualIons = respelled(t);
  if (usualIons === A.f || usualIons === anionFirst(A)) return right(shownF(A));
  if (A.type === "acid") {
    const bare2 = t.replace(/\(aq\)$/, "");
    if (respelled(bare2) === A.f || ACIDALT.get(bare2) === A.f) return right(shownF(A));
  }
  if (norm(typed.toLowerCase()) === A.f.toLowerCase() && t !== A.f) {
    const r = read.reading;
    if (r && !r.ok && r.message.code !== "notRecognised")
      return wrong("unreadable", `${formulaReadingText(r)} The answer is ${shownF(A)}.`);
    return wrong(
      "unreadable",
      `Element symbols start with a capital letter, and a second letter is small: ${shownF(A)}.`,
    );
  }
  if (A.water && t === A.f.replace(".", ""))
    return wrong("unreadable", `A hydrate's water is written after a dot: ${shownF(A)}.`);
  const noCount = /^(.+)\.[a-z]H2O$/.exec(t);
  if (noCount && A.water && `${noCount[1]}.${A.water > 1 ? A.water : ""}H2O` === A.f)
    return wrong("prefix", `A hydrate's formula gives its number of water molecules: ${shownF(A)}.`);
  const waterFirst = /^(\d*)H2O\.(.+)$/.exec(t);
  if (waterFirst && `${waterFirst[2]}.${waterFirst[1]}H2O` === A.f)
    return wrong("order", `A hydrate's water is written last, after a dot: ${shownF(A)}.`);
  if (/NH3(?!\d)/.test(t) && t.replace(/NH3(?!\d)/g, "NH4") === A.f) return wrong("ion", `${AMMONIA}: ${shownF(A)}.`);
  if (t === mercuryAlone(A))
    return wrong(
      "counts",
      `Mercury(I) is the ion Hg₂²⁺, two mercury atoms bonded together, so its formula keeps Hg₂: ${shownF(A)}.`,
    );
  // Another compound of the same family (a salt for a salt, an acid for an
  // acid, the same two elements in their order), written as its formula is
  // written, is compared with the asked one as its name would be.
  const family =
    T &&
    ((T.cat && A.cat) ||
      (T.an && A.an && T.type === "acid" && A.type === "acid") ||
      (T.el1 && T.el1 === A.el1 && T.el2 === A.el2));
  if (family && norm(T.reading.formula) === T.f && T.f !== A.f) return compare(T, A, "formula");
  const byUnits = unitsMistake(t, A, T) || (!T && otherSymbol(t, A));
  if (byUnits) return byUnits;
  if (T) return T.f === A.f ? right(shownF(A)) : compare(T, A, "formula");
  if (readName(typed).d) return wrong("unreadable", "This is a name; the question asks for the formula.");
  return unreadable("formula", typed, read.reading, A);
}

// ---- the name side ----

// Another naming system for the asked compound, read from the typed name, or null.
function otherSystem(t, T, A) {
  const usual = A.shown;
  if (T && T.f === A.f) {
    if (A.type === "acid" && T.type !== "acid")
      return wrong(
        "system",
        `${T.name} is the name of the pure compound; in water it is an acid, and the question asks for the acid's name: ${usual}.`,
      );
    if (T.reading.rule === "traditional")
      return wrong(
        "system",
        `${T.name} is an older name for ${shownF(A)}; the question asks for the systematic name: ${usual}.`,
      );
    if (T.oldCat || T.oldAn)
      return wrong(
        "system",
        `${T.name} is a traditional name; the question asks for the systematic (Stock) name: ${usual}.`,
      );
    if (T.type === "common" || T.type !== A.type)
      return wrong(
        "system",
        `${T.name} is another name for ${shownF(A)}; the question asks for the systematic name: ${usual}.`,
      );
  }
  if (T) return null;
  // A name with IUPAC's or the UK syllabi's words (EXAM_WORDS: ethanoate,
  // sulfate(VI), oxonium) is a right name; a common name (COMMON_NAMES) is
  // another system. Either may name another compound.
  const other = nameReadingInAnySystem(t);
  if (!other?.ok || !other.old?.system) return null;
  const O = described(other, norm(other.formula), t);
  if (O.f !== A.f) return compare(O, A, "name");
  if (other.old.system === t)
    return wrong(
      "system",
      `${t} is a common name for ${shownF(A)}; the question asks for the systematic name: ${usual}.`,
    );
  return otherSystem(t, O, A) || right(usual);
}

// A word without its Greek prefix; before "oxide" the prefix may have lost
// its vowel (monoxide, pentoxide).
function stripPrefix(w) {
  for (let k = 10; k >= 1; k--) {
    const short = shortPrefix(PRE[k]);
    if (short !== PRE[k] && w.startsWith(short + "ox")) return w.slice(short.length);
    if (w.startsWith(PRE[k]) && w.length > PRE[k].length + 2) return w.slice(PRE[k].length);
    if (w.startsWith(short) && w.length > short.length + 2) return w.slice(short.length);
  }
  return w;
}

// Names that do not read, held against the asked compound: prefixes in an
// ionic name, a missing, needless or impossible numeral, a covalent name
// without prefixes or with a numeral, hydro- on an oxoacid's name.
function nameMistake(t, A) {
  const usual = A.shown;
  const words = t.split(" ");
  const { base, water } = splitHydrate(t);
  const { base: askedBase } = splitHydrate(A.name);
  if (A.cat) {
    const metal = A.cat.f === "NH4" ? "ammonium" : elName(EL.get(A.cat.f === "Hg2" ? "Hg" : A.cat.f));
    const plain = askedBase.replace(/\([ivx]+\)/, "");
    // Each word the asked one or the asked one with a Greek prefix
    // ("dipotassium dichromate", "magnesium monoxide"), one at least prefixed.
    const typedWords = base.split(" ");
    const prefixedOnly = (name) => {
      const want = name.split(" ");
      return (
        want.length === typedWords.length &&
        typedWords.every((w, i) => w === want[i] || stripPrefix(w) === want[i]) &&
        typedWords.some((w, i) => w !== want[i])
      );
    };
    if ((prefixedOnly(askedBase) || prefixedOnly(plain)) && water === A.water) {
      const tail = A.cat.k === "tm" ? "; the metal's charge is given as a Roman numeral instead" : "";
      return wrong(
        "prefix",
        `Ionic names take no Greek prefixes: the charges fix the numbers of ions${tail}: ${usual}.`,
      );
    }
    const numeral = new RegExp(`^${metal}\\(?([ivx]+|\\+?\\d\\+?)\\)?( .+)$`).exec(base);
    const rest = askedBase.slice(askedBase.indexOf(" "));
    if (base === metal + rest && A.cat.k === "tm")
      return wrong(
        "numeral",
        `${capital(metal)} forms more than one ion, so the name gives its charge as a Roman numeral. ${chargeFromAnion(A)}`,
      );
    if (numeral && numeral[2] === rest) {
      if (A.cat.k !== "tm")
        return wrong(
          "numeral",
          `${capital(metal)} has one common charge, ${ionText(A.cat)}, so its name takes no Roman numeral: ${usual}.`,
        );
      const q = /\d/.test(numeral[1]) ? +numeral[1].replace(/\+/g, "") : ROM.indexOf(numeral[1].toUpperCase());
      if (q === A.cat.q) return wrong("numeral", `Write the charge as a Roman numeral: ${usual}.`);
      return wrong("numeral", chargeFromAnion(A));
    }
  }
  if (A.el1 && t.includes("monooxide")) return wrong("prefix", `"mono" + "oxide" is written monoxide: ${usual}.`);
  if (A.el1) {
    const two = base.split(" ");
    if (two.length === 2) {
      const [w1, w2] = two;
      const first = ELN.get(stripPrefix(w1)) || ELN.get(w1.replace(/\([ivx]+\)$/, ""));
      const second = [...IDE].find(([, root]) => root === stripPrefix(w2) || root === w2);
      if (first === A.el2 && second?.[0] === A.el1.s)
        return wrong("order", `${capital(elName(A.el1))} comes first in this compound's name: ${usual}.`);
      if (first === A.el1 && second?.[0] === A.el2.s) {
        const ox = /\(([ivx]+)\)$/.exec(w1);
        if (ox) {
          const q = ROM.indexOf(ox[1].toUpperCase());
          const qa = Math.abs(ANS.find((a) => a.k === "mono" && a.f === A.el2.s)?.q || 0);
          const g = qa && gcd(q, qa);
          if (qa && (qa / g) * A.c2 === (q / g) * A.c1)
            return wrong(
              "system",
              `${t} gives an oxidation number; the question asks for the name with Greek prefixes: ${usual}.`,
            );
          return wrong("prefix", `A covalent name gives the number of each atom with Greek prefixes: ${usual}.`);
        }
        return wrong(
          "prefix",
          `${prefixCounts(A)} The first element takes no mono-; the second always has its prefix.`,
        );
      }
    }
  }
  if (A.type === "acid" && A.an) {
    if (t === "hydro" + A.name || t === "hydro " + A.name)
      return wrong("hydro", `hydro- is only for acids of -ide anions; ${bare(A.an.n)} gives ${A.name}.`);
    if ("hydro" + t === A.name)
      return wrong("hydro", `${capital(bare(A.an.n))} is an -ide anion, so its acid takes hydro-: ${A.name}.`);
    const h = /^(di|tri)?hydrogen (.+)$/.exec(examWordsReplaced(t, (kind) => kind !== "stem")[0]);
    const k = Math.abs(A.an.q);
    if (h && h[2] === bare(A.an.n) && (h[1] ? PRE.indexOf(h[1]) : 1) === k)
      return wrong(
        "system",
        `${t} names the pure compound; in water it is an acid, and the question asks for the acid's name: ${A.name}.`,
      );
  }
  if (words.length === 1 && A.type === "acid" && t + " acid" === A.name)
    return wrong("ending", `An acid's name ends with the word acid: ${A.name}.`);
  // The other ending of an anion or an acid that this tool has no ion for
  // ("potassium phosphite", "sodium carbonide", "hydrochlorous acid").
  if (A.an && water === A.water && (endingsExchanged(base, askedBase) || anionEndingExchanged(base, askedBase))) {
    const an = bare(A.an.n);
    if (A.type === "acid")
      return wrong(
        "ending",
        `${capital(A.name)} is the acid of ${an}, ${ionText(A.an)}: ${ACID_ENDINGS[an.slice(-3)]}.`,
      );
    return wrong("ending", `The anion is ${an}, ${ionText(A.an)}, with the ending -${an.slice(-3)}: ${usual}.`);
  }
  return null;
}

// Two names that differ only in the ending of their last word, -ide, -ate or -ite.
function anionEndingExchanged(a, b) {
  const [ma, mb] = [a, b].map((n) => /^(.*)(ide|ate|ite)$/.exec(n));
  return !!ma && !!mb && ma[1] === mb[1] && ma[2] !== mb[2];
}

// How an anion's ending gives its acid's name.
const ACID_ENDINGS = {
  ide: "an -ide anion's acid takes hydro- and the ending -ic",
  ate: "an -ate anion's acid takes the ending -ic",
  ite: "an -ite anion's acid takes the ending -ous",
};

function markName(A, typed) {
  const t = foldName(typed);
  const usual = A.shown;
  if (squash(t) === squash(A.name) || squash(t) === squash(foldName(usual))) return rightNoted(typed, usual);
  const read = readName(typed);
  const T = read.d;
  if (T) {
    const system = otherSystem(t, T, A);
    if (system) return system;
    if (T.f === A.f) return right(usual);
    return compare(T, A, "name");
  }
  const system = otherSystem(t, null, A);
  if (system) return system;
  const byName = nameMistake(t, A) || nameSlip(t, A);
  if (byName) return byName;
  if (readFormula(typed).d) return wrong("unreadable", "This is a formula; the question asks for the name.");
  return unreadable("name", typed, read.reading, A);
}

// The words of a name: its base's words and its hydrate word, if any.
function nameWords(t) {
  const { base, water } = splitHydrate(t);
  return { words: base.split(" "), hydrate: water ? ` ${HYD[water]}hydrate` : "" };
}

// Slips that keep a name from reading, each mended to what the student most
// plausibly meant: { kind, mend(t, A) → [mended name, what was wrong] or
// null, asked: whether only a mend to the asked compound counts }. Mended to
// the asked compound, the slip is named with its kind; mended to another
// compound, that one is compared with the asked one and the slip is said first.
const NAME_SLIPS = [
  // An element's name in place of its anion's ("sodium chlorine").
  {
    kind: "ending",
    mend(t, A) {
      const { words, hydrate } = nameWords(t);
      const last = words[words.length - 1];
      const el = ELN.get(last) || ELN.get(stripPrefix(last));
      const an = el && ANS.find((a) => a.k === "mono" && a.f === el.s);
      if (!an || words.length < 2) return null;
      // A covalent name keeps its prefix: pentachlorine → pentachloride, dioxygen → dioxide.
      const prefix = last.slice(0, last.length - elName(el).length);
      const root = bare(an.n);
      const word = (root === "oxide" ? shortPrefix(prefix) : prefix) + root;
      const name = [...words.slice(0, -1), word].join(" ") + hydrate;
      const ending = A.el1
        ? "named second in a compound, it takes the ending -ide"
        : `its ion ${ionText(an)} takes the ending -ide`;
      return [name, `${el.n} is the element; ${ending}`];
    },
  },
  // A hydrate without its water count ("copper(II) sulfate hydrate", "hydrated copper(II) sulfate").
  {
    kind: "prefix",
    asked: true,
    mend(t, A) {
      const m = /^(.+) hydrate$/.exec(t) || /^hydrated (.+)$/.exec(t);
      if (!m) return null;
      const why = A.water
        ? `A hydrate's name gives its number of water molecules with a Greek prefix`
        : "The question asks for the compound without water";
      return [m[1] + (A.water ? ` ${HYD[A.water]}hydrate` : ""), why];
    },
  },
  // Ammonia, the molecule, for its ion ammonium ("ammonia chloride").
  {
    kind: "ion",
    mend(t) {
      const name = t.replace(/\bammonia\b/, "ammonium");
      return name === t ? null : [name, AMMONIA];
    },
  },
  // The words in another order ("chloride sodium", "pentahydrate copper(II) sulfate").
  {
    kind: "order",
    mend(t, A) {
      const words = t.split(" ");
      const first =
        A.type === "acid"
          ? "the word acid comes last"
          : A.el1
            ? `${elName(A.el1)} is named first`
            : `the cation is named first${A.water ? ", the water last" : ""}`;
      for (let k = 1; k < Math.min(words.length, 6); k++) {
        const name = [...words.slice(k), ...words.slice(0, k)].join(" ");
        if (readName(name).d) return [name, `The words are in the wrong order; ${first}`];
      }
      return null;
    },
  },
  // A Roman numeral without its brackets ("iron III oxide").
  {
    kind: "numeral",
    mend(t) {
      const name = t.replace(/^([a-z]+) (i{1,3}|iv|vi{0,3}|viii) /, "$1($2) ");
      return name === t ? null : [name, "The Roman numeral goes in brackets straight after the metal"];
    },
  },
  // A digit for the Roman numeral ("iron(3) oxide").
  {
    kind: "numeral",
    mend(t) {
      const name = t.replace(/\(([1-8])\)/, (_, d) => `(${ROM[d].toLowerCase()})`);
      return name === t ? null : [name, "The charge is written as a Roman numeral"];
    },
  },
];

const AMMONIA = "Ammonia, NH₃, is a molecule; the ion NH₄⁺ is ammonium";

function nameSlip(t, A) {
  for (const slip of NAME_SLIPS) {
    const mended = slip.mend(t, A);
    const M = mended && readName(mended[0]).d;
    if (!M || (slip.asked && M.f !== A.f)) continue;
    const [, why] = mended;
    if (M.f === A.f) return wrong(slip.kind, `${why}: ${A.shown}.`);
    return compare(M, A, "name", `${why}; even so, this names another compound`);
  }
  return otherMetal(t, A);
}

// A name that starts with another metal than the asked one, without the
// numeral that metal needs ("copper chloride" for nickel(II) chloride): the
// mistake is the metal.
function otherMetal(t, A) {
  const metal = /^([a-z]+) /.exec(t)?.[1];
  const el = metal && ELN.get(metal);
  if (!A.cat || !el || !NUMERAL_METALS.includes(metal) || A.cat.f === el.s || A.cat.f === el.s + "2") return null;
  const usual = A.shown;
  return wrong("ion", `The metal of ${usual} is ${bare(A.cat.n)}, ${ionText(A.cat)}, not ${metal}.`);
}

// The coach's hint for a text that does not read; its correction only when
// it is a text of the same side. `reading` is the engine's reading of the
// text on that side: the coach is handed it, and its message is quoted.
function unreadable(side, typed, reading, A) {
  // Words of three or more small letters with a blank between are a name;
  // capitals and digits without such words a formula.
  const nameLike = /[a-z]{3,}/.test(typed) && /\S\s+\S/.test(typed.trim());
  const formulaLike =
    /^[A-Z][A-Za-z0-9()[\]·.*]*$/.test(typed.trim()) && !/[a-z]{3,}/.test(typed) && /\d|[A-Z].*[A-Z]/.test(typed);
  const c = (side === "formula" ? nameLike : formulaLike) ? { other: true } : coach(side, typed, reading);
  if (c && c.other)
    return wrong(
      "unreadable",
      side === "formula"
        ? "This looks like a name; the question asks for the formula."
        : "This looks like a formula; the question asks for the name.",
    );
  const near = side === "name" ? nearAsked(typed, A.name) : "";
  const suggest = c?.suggest && readsAs(side, c.suggest, A) ? c.suggest : near && A.shown;
  const hint = near === "numeral" || !c ? NEAR_HINTS[near] : c.hint;
  if (hint) return wrong("unreadable", hint + (suggest ? ` Did you mean ${suggest}?` : ""));
  if (reading && !reading.ok && reading.message.code !== "notRecognised")
    return wrong("unreadable", side === "formula" ? formulaReadingText(reading) : nameReadingText(reading));
  return wrong(
    "unreadable",
    side === "formula"
      ? "This formula does not read as a compound: check the symbols and counts."
      : "This name does not read as a compound: check the spelling.",
  );
}

const NEAR_HINTS = {
  numeral: "A Roman numeral is written with the capital letter I, not a small l.",
  spelling: "Check the spelling.",
};

// Whether a text reads on its side as the asked compound: a correction is
// offered only toward it.
function readsAs(side, text, A) {
  const d = side === "name" ? readName(text).d : readFormula(text).d;
  return !!d && (d.f === A.f || norm(d.reading.formula) === A.f);
}

// Whether the typed name is the asked one with a slip or two in its words,
// each word the asked one or one typing slip from it ("phosphorous
// pentachloride"): "spelling"; the asked one with a numeral's I typed as a
// small L ("iron(lll) oxide"): "numeral"; else "".
function nearAsked(typed, name) {
  const folded = foldName(typed);
  const words = folded.replace(/\(([ivxl]+)\)/g, (m) => m.replace(/l/g, "i")).split(" ");
  const want = name.toLowerCase().split(" ");
  if (words.length !== want.length) return "";
  let slips = 0;
  for (let i = 0; i < words.length; i++) {
    if (words[i] === want[i]) continue;
    // A numeral is the charge: another one is never a slip of spelling.
    if (want[i].length < 4 || want[i].includes("(") || !oneSlipApart(words[i], want[i])) return "";
    slips++;
  }
  if (slips === 0) return words.join(" ") === folded ? "" : "numeral";
  return slips <= 2 ? "spelling" : "";
}

// ---- the entry ----

// The asked answer read: { ion } or a compound's description, or null.
function readAsked(side, asked) {
  if (side === "formula") {
    if (/[⁺⁻+−^]|\d-$|[A-Za-z]-$/.test(asked.trim())) {
      const ion = readAskedIon(side, asked);
      return ion && { ion };
    }
    return readFormula(asked).d;
  }
  // A name is shown as the question writes it (its spelling, its UK or
  // IUPAC words); its reading is what the marking decides on.
  const shown = upperNumerals(singleSpaced(asked).toLowerCase().replace(/ \(/g, "("));
  const A = readName(asked).d || readInAnySystem(asked);
  if (A) return Object.assign(A, { shown });
  const ion = readAskedIon(side, asked);
  return ion && { ion, shown: shown.replace(/ ion$/, "") };
}

// A name with IUPAC's or the UK syllabi's words read as the compound it names, or null.
function readInAnySystem(text) {
  const t = foldName(text);
  const r = nameReadingInAnySystem(t);
  if (!r?.ok || !r.old?.system || r.old.system === t) return null;
  return described(r, norm(r.formula), r.name.toLowerCase());
}

// A full stop closing a typed answer, as a sentence ends, is no part of it.
const withoutFullStop = (typed) => typed.replace(/\.\s*$/, "");

export function mark(side, asked, typed) {
  if ((side !== "formula" && side !== "name") || typeof asked !== "string")
    return wrong("unreadable", 'The side is "formula" or "name", and the asked answer is text.');
  const A = readAsked(side, asked);
  const O = A && (A.ion || (A.type !== "organic" && known(A))) ? null : organicAsked(side, asked);
  if (!A && !O) return wrong("unreadable", "The asked answer is not one this tool reads.");
  const answer = typeof typed === "string" ? withoutFullStop(typed) : "";
  if (answer.trim() === "")
    return wrong("unreadable", `Nothing was typed: type the ${side === "formula" ? "formula" : "name"}.`);
  if (O) return markOrganic(side, O, answer);
  if (A.ion) return markIon(side, A.ion, answer, A.shown);
  return side === "formula" ? markFormula(A, answer, asked) : markName(A, answer);
}
