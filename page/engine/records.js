// The records both converters answer with. Every answer is a success record,
// an error record (its only field `err`, one message for the user), or
// nothing (null) for blank input; each call builds fresh records.

// Formula to name: name, type and steps, plus the extra fields of its kind
// (`alt` on acids, `alt2` on prefixed covalent names).
export function namingResult(name, type, steps, extra) {
  return Object.assign({ name, type, steps }, extra);
}

// Name to formula: formula text, type and steps.
export function formulaResult(f, type, steps) {
  return { f, type, steps };
}

export function errorRecord(message) {
  return { err: message };
}

// The first reading that answers decides: each reading gives a record or
// nothing, and the readings are tried in list order.
export function firstReading(readings, text) {
  for (const read of readings) {
    const r = read(text);
    if (r) return r;
  }
  return null;
}

// Steps by which an answer warns that what was typed is unusual: a charge
// outside the common ones, a formula usually written otherwise, a compound
// usually called by another name.
const WARNING_STEP =
  /^Note: |outside this tool's list of common charges|usually written|usually called|textbooks write/;

// Whether a success record carries such a step.
export function warns(r) {
  return (r.steps || []).some((step) => WARNING_STEP.test(step));
}
