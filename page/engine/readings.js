// Readings: what a converter worked out from one input, as data, before any
// sentence is written. Each converter reads its input once into a reading;
// every voice is rendered from that reading: the records the page and the
// script hook show (records.js), the plain text that the coach and the
// practice marking quote, and the spoken forms. The coach and the marking
// decide on a reading's fields, never on a sentence's wording.
//
// A reading is a plain object:
//
//   side      "formula" or "name": which converter read it
//   input     the text read: a formula normalised (ASCII digits, "." for the
//             hydrate dot), a name folded (lower case, one blank, US spellings)
//   rule      the name of the reading that decided ("ionic", "covalent",
//             "acid", "hydrogenCompound", "common", "networkSolid",
//             "mixedOxide", "knownCompound", "element", "zeroForO", ...)
//   ok        true when the input reads as a compound; false for a message
//   type      when ok: the record's type (ionic, covalent, acid, hydrate, common)
//   name      when ok: the name, plain text, Roman numerals in capitals
//   formula   when ok: the formula as this tool writes it, ASCII digits and
//             "·" before the water ("Fe2(SO4)3", "CuSO4·5H2O")
//   ions      an ionic compound: { cation, nc, anion, na } with the ion
//             records and the counts as written in `formula` (numbers)
//   elements  a molecular compound or an element: [[symbol, count], ...] in
//             the written order
//   acid      an acid: { anion } (the anion record whose acid it is)
//   water     the number of water molecules of a hydrate, 0 when none
//   old       a name read from a traditional or another system's form:
//             { cation?: true, anion?: true, system?: "the word read" }
//   warnings  [{ code, ...data }]: what the answer warns of (a charge met less
//             often, a formula usually written otherwise, a compound not known,
//             another reading of the same formula)
//   message   when not ok: { code, ...data }, the reason the input was not read
//
// Members that do not apply are left out. Readings are fresh values; the
// ion and element records they hold are the tables' own.

// A reading of a compound.
export function compoundReading(side, input, rule, fields) {
  return { side, input, rule, ok: true, water: 0, warnings: [], ...fields };
}

// A reading that ends in a message: `code` names it, `data` holds what the
// message quotes.
export function messageReading(side, input, rule, code, data) {
  return { side, input, rule, ok: false, warnings: [], message: Object.assign({ code }, data) };
}

// Whether a reading carries a warning of one of the codes (any when none are given).
export function hasWarning(reading, ...codes) {
  return (reading?.warnings || []).some((w) => codes.length === 0 || codes.includes(w.code));
}
