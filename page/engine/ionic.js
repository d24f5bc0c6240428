// Ionic reading of a formula text: one cation (ammonium, the mercury(I) unit
// Hg2, or atoms of one metal) followed by exactly one anion of ANS, with
// charges that balance. Gives a naming result, the mercury(I) error record,
// or nothing when the formula is not ionic in this sense.
//
// Counts are read as BigInt so that the charge arithmetic stays exact for
// any run of digits a user may type.

import { IONS } from "../data/ions.js";
import { EL, CATS, ANS, XAN } from "../data/derived.js";
import { ROM, QOK, C2M, PEROXIDE_METALS } from "../data/vocabulary.js";
import { fHTML, ionHTML, bare, ionicFormula, genCat } from "./notation.js";
import { namingResult, errorRecord } from "./records.js";

const HG1_MSG = "Mercury(I) exists only as the pair Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl.";

// The cation at the start of s: { form: "nh4" | "hg2" | "metal", sym, nc, rest }, or nothing.
function ionicCation(s) {
  let m = /^\(NH4\)(\d+)/.exec(s);
  if (m) return { form: "nh4", nc: BigInt(m[1]), rest: s.slice(m[0].length) };
  if (s.startsWith("NH4")) return { form: "nh4", nc: 1n, rest: s.slice(3) };
  m = /^\(Hg2\)(\d+)/.exec(s);
  if (m) return { form: "hg2", sym: "Hg", nc: BigInt(m[1]), rest: s.slice(m[0].length) };
  m = /^([A-Z][a-z]?)(\d*)/.exec(s);
  if (!m) return null;
  const el = EL.get(m[1]);
  if (!el || el.m !== "Metal") return null;
  return { form: "metal", sym: m[1], nc: typedCount(m[2]), rest: s.slice(m[0].length) };
}

// A typed count: its digits, or 1 when there are none.
function typedCount(digits) {
  return digits ? BigInt(digits) : 1n;
}

// Every reading of the text after the cation as [anion, count], in the order tried.
function ionicCandidates(rest) {
  const cands = [];
  let m = /^([A-Z][a-z]?)(\d*)$/.exec(rest);
  if (m) {
    for (const an of ANS) if (an.k === "mono" && an.f === m[1]) cands.push([an, typedCount(m[2])]);
  }
  m = /^[\(\[](.+)[\)\]](\d+)?$/.exec(rest);
  if (m) {
    for (const an of ANS) if (an.f === m[1]) cands.push([an, typedCount(m[2])]);
  }
  for (const an of ANS) if (an.f === rest) cands.push([an, 1n]);
  return cands;
}

// Whether an anion may stand with the cation at all: O2 is a peroxide or
// superoxide only with the metals that form them, and C(4-) is no carbide of
// the metals whose carbide is the acetylide C2(2-).
// `metal` is the cation's element symbol, or nothing for ammonium and Hg2.
export function pairs(metal, an) {
  if (an.f === "O2") return PEROXIDE_METALS.has(metal);
  if (an === CARBIDE) return !C2M.has(metal);
  return true;
}
const CARBIDE = XAN.find((a) => a.f === "C");
const ACETYLIDE = XAN.find((a) => a.f === "C2");

// Every balanced reading of s as [cation, anion, anion count, total charge],
// in the order tried; with `hgErr` set when a reading balanced only as Hg+
// on an odd number of mercury atoms, and `carbide` when s is C(4-) with a
// metal whose carbide is the acetylide.
export function ionicReadings(s) {
  const out = [];
  const c = ionicCation(s);
  if (!c || c.rest === "") return Object.assign(out, { cation: c });
  const ammonium = IONS.find((i) => i.f === "NH4");
  const hg1 = IONS.find((i) => i.f === "Hg2");
  const nc = c.nc;
  for (const [an, na] of ionicCandidates(c.rest)) {
    const tot = BigInt(-an.q) * na;
    // A count of zero names no compound: nothing balances with it.
    if (tot === 0n || nc === 0n) continue;
    if (!pairs(c.form === "metal" ? c.sym : undefined, an)) {
      if (an === CARBIDE && (tot * 2n) % nc === 0n) out.carbide = true;
      continue;
    }
    let cat = null;
    let q = 0;
    if (c.form === "nh4") {
      if (tot === nc) cat = ammonium;
    } else if (c.form === "hg2") {
      if (tot === 2n * nc) cat = hg1;
    } else {
      if (tot % nc !== 0n) continue;
      q = Number(tot / nc);
      cat = CATS.find((x) => x.f === c.sym && x.q === q) || null;
      if (!cat && c.sym === "Hg" && q === 1) {
        if (nc % 2n === 0n) cat = hg1;
        else {
          out.hgErr = true;
          continue;
        }
      }
      if (!cat && an.f !== "O2") cat = genCat(c.sym, q) || null;
    }
    if (cat) out.push([cat, an, na, tot]);
  }
  out.cation = c;
  return out;
}

export function parseIonic(s) {
  const readings = ionicReadings(s);
  if (readings.length > 0) {
    // A reading with a less common charge is taken only when no other balances (CoS2 is cobalt(II) disulfide).
    const [cat, an, na, tot] = readings.find(([c]) => c.gen !== true) || readings[0];
    const r = ionicResult(s, readings.cation, cat, an, na, tot);
    const other = otherReading(readings, cat, an);
    if (other) r.steps.push(`${fHTML(s)} can also be read as ${other}.`);
    return r;
  }
  if (readings.carbide) {
    const metal = readings.cation.sym;
    const usual = ionicFormula(
      CATS.find((x) => x.f === metal),
      ACETYLIDE,
    ).f;
    return errorRecord(
      `${EL.get(metal).n} carbide is ${fHTML(usual)}: its carbide ion is the acetylide ion C₂²⁻, not C⁴⁻.`,
    );
  }
  return readings.hgErr ? errorRecord(HG1_MSG) : null;
}

// The name of another reading of the same formula with another cation charge
// (CuMnO4: copper(I) permanganate or copper(II) manganate; Cu2S2: copper(II)
// sulfide or copper(I) disulfide), when that reading needs no less common
// charge; or nothing.
export function otherReading(readings, cat, an) {
  const hit = readings.find(([c, a]) => a !== an && c !== cat && c.gen !== true);
  return hit ? `${bare(hit[0].n)} ${bare(hit[1].n)} (${ionHTML(hit[0])} with ${ionHTML(hit[1])})` : "";
}

// Why the cation's name carries a Roman numeral. A metal that this tool lets
// take one charge only (zirconium, indium, …) still gets the Stock numeral,
// but not for the reason that it has several charges to tell apart.
function chargeReason(sym) {
  const allowed = QOK.get(sym);
  if (allowed && allowed.length === 1 && sym !== "Hg")
    return "its compounds are named with the charge as a Roman numeral (Stock name)";
  return "the metal has more than one possible charge, so add a Roman numeral";
}

function ionicResult(s, c, cat, an, na, tot) {
  const isHg1 = cat.f === "Hg2" && cat.q === 2;
  const steps = [];
  if (c.form === "nh4") {
    steps.push("It starts with the ammonium ion (NH₄⁺), so it is an ionic compound: name the cation, then the anion.");
  } else {
    const metal = c.form === "hg2" ? "mercury" : EL.get(c.sym).n.toLowerCase();
    steps.push(`It starts with a metal, ${metal}, so it is an ionic compound: name the cation, then the anion.`);
  }
  const count = na === 1n ? "" : ` (${na} of them, total charge −${tot})`;
  steps.push(`Anion: ${ionHTML(an)} = ${bare(an.n)}${count}.`);
  if (cat.k === "tm") {
    let divisor = String(c.nc);
    if (isHg1) {
      const units = c.form === "hg2" ? c.nc : c.nc / 2n;
      divisor = `${units} Hg₂ unit${units > 1n ? "s" : ""}`;
    }
    const reason = isHg1 ? "mercury(I)" : chargeReason(c.sym);
    steps.push(`Cation charge must balance: ${tot} ÷ ${divisor} → ${ionHTML(cat)}; ${reason}: ${bare(cat.n)}.`);
  } else {
    steps.push(`Cation: ${ionHTML(cat)} = ${bare(cat.n)} (only one common charge, so no Roman numeral).`);
  }
  if (cat.gen === true) {
    const el = EL.get(cat.f);
    steps.push(
      `${el.n}(${ROM[cat.q]}) is outside this tool's list of common charges for ${el.n.toLowerCase()}; check that such a compound is known.`,
    );
  }
  if (!isHg1) {
    const usual = ionicFormula(cat, an).f;
    if (usual !== s) steps.push(`Note: the formula is usually written ${fHTML(usual)}.`);
  }
  return namingResult(`${bare(cat.n)} ${bare(an.n)}`, "ionic", steps);
}
