// The mistake coach: reads what a student typed into one side of the
// converter and, when it recognises a typical mistake, names it in one
// sentence and, where the intended input is unambiguous, offers the
// corrected input. Pure: nothing is kept between calls.
//
// coach(side, text, reading?): side is "formula" or "name"; reading, when
// given, is the engine's reading of text on that side (formulaReading or
// nameReading, null for blank text), so the coach need not read it again.
// Anything else in its place (a record, say) is not taken for a reading.
// Returns nothing when there is nothing to say, or { hint, suggest?, other? }: `hint` one plain-text
// sentence; `suggest` the corrected input, which converts on the same side,
// or with `other: true` a value for the other side's input.
//
// Each side is an ordered list of named readings, walked by one loop; the
// first reading that recognises the text answers. A reading gives a hint and
// the candidate corrections it sees; a candidate is offered only when it
// really converts and is the only one that does. Hints are plain text: they
// quote typed text only after it has matched a pattern of letters, digits
// and brackets, and the page inserts them as text.
//
// The folder: candidates.js (what every reading shares: whether a candidate
// converts, the one candidate that does, handing a text to the other side),
// formula.js (the formula side's readings and fixers), name.js (the name
// side's readings) and spelling.js (the search for a misspelt word).

import { WS_RUN } from "../notation.js";
import { SIDES, oneCall } from "./candidates.js";
import { coachFormula } from "./formula.js";
import { coachName } from "./name.js";

SIDES.formula = coachFormula;
SIDES.name = coachName;

export function coach(side, text, given) {
  const answer = given === null || (typeof given === "object" && "rule" in given) ? given : undefined;
  if (typeof text !== "string" || text.length > 200 || text.replace(WS_RUN, "") === "") return null;
  if (side !== "formula" && side !== "name") return null;
  return oneCall(side, text, answer, () => SIDES[side](text, answer));
}
