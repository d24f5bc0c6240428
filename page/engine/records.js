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

// A record rendered from a reading carries it under a key of its own that
// is not enumerable: it is no field of the record (JSON, deep equality and
// key lists see the record alone), yet what holds the record can ask for it.
const READING = Symbol("reading");

export function attachReading(record, reading) {
  Object.defineProperty(record, READING, { value: reading, enumerable: false });
  return record;
}

// The reading a record was rendered from, or nothing.
export function readingOf(record) {
  return (record && record[READING]) || null;
}

// Steps by which an answer warns that what was typed is unusual: a charge
// outside the common ones, a formula usually written otherwise, a compound
// usually called by another name. Read only from records that carry no reading.
const WARNING_STEP =
  /^Note: |outside this tool's list of common charges|usually written|usually called|textbooks write/;

// Whether a success record warns: from its reading's warnings when it
// carries one, else from its steps.
export function warns(r) {
  const reading = readingOf(r);
  if (reading) return reading.warnings.length > 0;
  return (r.steps || []).some((step) => WARNING_STEP.test(step));
}
