// What the coach's readings share: whether a candidate converts (remembered
// during one call), the one candidate that converts, and handing a text to
// the other side's coach.

import { SUBD, WS_RUN } from "../notation.js";
import { formulaToName } from "../formula-to-name.js";
import { nameToFormula } from "../name-to-formula.js";

// Each side's coach, by side: filled in by the coach's entry module, so that
// either side can hand a text to the other without the two importing each other.
export const SIDES = {};

// Whether a text converts on a side. The answers are remembered during one
// call of coach only, since its readings try many of the same candidates.
let seen = new Map();
export function converts(side, text) {
  const key = side + "\u0000" + text;
  let ok = seen.get(key);
  if (ok === undefined) {
    const r = side === "formula" ? formulaToName(text) : nameToFormula(text);
    ok = r != null && r.err === undefined;
    seen.set(key, ok);
  }
  return ok;
}

// Runs one call of the coach: what it remembers starts empty (with the
// engine's answer for the typed text, when given) and is dropped after.
export function oneCall(side, text, answer, run) {
  seen = new Map();
  if (answer !== undefined) seen.set(side + "\u0000" + text, answer != null && answer.err === undefined);
  try {
    return run();
  } finally {
    seen = new Map();
  }
}

// What the other side's coach makes of a text that a reading takes to belong
// in the other box. The other side is asked without asking back: a text such
// as "Ab(iii)" reads as a name to the formula side and as a formula to the
// name side.
let crossing = false;
export function otherSide(side, text) {
  if (crossing) return null;
  crossing = true;
  try {
    return SIDES[side](text);
  } finally {
    crossing = false;
  }
}

// The one candidate that converts, or nothing when none or several do.
export function only(side, cands, typed) {
  const good = [...new Set(cands)].filter((c) => c !== typed && converts(side, c));
  return good.length === 1 ? good[0] : undefined;
}

// Typed formula text without blanks, subscript digits made ASCII.
export function compactFormula(text) {
  return text.replace(WS_RUN, "").replace(/[₀-₉]/g, (d) => String(SUBD.indexOf(d)));
}

export const NAME_IN_FORMULA_BOX = "This looks like a name: names go in the name box, formulas in the formula box.";
export const FORMULA_IN_NAME_BOX = "This looks like a formula: formulas go in the formula box, names in the name box.";
