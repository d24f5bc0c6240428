// The worked answer of a practice question: the engine's own steps for the
// compound (the organic engine's for an organic one the converters do not
// answer), or for an ion alone the rule its name follows. HTML fragments
// built from the tables only.

import { EL, FIXED } from "../../data/derived.js";
import { ionHTML, bare } from "../notation.js";
import { formulaToName } from "../formula-to-name.js";
import { nameToFormula } from "../name-to-formula.js";
import { written } from "./questions.js";
import { organicAsked } from "./mark-organic.js";
import { organicSteps, ORGANIC_HTML } from "../organic/index.js";
import { skeletalSVG, drawingText } from "../organic/draw.js";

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

// The steps for question q ({ side, f, name, q?, spelling?, forms? }), as
// HTML fragments, in the set's spelling; a set that asks the UK forms ends
// them with the name in that form.
export function explain(question) {
  const steps = engineSteps(question);
  const uk = written(question.name, { spelling: question.spelling, forms: question.forms });
  if (question.forms === "uk" && uk !== written(question.name, { spelling: question.spelling }))
    steps.push(`In the UK form, which this set asks: ${uk}.`);
  return question.spelling === "uk" ? steps.map((s) => written(s, { spelling: "uk" })) : steps;
}

function engineSteps(question) {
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
  if (r && r.steps && !r.err) return r.steps.slice();
  // An organic compound the converters do not answer: the organic engine's steps.
  const o = question.side === "formula" ? organicAsked("name", question.name) : organicAsked("formula", question.f);
  if (o) return organicSteps(o, ORGANIC_HTML);
  return r && r.steps ? r.steps.slice() : [];
}

function kindOf({ f, q }) {
  if (/\d|[A-Z].*[A-Z]/.test(f)) return "poly";
  return q > 0 && !FIXED.has(f) && f !== "H" ? "tm" : "mono";
}

// The skeletal formula of an organic question's answer, as SVG markup named
// by its text alternative, or "" for any other question.
export function answerDrawing(question) {
  if (question.q !== undefined) return "";
  const o = organicAsked("formula", question.f);
  if (!o) return "";
  const options = { chain: o.chain, principal: o.principal, name: o.name };
  return skeletalSVG(o.structure, { ...options, title: drawingText(o.structure, options) });
}
