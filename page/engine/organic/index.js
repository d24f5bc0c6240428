// The organic engine's entry: condensed formulas and names read into
// organic readings (see readings.js for the members all readings share), and
// the pieces they are made from. Nothing runs until an input is read.
//
// An organic reading, beside side, input, rule ("organic"), ok, type
// ("organic"), name, formula, warnings and message:
//   structure  { atoms, bonds } (model.js)
//   cls        the class word: alkane, alkene, alkyne, cycloalkane, cycloalkene,
//              arene, halogenoalkane, alcohol, diol, triol, phenol, aldehyde, ketone,
//              carboxylic acid, ester, amine
//   mf         the molecular formula, Hill order, ASCII digits
//   alt        other accepted names (retained, older locant style, textbook forms)
//   chain      atom indices of the parent chain or ring, in numbering order
//   principal  atom indices of the principal characteristic group(s)
//   steps      [{ code, ...data }]: rendered by organicSteps
// A bare molecular formula reads as { ..., mf, isomers: [{ name, f, cls }], count }.

import { compoundReading, messageReading } from "../readings.js";
import { readCondensed, condensedFormula } from "./condensed.js";
import { nameParts } from "./namer.js";
import { neighbours, valenceData } from "./model.js";
import { readOrganicName, parseName } from "./name-reader.js";
import { isomersOf } from "./isomers.js";
import { organicSteps, organicMessage, ORGANIC_HTML, ORGANIC_TEXT } from "./steps.js";
import { asciiSubscripts } from "../formula-reader.js";

export { readCondensed, condensedFormula, readOrganicName, isomersOf, organicSteps };
export { organicMessage, ORGANIC_HTML, ORGANIC_TEXT };

const RULE = "organic";

function fields(named) {
  const { name, cls, mf, alt, chain, principal, steps, warnings, structure } = named;
  return {
    type: "organic",
    name,
    formula: condensedFormula(structure, named),
    structure,
    cls,
    mf,
    alt,
    chain,
    principal,
    steps,
    warnings: [...warnings],
  };
}

// A structure → its organic reading, or a message reading: "valence" (with
// the atom) or "outside" (with the reason) when it is outside scope.
export function nameStructure(structure) {
  const named = nameParts(structure);
  if (!named.out) {
    const f = fields(named);
    return compoundReading("formula", f.formula, RULE, f);
  }
  const data =
    named.out === "valence" ? valenceData(structure, neighbours(structure), named.atom) : { reason: named.out };
  return messageReading("formula", "", RULE, named.out === "valence" ? "valence" : "outside", data);
}

// Formula text → an organic reading, or null when the text is not organic
// (no carbon, other elements, or one carbon that the inorganic rules name:
// CO2, CCl4, HCN, H2CO3).
export function organicReading(text) {
  const input = asciiSubscripts(String(text)).replace(/\s+/g, "");
  const r = readCondensed(input);
  if (!r) return null;
  const oneCarbon = (input.match(/C(?![a-z])/g) || []).length === 1 && !/C[0-9]/.test(input);
  if (r.molecular) {
    const iso = isomersOf(r.molecular);
    if (iso.tooMany) return messageReading("formula", input, RULE, "tooManyIsomers", { mf: r.mf });
    if (iso.count === 0) return oneCarbon ? null : messageReading("formula", input, RULE, "noIsomers", { mf: r.mf });
    // One structure of that formula at all (none outside scope either): that
    // compound, with a step saying why. C2H6O is ethanol or an ether, so it is
    // answered with the list, not as ethanol.
    if (iso.count === 1 && !iso.outside) {
      const only = organicReading(iso.isomers[0].f);
      if (only?.ok) {
        const step = { code: "onlyIsomer", mf: r.mf, f: only.formula, outside: iso.outside };
        return { ...only, input, steps: [step, ...only.steps] };
      }
    }
    return compoundReading("formula", input, RULE, {
      type: "organic",
      mf: r.mf,
      isomers: iso.isomers,
      count: iso.count,
      steps: [{ code: "isomers", mf: r.mf, count: iso.count, shown: iso.isomers.length, outside: iso.outside }],
    });
  }
  if (r.ok === false) return oneCarbon ? null : r;
  if (oneCarbon && r.atoms.every((a) => a.el !== "C" || a.h === 0)) return null;
  const reading = nameStructure(r);
  if (!reading.ok && oneCarbon) return null;
  return { ...reading, input };
}

// A compound that the acid or common-name rules answer with its prescribed
// name (methane; acetic, formic and benzoic acid) is still an organic
// structure: its reading with the structure, chain and principal group of
// `organic()`, the organic engine's reading of the same text, so that it is
// drawn as the other organic compounds are. Any other reading as it is.
export function withStructure(r, organic) {
  if (!r?.ok || r.structure || (r.type !== "acid" && r.type !== "common")) return r;
  const o = organic();
  if (o?.ok && o.structure) Object.assign(r, { structure: o.structure, chain: o.chain, principal: o.principal });
  return r;
}

// A name → an organic reading, or null when the text is no organic name.
export function organicNameReading(text) {
  const input = String(text).toLowerCase().trim().replace(/\s+/g, " ");
  const r = readOrganicName(input);
  if (r.code === "notRead") return null;
  if (r.code) return messageReading("name", input, RULE, r.code, r.code === "outside" ? { reason: r.reason } : r);
  const reading = compoundReading("name", input, RULE, fields(r.named));
  reading.f = reading.formula;
  reading.steps = [...reading.steps, { code: "formula", f: reading.formula, mf: reading.mf }];
  reading.warnings.push(...r.slips);
  if (!r.preferred) reading.warnings.push({ code: "notPreferred", name: r.named.name, why: slipOf(r) });
  return reading;
}

// Why a name read is not the preferred one, from its parts and those of the
// name written: "chain" (the parent is not the longest chain), "numbering"
// (other locants: numbered from the other end), "order" (the same prefixes
// and locants, out of alphabetical order), or "form" (another way of writing).
function slipOf(r) {
  const typed = r.parts;
  const best = parseName(r.named.name);
  if (!best || typed.parent.ring) return "form";
  if (typed.parent.n !== best.parent.n) return "chain";
  const locs = (p) =>
    [...p.prefixes, ...p.parent.comps]
      .flatMap((x) => x.locs || [])
      .sort((a, b) => a - b)
      .join();
  if (locs(typed) !== locs(best)) return "numbering";
  const kind = (x) =>
    Object.keys(x)
      .filter((key) => !["locs", "k", "slip"].includes(key))
      .map((key) => key + x[key]);
  const names = (p) => p.prefixes.map((x) => kind(x).join()).join(";");
  return names(typed) !== names(best) ? "order" : "form";
}
