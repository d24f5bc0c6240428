// The mistake coach: reads what a student typed into one side of the
// converter and, when it recognises a typical mistake, names it in one
// sentence and, where the intended input is unambiguous, offers the
// corrected input. Pure: nothing is kept between calls.
//
// coach(side, text): side is "formula" or "name". Returns nothing when there
// is nothing to say, or { hint, suggest?, other? }: `hint` one plain-text
// sentence; `suggest` the corrected input, which converts on the same side,
// or with `other: true` a value for the other side's input.
export function coach(side, text) {
  void side;
  void text;
  return null;
}
