// The marking's verdicts, one shape for every kind of answer: right (with a
// note of the usual form when the typed one differs), or wrong with its kind
// of mistake and one sentence.

import { capital } from "../notation.js";

export function right(note) {
  return { right: true, say: note ? `Right. Usually written: ${note}.` : "Right." };
}

export function wrong(mistake, say) {
  return { right: false, say: capital(say), mistake };
}
