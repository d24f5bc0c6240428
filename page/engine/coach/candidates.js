// What the coach's readings share: whether a candidate converts (remembered
// during one call), the one candidate that converts, and handing a text to
// the other side's coach.

import { WS_RUN } from "../notation.js";
import { asciiSubscripts } from "../formula-reader.js";
import { formulaReading } from "../formula-to-name.js";
import { nameReading } from "../name-to-formula.js";

// Each side's coach, by side: filled in by the coach's entry module, so that
// either side can hand a text to the other without the two importing each other.
export const SIDES = {};

// The engine's reading of a text on a side. The readings are remembered
// during one call of coach only, since its readings try many of the same
// candidates. A candidate correction is read as typed: whether it reads as
// a compound is all that is asked of it, so the converter's search for the
// slips in a text that does not read is left out.
let seen = new Map();
export function readingOn(side, text, asTyped = false) {
  const key = side + (asTyped ? "\u0001" : "\u0000") + text;
  if (!seen.has(key)) seen.set(key, side === "formula" ? formulaReading(text, asTyped) : nameReading(text));
  return seen.get(key);
}

// Whether a text converts on a side.
export function converts(side, text) {
  return readingOn(side, text, true)?.ok === true;
}

// Whether a text converts on a side without a warning, and with nothing for
// that side's coach to say of it. Only such a text is offered.
export function convertsCleanly(side, text) {
  const r = readingOn(side, text, true);
  if (r == null || !r.ok) return false;
  return r.warnings.length === 0 && SIDES[side](text, r) == null;
}

// Runs one call of the coach: what it remembers starts empty (with the
// engine's reading of the typed text, when given) and is dropped after.
export function oneCall(side, text, answer, run) {
  seen = new Map();
  if (answer !== undefined) seen.set(side + "\u0000" + text, answer);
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

// The one candidate that converts without a warning, or nothing when none or several do.
export function only(side, cands, typed) {
  const good = [...new Set(cands)].filter((c) => c !== typed && convertsCleanly(side, c));
  return good.length === 1 ? good[0] : undefined;
}

// Typed formula text without blanks, subscript digits made ASCII.
export function compactFormula(text) {
  return asciiSubscripts(text.replace(WS_RUN, ""));
}

// An element's name typed alone, said the same way in both boxes.
export function elementHint(el, box, example) {
  return `${el.n} is an element (symbol ${el.s}), not a compound; type the ${box} of a compound, e.g. ${example}.`;
}

export const NAME_IN_FORMULA_BOX = "This looks like a name: names go in the name box, formulas in the formula box.";
export const FORMULA_IN_NAME_BOX = "This looks like a formula: formulas go in the formula box, names in the name box.";
