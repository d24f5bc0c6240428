// Formulas as plain text: subscript digits for counts (not the water count
// after a hydrate dot), superscript charges.

const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

export function formulaText(f) {
  return f.replace(/[0-9]+/g, (d, at, s) => (s[at - 1] === "·" ? d : [...d].map((c) => SUB[Number(c)]).join("")));
}

export function chargeText(q) {
  const m = Math.abs(q);
  return (m === 1 ? "" : [...String(m)].map((c) => SUP[Number(c)]).join("")) + (q > 0 ? "⁺" : "⁻");
}

export function ionText(ion) {
  return formulaText(ion.f) + chargeText(ion.q);
}
