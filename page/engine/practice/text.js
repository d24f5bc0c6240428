// Formulas as plain text: subscript digits for counts (not the water count
// after a hydrate dot), superscript charges.

import { subscriptDigits, superscriptDigits } from "../formula-reader.js";

export function formulaText(f) {
  return f.replace(/[0-9]+/g, (d, at, s) => (s[at - 1] === "·" ? d : subscriptDigits(d)));
}

export function chargeText(q) {
  const m = Math.abs(q);
  return (m === 1 ? "" : superscriptDigits(m)) + (q > 0 ? "⁺" : "⁻");
}

export function ionText(ion) {
  return formulaText(ion.f) + chargeText(ion.q);
}
