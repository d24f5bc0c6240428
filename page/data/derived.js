// Indexes and collections made from the element and ion tables. They hold the
// very records of ELS and IONS, never copies.

import { ELS } from "./elements.js";
import { IONS } from "./ions.js";

// Element by symbol, exact case ("Co" is cobalt; "CO" finds nothing).
export const EL = new Map(ELS.map((e) => [e.s, e]));
// Element by lower-cased name ("aluminum"); callers fold British spellings first.
export const ELN = new Map(ELS.map((e) => [e.n.toLowerCase(), e]));

// Anions accepted in compounds that are no part of the ion table proper.
export const XAN = [
  { f: "S2", q: -2, n: "disulfide ion", t: "anion", k: "poly" },
  { f: "C", q: -4, n: "carbide ion", t: "anion", k: "mono" },
  { f: "C2", q: -2, n: "carbide (acetylide) ion", t: "anion", k: "poly" },
];

// Cations of one charge, +3, that the ion table lacks: yttrium, lanthanum and
// the lanthanides other than Ce, Sm, Eu and Yb (which also form other ions).
export const XCAT = ["Y", "La", "Pr", "Nd", "Pm", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Lu"].map((f) => ({
  f,
  q: 3,
  n: EL.get(f).n.toLowerCase() + " ion",
  t: "cation",
  k: "mono",
}));

// Cations usable in compounds: the hydrogen ion and hydronium are not; then the extra ones.
export const CATS = IONS.filter((i) => i.t === "cation" && i.f !== "H" && i.f !== "H3O").concat(XCAT);
// Anions usable in compounds: the table's anions, then the extra ones.
export const ANS = IONS.filter((i) => i.t === "anion").concat(XAN);
// Symbols of the metals with one charge only.
export const FIXED = new Set(CATS.filter((i) => i.k === "mono").map((i) => i.f));
// Formulas of the polyatomic ions of the table.
export const POLYF = new Set(IONS.filter((i) => i.k === "poly").map((i) => i.f));
