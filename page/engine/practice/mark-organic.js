// Marking a typed answer to an organic question by what it means.
//
// Both answers are read with the organic engine into structures, and the
// structures are compared by the name the namer gives each (one structure,
// one name): CH3CH2OH, C2H5OH and HOCH2CH3 are one compound, and so are
// "propan-2-ol", "2-propanol" and "isopropyl alcohol". A name that reads as
// the asked compound but is not a form the tool accepts ("4-methylpentane")
// is wrong, with the slip found by comparing its parts with the asked name's:
//   numbering     the locants of the other end (4-methylpentane)
//   chain         a chain that is not the longest (2-ethylbutane)
//   alphabetical  prefixes out of alphabetical order (2-methyl-3-ethylpentane)
//   multiplier    di-/tri- left out (2,2-methylbutane, 2-methyl-2-methylbutane)
// Another compound is wrong with the first difference found:
//   locant        a name that needs a locant to say which compound (propanol)
//   suffix        another class: another principal group or none (propanal
//                 for propanone)
//   position      an isomer: the same molecular formula, the atoms joined
//                 otherwise (propan-1-ol for propan-2-ol, but-2-ene for
//                 but-1-ene, 2-methylpropane for butane)
//   carbons       another length of the main chain (butan-1-ol for propan-1-ol)
//   substituent   other substituents on the same chain (butane for 2-methylbutane)
//   molecular     a bare molecular formula where the structure is asked (C2H6O)
// and an impossible formula (CH3CH3CH3) is `counts`. Pure.

import { organicReading, organicNameReading, organicMessage, ORGANIC_TEXT } from "../organic/index.js";
import { parseName } from "../organic/name-reader.js";
import { capital, formulaText } from "../notation.js";
import { right, wrong } from "./verdict.js";
import { hasWarning } from "../readings.js";
import { nameReading } from "../name-to-formula.js";
import { oneSlipApart } from "../coach/spelling.js";

const F = formulaText;
const an = (w) => (/^[aeiou]/.test(w) ? "an " : "a ") + w;
const fold = (t) => String(t).toLowerCase().trim().replace(/\s+/g, " ");
const squash = (f) => F(String(f).replace(/\s+/g, ""));

// The asked answer as an organic reading of a structure, or null.
export function organicAsked(side, asked) {
  let r = null;
  try {
    r = side === "formula" ? organicReading(asked) : organicNameReading(asked);
  } catch {
    return null;
  }
  return r && r.ok && r.structure ? r : null;
}

// What a name's parts give: each prefix as [word, multiplier, locants] in
// the order written, the parent's length and its suffix's locants.
function partsOf(name) {
  const p = parseName(fold(name));
  if (!p) return null;
  const word = (x) =>
    x.alkyl ? `alkyl${x.alkyl}` : x.el ? x.el : x.group ? x.group : `ring${x.ring}${x.aromatic ? "a" : ""}`;
  return {
    prefixes: p.prefixes.map((x) => [word(x), x.k, (x.locs || []).join(","), !!x.slip]),
    n: p.parent.n,
    comps: p.parent.comps.map((c) => `${c.kind}${(c.locs || []).join(",")}`).join(" "),
  };
}

const key = (prefixes) => prefixes.map(([w, k, l]) => `${w}:${k}:${l}`);
const words = (prefixes) => {
  const count = new Map();
  for (const [w, k] of prefixes) count.set(w, (count.get(w) || 0) + k);
  return [...count].sort().join();
};

// The slip in a name that reads as the asked compound, or "" when none is found.
function slipOf(typed, A) {
  const T = partsOf(typed);
  const W = partsOf(A.name);
  if (!T || !W) return "";
  const repeated = new Set(T.prefixes.map(([w]) => w)).size < T.prefixes.length;
  if (T.prefixes.some(([, , , slip]) => slip) || repeated) return "multiplier";
  if (T.n !== W.n) return "chain";
  if (words(T.prefixes) !== words(W.prefixes)) return "";
  const tk = key(T.prefixes);
  const wk = key(W.prefixes);
  if (tk.join() !== wk.join() || T.comps !== W.comps) {
    if ([...tk].sort().join() === [...wk].sort().join() && T.comps === W.comps) return "alphabetical";
    return "numbering";
  }
  return "";
}

const SLIP_SAY = {
  numbering: (A) =>
    `The chain is numbered from the wrong end: number it from the end that gives the lowest locants, ${A.name}.`,
  chain: (A) =>
    `The parent is not the longest chain: the longest has ${A.chain.length} carbon atoms, so the name is ${A.name}.`,
  alphabetical: (A) => `The prefixes go in alphabetical order (di-, tri- not counted): ${A.name}.`,
  multiplier: (A) =>
    `Two or more of the same substituent take one prefix with di-, tri- and a locant for each: ${A.name}.`,
};

// Two different compounds: the first difference, as a kind and a sentence.
// `lead` says what the typed one is; `answer` the asked one as the question wants it.
function compare(T, A, lead, answer) {
  if (T.cls !== A.cls) return wrong("suffix", `${lead}, ${an(T.cls)}; the answer is ${an(A.cls)}: ${answer}.`);
  if (T.mf === A.mf)
    return wrong(
      "position",
      `${lead}, an isomer of the answer: the same molecular formula, ${F(A.mf)}, with its atoms joined otherwise: ${answer}.`,
    );
  if (T.chain.length !== A.chain.length)
    return wrong(
      "carbons",
      `${lead}: its main chain has ${T.chain.length} carbon atoms, the answer's ${A.chain.length}: ${answer}.`,
    );
  return wrong(
    "substituent",
    `${lead}; the answer has other substituents on its ${A.chain.length}-carbon chain: ${answer}.`,
  );
}

function markName(A, typed) {
  const t = fold(typed);
  if (t === A.name) return right("");
  // The words of an ester or an acid run together ("ethylethanoate").
  if (t.replace(/ /g, "") === A.name.replace(/ /g, "")) return right(A.name);
  const T = organicNameReading(t);
  if (T?.ok) {
    if (T.name === A.name) {
      const slip = hasWarning(T, "notPreferred") || hasWarning(T, "multiplier") ? slipOf(t, A) : "";
      if (slip) return wrong(slip, SLIP_SAY[slip](A));
      return right(t === A.name ? "" : A.name);
    }
    return compare(T, A, `${capital(t)} is ${F(T.formula)}`, A.name);
  }
  if (T && !T.ok) {
    const code = T.message.code;
    if (code === "locantsNeeded") {
      const names = T.message.names || [];
      const meant = names.includes(A.name) ? ` Did you mean ${A.name}?` : "";
      return wrong("locant", organicMessage(T, ORGANIC_TEXT) + meant);
    }
    return wrong("unreadable", organicMessage(T, ORGANIC_TEXT));
  }
  const asFormula = organicReading(typed);
  if (asFormula && /[A-Z]/.test(typed))
    return wrong("unreadable", "This is a formula; the question asks for the name.");
  const inorganic = nameReading(t);
  if (inorganic?.ok && F(inorganic.formula) === F(A.mf))
    return wrong(
      "system",
      `${capital(t)} is a name of the rules for binary compounds; an organic compound takes an organic name: ${A.name}.`,
    );
  if (nearName(t, A)) return wrong("unreadable", `Check the spelling. Did you mean ${A.name}?`);
  return wrong("unreadable", "This name does not read as an organic compound: check the spelling.");
}

// Whether a typed name is the asked one (or an accepted form) with one typing slip.
function nearName(t, A) {
  return [A.name, ...(A.alt || [])].some((n) => n.length >= 4 && oneSlipApart(t, n));
}

function markFormula(A, typed) {
  const T = organicReading(typed);
  const answer = F(A.formula);
  if (!T) {
    if (/[a-z]{3,}/.test(typed))
      return wrong("unreadable", "This looks like a name; the question asks for the formula.");
    return wrong("unreadable", "This formula does not read as an organic compound: check the symbols and counts.");
  }
  if (T.ok && T.isomers) {
    // A molecular formula of one compound alone (C2H6) fixes its structure.
    const only = T.count === 1 && !T.steps[0].outside && T.isomers[0].name === A.name;
    if (only) return right(answer);
    if (T.mf === A.mf)
      return wrong(
        "molecular",
        `${F(T.mf)} is the molecular formula: it does not fix the structure. The condensed formula shows it: ${answer}.`,
      );
    return wrong("molecular", `${F(T.mf)} is a molecular formula, and not that of the answer (${F(A.mf)}): ${answer}.`);
  }
  if (!T.ok) {
    const say = organicMessage(T, ORGANIC_TEXT);
    return wrong(T.message.code === "valence" ? "counts" : "unreadable", say);
  }
  if (T.name === A.name) return right(squash(typed) === answer ? "" : answer);
  return compare(T, A, `${F(squash(typed))} is ${T.name}`, answer);
}

// mark(side, asked, typed) for an asked organic compound A (organicAsked).
export function markOrganic(side, A, typed) {
  return side === "formula" ? markFormula(A, typed) : markName(A, typed);
}
