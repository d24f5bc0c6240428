// Ionic reading of a formula text: one cation (ammonium, the mercury(I) unit
// Hg2, or atoms of one metal) followed by exactly one anion of ANS, with
// charges that balance. Gives a reading (readings.js) of the compound, a
// message reading (mercury(I) typed as Hg, a carbide that is no ionic
// carbide of the metal), or nothing when the formula is not ionic in this sense.
//
// Counts are numbers while they are short enough for exact arithmetic, and
// BigInt beyond, so that the charge arithmetic stays exact for any run of
// digits a user may type; a reading keeps them as digit strings.

import { IONS } from "../data/ions.js";
import { EL, CATS, ANS, XAN } from "../data/derived.js";
import { C2M, PEROXIDE_METALS, SUPEROXIDE_METALS } from "../data/vocabulary.js";
import { DISULFIDES, NOT_KNOWN, METHANIDE_METALS } from "../data/compounds.js";
import { bare, ionicFormula, genCat, ionHTML } from "./notation.js";
import { compoundReading, messageReading } from "./readings.js";
import { renderFormulaRecord } from "./render-formula.js";

const AMMONIUM = IONS.find((i) => i.f === "NH4");
const HG1 = IONS.find((i) => i.f === "Hg2");
const CARBIDE = XAN.find((a) => a.f === "C");
const ACETYLIDE = XAN.find((a) => a.f === "C2");
const DISULFIDE = XAN.find((a) => a.f === "S2");

// The cation at the start of s: { form: "nh4" | "hg2" | "metal", sym, nc, digits, rest }, or nothing.
function ionicCation(s) {
  let m;
  if (s[0] === "(") {
    m = /^\(NH4\)(\d+)/.exec(s);
    if (m) return { form: "nh4", nc: typedCount(m[1]), rest: s.slice(m[0].length) };
    m = /^\(Hg2\)(\d+)/.exec(s);
    if (m) return { form: "hg2", sym: "Hg", nc: typedCount(m[1]), rest: s.slice(m[0].length) };
    return null;
  }
  if (s.startsWith("NH4")) return { form: "nh4", nc: 1, rest: s.slice(3) };
  m = /^([A-Z][a-z]?)(\d*)/.exec(s);
  if (!m) return null;
  const el = EL.get(m[1]);
  if (!el || el.m !== "Metal") return null;
  return { form: "metal", sym: m[1], nc: typedCount(m[2]), rest: s.slice(m[0].length) };
}

// A typed count: its digits, or 1 when there are none. Fifteen digits times
// a charge of at most 4 stay well inside a number's exact integers.
function typedCount(digits) {
  if (!digits) return 1;
  return digits.length > 15 ? BigInt(digits) : Number(digits);
}

// The anions of ANS by formula text, each list in table order; and the
// monatomic ones by symbol.
const ANIONS_BY_F = new Map();
const MONO_BY_SYMBOL = new Map();
for (const an of ANS) {
  if (!ANIONS_BY_F.has(an.f)) ANIONS_BY_F.set(an.f, []);
  ANIONS_BY_F.get(an.f).push(an);
  if (an.k === "mono") {
    if (!MONO_BY_SYMBOL.has(an.f)) MONO_BY_SYMBOL.set(an.f, []);
    MONO_BY_SYMBOL.get(an.f).push(an);
  }
}
const NONE = [];
// The cations of CATS by symbol and charge ("Fe:3"): the first in table order.
const CATION = new Map();
for (const c of CATS) if (!CATION.has(c.f + ":" + c.q)) CATION.set(c.f + ":" + c.q, c);

// A text that is one symbol-shaped piece (a capital, perhaps a small
// letter) and its digits, as [piece, digits]; or nothing.
function symbolWithCount(t) {
  const c0 = t.charCodeAt(0);
  if (!(c0 >= 65 && c0 <= 90)) return null;
  const c1 = t.charCodeAt(1);
  const end = c1 >= 97 && c1 <= 122 ? 2 : 1;
  for (let i = end; i < t.length; i++) {
    const c = t.charCodeAt(i);
    if (c < 48 || c > 57) return null;
  }
  return [t.slice(0, end), t.slice(end)];
}

// Every reading of the text after the cation as [anion, count] (the count as
// typedCount reads it), in the order tried: one symbol and its count, a bracketed anion
// and its count, the whole text as one anion.
export function ionicCandidates(rest) {
  const cands = [];
  const sym = symbolWithCount(rest);
  if (sym) for (const an of MONO_BY_SYMBOL.get(sym[0]) || NONE) cands.push([an, typedCount(sym[1])]);
  const m = rest[0] === "(" || rest[0] === "[" ? /^[\(\[](.+)[\)\]](\d+)?$/.exec(rest) : null;
  if (m) for (const an of ANIONS_BY_F.get(m[1]) || NONE) cands.push([an, typedCount(m[2])]);
  for (const an of ANIONS_BY_F.get(rest) || NONE) cands.push([an, 1]);
  return cands;
}

// Why an anion may not stand with a cation, or null when it may:
//   "noPeroxide"    O₂²⁻ with a metal that forms no peroxide (PEROXIDE_METALS;
//                   of mercury only Hg²⁺: mercury(I) peroxide is not known)
//   "noSuperoxide"  O₂⁻ with a metal other than Na, K, Rb, Cs
//   "acetylide"     C⁴⁻ with a metal whose carbide is the acetylide C₂²⁻ (C2M)
//   "notMethanide"  C⁴⁻ with a metal other than Be and Al, the only metals
//                   whose carbides hold C⁴⁻ ions
// `metal` is the cation's element symbol, or nothing for ammonium and
// Hg₂²⁺; `cat`, when known, the cation record.
export function pairing(metal, an, cat) {
  const sym = cat && cat.f === "Hg2" ? undefined : metal;
  if (an.f === "O2") {
    if (an.q === -2) return PEROXIDE_METALS.has(sym) ? null : "noPeroxide";
    return SUPEROXIDE_METALS.has(sym) ? null : "noSuperoxide";
  }
  if (an === CARBIDE) {
    if (C2M.has(sym)) return "acetylide";
    if (!METHANIDE_METALS.has(sym)) return "notMethanide";
  }
  return null;
}

// Whether an anion may stand with the cation as the name side asks it: O₂
// only with the metals that form its peroxide or superoxide, C⁴⁻ never
// with the metals whose carbide is the acetylide. (A C⁴⁻ carbide of another
// metal is refused by the formula side only, which says why.)
export function pairs(metal, an, cat) {
  const why = pairing(metal, an, cat);
  return why === null || why === "notMethanide";
}

// Every balanced reading of s as [cation, anion, anion count, total charge],
// in the order tried; with `cation` the cation read, `hgErr` set (to the
// anion) when a reading balanced only as Hg+ on an odd number of mercury
// atoms, `carbide` set to "acetylide" or "notMethanide" when the rest
// is carbon read as C⁴⁻ with a metal that forms no such carbide, and
// `oxygen` ({ code, metal, anion }) when O₂ balanced only as a peroxide or
// superoxide of a cation that forms none.
export function ionicReadings(s) {
  const out = [];
  const c = ionicCation(s);
  if (!c || c.rest === "") return Object.assign(out, { cation: c });
  for (const [an, typed] of ionicCandidates(c.rest)) {
    // Both counts as numbers, or both as BigInt when either is long.
    const N = typeof c.nc === "bigint" || typeof typed === "bigint" ? BigInt : Number;
    const nc = N(c.nc);
    const na = N(typed);
    const tot = N(-an.q) * na;
    // A count of zero names no compound: nothing balances with it.
    if (tot === N(0) || nc === N(0)) continue;
    const metal = c.form === "metal" ? c.sym : undefined;
    const why = pairing(metal, an);
    if (why === "acetylide" || why === "notMethanide") {
      if (metal) out.carbide = why;
      continue;
    }
    let cat = null;
    if (c.form === "nh4") {
      if (tot === nc) cat = AMMONIUM;
    } else if (c.form === "hg2") {
      if (tot === N(2) * nc) cat = HG1;
    } else {
      if (tot % nc !== N(0)) continue;
      const q = Number(tot / nc);
      cat = CATION.get(c.sym + ":" + q) || null;
      if (!cat && c.sym === "Hg" && q === 1) {
        if (nc % N(2) === N(0)) cat = HG1;
        else {
          out.hgErr = an;
          continue;
        }
      }
      if (!cat && an.f !== "O2") cat = genCat(c.sym, q) || null;
    }
    const refused = cat && pairing(metal, an, cat);
    if (refused) {
      if (!out.oxygen && c.sym) out.oxygen = { code: refused, metal: c.sym, anion: an };
      continue;
    }
    if (cat) out.push([cat, an, na, tot]);
  }
  out.cation = c;
  return out;
}

// A disulfide of DISULFIDES: the disulfide reading of s, with the 2+
// cation that holds it (built when the tool's charges lack it, as for
// ruthenium), or nothing.
function tableDisulfide(s, c) {
  if (c.form !== "metal" || !DISULFIDES.has(s)) return null;
  const cat = CATS.find((x) => x.f === c.sym && x.q === 2) ||
    genCat(c.sym, 2) || { f: c.sym, q: 2, n: EL.get(c.sym).n.toLowerCase() + "(II) ion", k: "tm" };
  return [{ ...cat, gen: false }, DISULFIDE, 1n, 2n];
}

// The ionic reading of s (see the top of this file), or nothing.
export function ionicReading(s) {
  const readings = ionicReadings(s);
  const c = readings.cation;
  if (readings.length > 0) {
    // A disulfide of the table is read as one, whatever else balances
    // (MnS2 is hauerite, Mn²⁺ with S₂²⁻; no manganese(IV) sulfide is known).
    // Otherwise a reading with a less common charge is taken only when no
    // other balances (CoS2 is cobalt(II) disulfide).
    const table = tableDisulfide(s, c);
    const pick = table || readings.find(([x]) => x.gen !== true) || readings[0];
    const r = ionicFromPair("ionic", s, c, pick);
    if (table) {
      r.rule = "disulfide";
      if (readings.some(([, an]) => an !== DISULFIDE)) r.tableNote = DISULFIDES.get(s);
    }
    const other = otherPair(readings, pick[0], pick[1]);
    if (other) r.warnings.push({ code: "otherReading", typed: s, cation: other[0], anion: other[1] });
    return r;
  }
  if (readings.carbide === "acetylide") {
    const metal = c.sym;
    const usual = ionicFormula(
      CATS.find((x) => x.f === metal),
      ACETYLIDE,
    ).f;
    return messageReading("formula", s, "ionic", "acetylide", { metal, usual });
  }
  if (readings.carbide === "notMethanide")
    return messageReading("formula", s, "ionic", "notIonicCarbide", { metal: c.sym });
  if (readings.oxygen) return messageReading("formula", s, "ionic", readings.oxygen.code, readings.oxygen);
  if (readings.hgErr) return messageReading("formula", s, "ionic", "mercuryI", { anion: readings.hgErr });
  return null;
}

// A reading of the pair [cat, an, na, tot] read from s with the cation c;
// `rule` names it. Its warnings: a less common charge, a formula usually
// written otherwise, a compound that is not known.
export function ionicFromPair(rule, s, c, [cat, an, na, tot]) {
  const usual = ionicFormula(cat, an);
  const isHg1 = cat.f === "Hg2" && cat.q === 2;
  const r = compoundReading("formula", s, rule, {
    type: "ionic",
    name: `${bare(cat.n)} ${bare(an.n)}`,
    formula: usual.f,
    ions: { cation: cat, nc: usual.nc, anion: an, na: usual.na },
    typed: { form: c.form, sym: c.sym, nc: String(c.nc), na: String(na), tot: String(tot) },
  });
  if (cat.gen === true) r.warnings.push({ code: "lessCommonCharge", cation: cat });
  if (!isHg1 && usual.f !== s) r.warnings.push({ code: "usuallyWritten", usual: usual.f });
  const unknown = NOT_KNOWN.get(usual.f);
  if (unknown) r.warnings.push({ code: "notKnown", usual: usual.f, reason: unknown.reason });
  return r;
}

// Whether the pair's usual formula is a compound known as such: another
// reading is mentioned only then. Of the pairs that share a formula with
// another pair, only the disulfides of DISULFIDES are.
function realPair(cat, an) {
  return an === DISULFIDE && DISULFIDES.has(ionicFormula(cat, an).f);
}

// Another balanced reading of the same formula with another cation charge
// that is a real compound (a disulfide of DISULFIDES), as [cation, anion]; or nothing.
export function otherPair(readings, cat, an) {
  const hit = readings.find(([c, a]) => a !== an && c.q !== cat.q && c.gen !== true && realPair(c, a));
  return hit ? [hit[0], hit[1]] : null;
}

// The name of another reading of the same formula (as otherPair), with
// its ions as display formulas, for the name side's step; or "".
export function otherReading(readings, cat, an) {
  const hit = otherPair(readings, cat, an);
  return hit ? `${bare(hit[0].n)} ${bare(hit[1].n)} (${ionHTML(hit[0])} with ${ionHTML(hit[1])})` : "";
}

// The ionic reading of s as a record, or nothing.
export function parseIonic(s) {
  const r = ionicReading(s);
  return r && renderFormulaRecord(r);
}
