// The coach's organic slips, from an organic reading's warnings and message
// code (organic/index.js) and nothing else: a correction only where the
// reading says which compound was meant (a name read as one compound but not
// written as the rules write it, a missing multiplier, a name that needs
// locants and fits one compound only); a hint otherwise.

const SLIP = {
  numbering: (typed, name) =>
    `${typed} numbers the chain from the wrong end: number it from the end that gives the lowest locants, ${name}.`,
  chain: (typed, name) =>
    `${typed} does not use the longest chain as the parent: counted along the longest chain the same compound is ${name}.`,
  order: (typed, name) => `${typed} lists the substituents out of alphabetical order: the name is ${name}.`,
  form: (typed, name) => `The name is written ${name}.`,
};

// What the coach says of an organic reading, or nothing.
export function coachOrganic(reading) {
  if (!reading.ok) return messageHint(reading);
  const multiplier = reading.warnings.find((w) => w.code === "multiplier");
  const better = reading.warnings.find((w) => w.code === "notPreferred");
  if (multiplier && better)
    return {
      hint: `Two or more identical groups take a multiplier (di-, tri-, tetra-) with one locant each: ${better.name}.`,
      suggest: better.name,
    };
  if (better) return { hint: SLIP[better.why](reading.input, better.name), suggest: better.name };
  return null;
}

function messageHint(reading) {
  const m = reading.message;
  if (m.code === "locantsNeeded") {
    if (m.names.length === 1)
      return { hint: `The name needs its locants: the only compound it fits is ${m.names[0]}.`, suggest: m.names[0] };
    if (m.names.length > 1)
      return {
        hint: `Locants say where the groups are; without them the name fits ${m.names.length} compounds: say which.`,
      };
    return null;
  }
  if (m.code === "valence" && m.el === "C")
    return {
      hint: "Each carbon makes four bonds: a carbon at the end of a chain is CH3, one between two carbons CH2, one with a branch CH.",
    };
  return null;
}
