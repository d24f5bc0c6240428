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
