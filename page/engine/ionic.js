// Ionic reading of a formula text: one cation (ammonium, the mercury(I) unit
// Hg2, or atoms of one metal) followed by exactly one anion of ANS, with
// charges that balance. Gives a naming result, the mercury(I) error record,
// or nothing when the formula is not ionic in this sense.
//
// Counts are read as BigInt so that the charge arithmetic stays exact for
// any run of digits a user may type.

import { IONS } from "../data/ions.js";
import { EL, CATS, ANS } from "../data/derived.js";
import { ROM, QOK } from "../data/vocabulary.js";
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

export function parseIonic(s) {
  const c = ionicCation(s);
  if (!c || c.rest === "") return null;
  const ammonium = IONS.find((i) => i.f === "NH4");
  const hg1 = IONS.find((i) => i.f === "Hg2");
  const nc = c.nc;
  let hgErr = false;
  for (const [an, na] of ionicCandidates(c.rest)) {
    const tot = BigInt(-an.q) * na;
    // A count of zero names no compound: nothing balances with it.
    if (tot === 0n || nc === 0n) continue;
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
          hgErr = true;
          continue;
        }
      }
      if (!cat && an.f !== "O2") cat = genCat(c.sym, q) || null;
    }
    if (cat) return ionicResult(s, c, cat, an, na, tot);
  }
  return hgErr ? errorRecord(HG1_MSG) : null;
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
