// The steps of an organic reading as sentences, in a voice: HTML (formula
// digits as <sub>, names in bold) or plain text (Unicode subscripts). The
// reading's steps are data; only here do they become words.

import { capital, fHTML, formulaText } from "../notation.js";
import { MULT } from "./model.js";
import { EL } from "../../data/derived.js";

export const ORGANIC_HTML = { f: fHTML, b: (x) => `<b>${x}</b>` };
export const ORGANIC_TEXT = { f: formulaText, b: (x) => x };

const GROUP = {
  acid: ["the carboxyl group", "COOH"],
  ester: ["the ester group", "COO"],
  ald: ["the aldehyde group", "CHO"],
  ket: ["the carbonyl group inside a chain or ring", "CO"],
  ol: ["the hydroxyl group", "OH"],
  amine: ["the amino group", "NH2"],
};
const ENDING = { alkane: "-ane", cycloalkane: "-ane", alkene: "-ene", cycloalkene: "-ene", alkyne: "-yne" };
const COUNT_WORD = ["", "one", "two", "three", "four", "five", "six"];
const count = (n) => COUNT_WORD[n] || String(n);
const an = (w) => (/^[aeiou]/.test(w) ? "an " : "a ") + w;

const NUMBERING = {
  principal: "from the end that gives the principal group the lowest locant",
  multipleLocants: "from the end that gives the multiple bonds the lowest locants",
  doubleLocants: "so that, with the multiple bonds placed alike either way, the double bond has the lower locant",
  prefixLocants: "from the end that gives the substituents the lowest locants at the first point of difference",
  alphabetical:
    "both ways give the same locants, so the substituent cited first in alphabetical order takes the lower locant",
  symmetric: "either end gives the same locants",
};
const TIED = "the longest chains tie, and this one ";
const HOLDING = "the longest chain that holds the principal group";
const CHOSEN = {
  groups: "the chain that holds the most principal groups",
  length: "the longest chain that holds the principal group",
  multiple: TIED + "has the most multiple bonds",
  double: TIED + "has the most double bonds",
  principal: TIED + "gives the principal group the lowest locant",
  multipleLocants: TIED + "gives the multiple bonds the lowest locants",
  substituents: TIED + "has the most substituents",
  prefixLocants: TIED + "gives the substituents the lowest locants",
  alphabetical: TIED + "gives the lowest locant to the substituent first in alphabetical order",
  doubleLocants: TIED + "gives the double bonds the lowest locants",
  only: "the longest chain",
  symmetric: "the longest chain",
};

const STEP = {
  group: (st, r, v) => {
    const [what, f] = GROUP[st.kind];
    const many = st.count > 1 ? ` (${count(st.count)} of them)` : "";
    const suffix = st.suffix ? `, named with the suffix -${st.count > 1 ? "di" : ""}${st.suffix}` : "";
    const lower = st.prefixed.length
      ? ` Other groups are named as prefixes: ${st.prefixed.map((p) => p + "-").join(", ")}.`
      : "";
    return `The principal characteristic group is ${what} (${v.f(f)})${many}: the compound is ${an(r.cls)}${suffix}.${lower}`;
  },
  hydrocarbon: (st) =>
    st.cls === "arene"
      ? "No group takes a suffix: the parent is the benzene ring and its name is benzene."
      : `No group takes a suffix: the compound is ${an(st.cls)}${ENDING[st.cls] ? `, named with the ending ${ENDING[st.cls]}` : ", named from its parent hydrocarbon"}.`,
  ester: (st, r, v) =>
    `An ester is named as two words: the alkyl group on the single-bonded oxygen first (${v.b(st.alkyl)}), then the acid part with -oate in place of -oic acid (${v.b(st.anion)}).`,
  parent: (st, r, v) => {
    if (st.aromatic) return `The parent is the benzene ring, ${v.f("C6H6")}.`;
    if (st.ring) return `The parent is the ring of ${st.length} carbon atoms: cyclo${st.stem}-.`;
    const bonds = [st.db && `${count(st.db)} C=C`, st.triple && `${count(st.triple)} C≡C`]
      .filter(Boolean)
      .join(" and ");
    const why =
      st.group && ["only", "symmetric", "length", "groups"].includes(st.chosenBy) ? HOLDING : CHOSEN[st.chosenBy];
    return `Parent chain (${st.group ? why.replace("the longest chains tie", "the longest chains holding it tie") : why}): ${st.length} carbon atom${st.length > 1 ? "s" : ""}, stem ${st.stem}-${bonds ? `, with ${bonds}` : ""}.`;
  },
  numbering: (st) => {
    if (st.by === "one") return null;
    if (st.by === "symmetric") return `Numbering: ${NUMBERING.symmetric}.`;
    return `Number the ${st.ring ? "ring" : "chain"} ${NUMBERING[st.by]}.`;
  },
  prefixes: (st, r, v) => {
    const list = st.groups.map((g) => v.b(`${st.shown ? g.locs.join(",") + "-" : ""}${MULT[g.locs.length]}${g.name}`));
    return `Substituents as prefixes, in alphabetical order (di-, tri- not counted): ${list.join(", ")}.`;
  },
  assemble: (st, r, v) => {
    const how = st.prefix ? "prefixes, then the parent" : "the parent alone";
    return `Put together (${how}; commas between locants, hyphens between locants and letters${st.elided ? ", the final e of -ane or -ene dropped before a vowel" : ""}): ${v.b(st.name)}.`;
  },
  formula: (st, r, v) => `Written as a condensed formula: ${v.f(st.f)} (molecular formula ${v.f(st.mf)}).`,
  isomers: (st, r, v) =>
    `A molecular formula does not fix the structure: ${v.f(st.mf)} has ${st.count} isomer${st.count > 1 ? "s" : ""} within this tool's scope${st.shown < st.count ? `, the first ${st.shown} shown` : ""}${st.outside ? ` (and ${st.outside} more of kinds it does not name, such as ethers)` : ""}.`,
  onlyIsomer: (st, r, v) =>
    `Within this tool's scope only one structure has the molecular formula ${v.f(st.mf)}: ${v.f(st.f)}${st.outside ? ` (and ${st.outside} more of kinds it does not name, such as ethers)` : ""}.`,
  retained: (st, r, v) =>
    st.given !== st.systematic
      ? `${v.b(capital(st.given))} is the IUPAC retained name, the one given here; its systematic name is ${v.b(st.systematic)}.`
      : `Also called ${v.b(st.name)}.`,
};

const WARNING = {
  ez: (w) =>
    `The C=C at position ${w.locant} can have its groups on the same side or on opposite sides (Z and E isomers): telling them apart is outside this tool.`,
  multiplier: (w) =>
    `${capital(count(w.count))} ${w.prefix} groups need the prefix ${MULT[w.count]}- (${MULT[w.count]}${w.prefix}): the number of locants and the multiplier go together.`,
  stereo: (w) =>
    `"${w.written}" says how the groups lie around a double bond (E/Z, cis/trans): this tool reads the name without it and does not check it.`,
  notPreferred: (w, r, v) =>
    `The name written here is ${v.b(w.name)}: the chain and its numbering follow the rules above.`,
};

// The sentences of a reading's steps and warnings, in a voice.
export function organicSteps(reading, voice = ORGANIC_HTML) {
  const out = [];
  for (const st of reading.steps) {
    const text = STEP[st.code](st, reading, voice);
    if (text) out.push(text);
  }
  for (const w of reading.warnings || []) if (WARNING[w.code]) out.push(WARNING[w.code](w, reading, voice));
  return out;
}

const element = (sym) => EL.get(sym).n.toLowerCase();
const ORDINAL = ["", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"];
const REASON = {
  ether: "ethers",
  esters: "compounds with more than one ester group",
  esterAlkyl: "esters whose alkyl group is branched or carries other groups",
  esterAndAcid: "an ester group beside an acid group",
  complexSubstituent: "substituents that are branched or carry groups of their own",
  sideUnsaturation: "a double or triple bond outside the main chain",
  groupsOffChain: "principal groups that do not all lie on one chain",
  groupOffRing: "a ring with the principal group on a side chain",
  rings: "more than one ring",
  heteroRing: "rings that contain atoms other than carbon",
  amide: "amides",
  acylGroup: "acyl halides",
  nitrogenGroup: "nitrogen groups other than NH2 (nitriles, secondary amines, nitro groups)",
  ketene: "ketenes",
  many: "more than ten identical substituents",
  long: "chains of more than 30 carbon atoms",
};

// The sentence of an organic message reading, in a voice.
const MESSAGE = {
  valence: (m) =>
    `Impossible: the ${ORDINAL[m.ordinal] || `number ${m.ordinal}`} ${element(m.el)} atom would make ${m.bonds} bond${m.bonds === 1 ? "" : "s"}, but ${element(m.el)} makes ${m.valence}. Check the hydrogens and the bonds around it.`,
  locantsNeeded: (m, v) =>
    `This name needs locants: it could be ${m.names.map(v.b).join(" or ") || "more than one compound"}.`,
  outside: (m) => `Naming ${REASON[m.reason] || "this kind of compound"} is outside this tool.`,
  ambiguous: (m, v) =>
    `${v.f(m.group)} can be more than one group (a straight chain or a branched one): write it out, e.g. ${v.f("CH3CH2CH2")} or ${v.f("CH(CH3)2")}.`,
  positions: (m, v) =>
    `${v.f("C6H4")} is a benzene ring with two groups, and a condensed formula does not say where they are: type the name, with their positions (e.g. 1,2-, 1,3- or 1,4-dimethylbenzene).`,
  molecular: (m, v) =>
    `${v.f(m.group)} is no group of a condensed formula: write the chain atom by atom, e.g. ${v.f("CH3CH2CH2")}.`,
  form: (m, v) =>
    `Not read as a condensed formula: write the chain atom by atom, branches in brackets, e.g. ${v.f("CH3CH(CH3)CH3")}.`,
  impossible: () => "This name describes no possible structure: a carbon would need more than four bonds.",
  tooManyIsomers: (m, v) =>
    `${v.f(m.mf)} has too many isomers to list here: a molecular formula does not fix the structure.`,
  noIsomers: (m, v) => `No compound within this tool's scope has the formula ${v.f(m.mf)}.`,
};

export function organicMessage(reading, voice = ORGANIC_HTML) {
  return MESSAGE[reading.message.code](reading.message, voice);
}
