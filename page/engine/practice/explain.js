// The worked answer of a practice question: the engine's own steps for the
// compound, or for an ion alone the rule its name follows. HTML fragments
// built from the tables only.

import { EL, FIXED } from "../../data/derived.js";
import { ionHTML, bare } from "../notation.js";
import { formulaToName } from "../formula-to-name.js";
import { nameToFormula } from "../name-to-formula.js";

function ionSteps(ion) {
  const is = `${ionHTML(ion)} is the ${bare(ion.n)} ion.`;
  if (ion.k === "poly") return [`A polyatomic ion has a name of its own, learnt from the ion table: ${is}`];
  const el = EL.get(ion.f);
  if (ion.t === "anion")
    return [
      `An anion of one atom takes the root of its element's name (${el.n.toLowerCase()}) and the ending -ide: ${is}`,
    ];
  if (ion.k === "tm")
    return [`${el.n} forms more than one ion, so the name gives the charge as a Roman numeral: ${is}`];
  const only = FIXED.has(ion.f) ? ` ${el.n} has only one common charge, so the name has no Roman numeral.` : "";
  return [`A cation of one atom takes the name of its element: ${is}${only}`];
}

// The steps for question q ({ side, f, name, q? }), as HTML fragments.
export function explain(question) {
  if (question.q !== undefined) {
    return ionSteps({
      f: question.f,
      q: question.q,
      n: question.name,
      k: kindOf(question),
      t: question.q > 0 ? "cation" : "anion",
    });
  }
  const r = question.side === "formula" ? nameToFormula(question.name) : formulaToName(question.f);
  return r && r.steps ? r.steps : [];
}

function kindOf({ f, q }) {
  if (/\d|[A-Z].*[A-Z]/.test(f)) return "poly";
  return q > 0 && !FIXED.has(f) && f !== "H" ? "tm" : "mono";
}
