// Practice questions: what each topic can ask, and the set a code stands for.
//
// Each topic's pool is a fixed list written out here (not read from the order
// of the ion table), so a code draws the same questions for as long as these
// lists stay as they are. A question is { topic, side, shown, asked, f, name }:
// `side` is what the student types ("formula" or "name"), `shown` the other
// form, as plain text, `asked` the right answer in the typed form; `f` and
// `name` are the formula and the name of the compound or ion, as the engine
// writes them.

import { IONS } from "../../data/ions.js";
import { CATS, ANS } from "../../data/derived.js";
import { bare, ionicFormula, acidOf } from "../notation.js";
import { generator, below, shuffled } from "./random.js";
import { TOPICS } from "./code.js";
import { ionText, formulaText } from "./text.js";

// Ions as [formula, charge].
const SINGLE_IONS = [
  ["H", 1],
  ["Li", 1],
  ["Na", 1],
  ["K", 1],
  ["Ag", 1],
  ["Mg", 2],
  ["Ca", 2],
  ["Ba", 2],
  ["Zn", 2],
  ["Al", 3],
  ["Cu", 1],
  ["Cu", 2],
  ["Fe", 2],
  ["Fe", 3],
  ["Co", 2],
  ["Ni", 2],
  ["Mn", 2],
  ["Cr", 3],
  ["Sn", 2],
  ["Sn", 4],
  ["Pb", 2],
  ["Hg", 2],
  ["F", -1],
  ["Cl", -1],
  ["Br", -1],
  ["I", -1],
  ["O", -2],
  ["S", -2],
  ["N", -3],
  ["P", -3],
];
const POLY_IONS = [
  ["NH4", 1],
  ["H3O", 1],
  ["Hg2", 2],
  ["OH", -1],
  ["CN", -1],
  ["SCN", -1],
  ["O2", -2],
  ["CH3COO", -1],
  ["C2O4", -2],
  ["CO3", -2],
  ["HCO3", -1],
  ["NO3", -1],
  ["NO2", -1],
  ["SO4", -2],
  ["HSO4", -1],
  ["SO3", -2],
  ["S2O3", -2],
  ["PO4", -3],
  ["HPO4", -2],
  ["H2PO4", -1],
  ["ClO4", -1],
  ["ClO3", -1],
  ["ClO2", -1],
  ["ClO", -1],
  ["MnO4", -1],
  ["CrO4", -2],
  ["Cr2O7", -2],
];
const ONE_CHARGE_CATIONS = [
  ["Li", 1],
  ["Na", 1],
  ["K", 1],
  ["Ag", 1],
  ["Mg", 2],
  ["Ca", 2],
  ["Ba", 2],
  ["Zn", 2],
  ["Al", 3],
  ["NH4", 1],
];
const NUMERAL_CATIONS = [
  ["Cu", 1],
  ["Cu", 2],
  ["Fe", 2],
  ["Fe", 3],
  ["Co", 2],
  ["Ni", 2],
  ["Mn", 2],
  ["Cr", 3],
  ["Sn", 2],
  ["Sn", 4],
  ["Pb", 2],
  ["Pb", 4],
  ["Hg", 2],
  ["Hg2", 2],
];
const SALT_ANIONS = [
  ["F", -1],
  ["Cl", -1],
  ["Br", -1],
  ["I", -1],
  ["O", -2],
  ["S", -2],
  ["OH", -1],
  ["NO3", -1],
  ["NO2", -1],
  ["SO4", -2],
  ["SO3", -2],
  ["CO3", -2],
  ["HCO3", -1],
  ["PO4", -3],
  ["CH3COO", -1],
  ["ClO3", -1],
  ["CN", -1],
];
const NUMERAL_ANIONS = [
  ["F", -1],
  ["Cl", -1],
  ["Br", -1],
  ["I", -1],
  ["O", -2],
  ["S", -2],
  ["OH", -1],
  ["NO3", -1],
  ["SO4", -2],
  ["CO3", -2],
  ["PO4", -3],
  ["CH3COO", -1],
];
const ACID_ANIONS = [
  ["F", -1],
  ["Cl", -1],
  ["Br", -1],
  ["I", -1],
  ["S", -2],
  ["CN", -1],
  ["NO3", -1],
  ["NO2", -1],
  ["SO4", -2],
  ["SO3", -2],
  ["PO4", -3],
  ["CO3", -2],
  ["ClO4", -1],
  ["ClO3", -1],
  ["ClO2", -1],
  ["ClO", -1],
  ["CH3COO", -1],
  ["C2O4", -2],
  ["BrO3", -1],
  ["IO3", -1],
];
const COVALENT = [
  ["CO", "carbon monoxide"],
  ["CO2", "carbon dioxide"],
  ["N2O5", "dinitrogen pentoxide"],
  ["N2O4", "dinitrogen tetroxide"],
  ["NO2", "nitrogen dioxide"],
  ["N2O", "dinitrogen monoxide"],
  ["NO", "nitrogen monoxide"],
  ["N2O3", "dinitrogen trioxide"],
  ["SO3", "sulfur trioxide"],
  ["SO2", "sulfur dioxide"],
  ["PCl5", "phosphorus pentachloride"],
  ["PCl3", "phosphorus trichloride"],
  ["PBr3", "phosphorus tribromide"],
  ["CCl4", "carbon tetrachloride"],
  ["SF6", "sulfur hexafluoride"],
  ["SCl2", "sulfur dichloride"],
  ["P4O10", "tetraphosphorus decoxide"],
  ["P2O5", "diphosphorus pentoxide"],
  ["BF3", "boron trifluoride"],
  ["SiCl4", "silicon tetrachloride"],
  ["SiO2", "silicon dioxide"],
  ["IF7", "iodine heptafluoride"],
  ["Cl2O7", "dichlorine heptoxide"],
  ["CS2", "carbon disulfide"],
  ["OF2", "oxygen difluoride"],
  ["NF3", "nitrogen trifluoride"],
  ["XeF4", "xenon tetrafluoride"],
  ["ClF3", "chlorine trifluoride"],
];
const HYDRATES = [
  ["CuSO4·5H2O", "copper(II) sulfate pentahydrate"],
  ["MgSO4·7H2O", "magnesium sulfate heptahydrate"],
  ["CaCl2·2H2O", "calcium chloride dihydrate"],
  ["Na2CO3·10H2O", "sodium carbonate decahydrate"],
  ["CoCl2·6H2O", "cobalt(II) chloride hexahydrate"],
  ["BaCl2·2H2O", "barium chloride dihydrate"],
  ["CaSO4·2H2O", "calcium sulfate dihydrate"],
  ["Na2SO4·10H2O", "sodium sulfate decahydrate"],
  ["FeSO4·7H2O", "iron(II) sulfate heptahydrate"],
  ["NiCl2·6H2O", "nickel(II) chloride hexahydrate"],
  ["ZnSO4·7H2O", "zinc sulfate heptahydrate"],
  ["CuCl2·2H2O", "copper(II) chloride dihydrate"],
  ["MgCl2·6H2O", "magnesium chloride hexahydrate"],
  ["FeCl3·6H2O", "iron(III) chloride hexahydrate"],
  ["Na2S2O3·5H2O", "sodium thiosulfate pentahydrate"],
  ["LiCl·H2O", "lithium chloride monohydrate"],
];

function ion(list, [f, q]) {
  const rec = list.find((i) => i.f === f && i.q === q);
  if (!rec) throw new Error(`no ion ${f} ${q}`);
  return rec;
}

const ionItem = (rec) => ({ f: rec.f, q: rec.q, name: rec.n });
const saltItem = (cat, an) => ({ f: ionicFormula(cat, an).f, name: bare(cat.n) + " " + bare(an.n) });
const salts = (cats, ans, skip) =>
  cats.flatMap((c) => ans.filter((a) => !skip(c, a)).map((a) => saltItem(ion(CATS, c), ion(ANS, a))));

// What each topic can ask, as { f, name } (and the charge q of an ion);
// made on first use, so that the page's start-up does not pay for it.
let poolCache = null;
export function pools() {
  poolCache ??= {
    single: SINGLE_IONS.map((i) => ionItem(ion(IONS, i))),
    onecharge: salts(ONE_CHARGE_CATIONS, SALT_ANIONS, (c, a) => c[0] === "NH4" && a[0] === "O"),
    numeral: salts(NUMERAL_CATIONS, NUMERAL_ANIONS, () => false),
    poly: POLY_IONS.map((i) => ionItem(ion(IONS, i))),
    acids: ACID_ANIONS.map((a) => acidOf(ion(ANS, a))).map((acid) => ({ f: acid.f, name: acid.name })),
    covalent: COVALENT.map(([f, name]) => ({ f, name })),
    hydrates: HYDRATES.map(([f, name]) => ({ f, name })),
  };
  return poolCache;
}

// The question asking for one item on one side.
export function question(topic, item, side) {
  const isIon = item.q !== undefined;
  const f = isIon ? ionText(item) : formulaText(item.f);
  return {
    topic,
    side,
    shown: side === "formula" ? item.name : f,
    asked: side === "formula" ? f : item.name,
    f: item.f,
    name: item.name,
    ...(isIon ? { q: item.q } : {}),
  };
}

// The questions of a set, in order: the topics take turns in an order drawn
// from the seed, each topic's items come in a drawn order without repeats
// (until its pool is used up), and in a mixed set each question's side is drawn.
export function practiceSet({ topics, direction, length, seed }) {
  const next = generator(seed);
  const chosen = TOPICS.filter((t) => topics.includes(t));
  const turns = [];
  while (turns.length < length) turns.push(...shuffled(next, chosen));
  const decks = new Map(chosen.map((t) => [t, []]));
  return turns.slice(0, length).map((topic) => {
    const deck = decks.get(topic);
    if (deck.length === 0) deck.push(...shuffled(next, pools()[topic]));
    const item = deck.pop();
    const side =
      direction === "toFormula" ? "formula" : direction === "toName" ? "name" : below(next, 2) ? "name" : "formula";
    return question(topic, item, side);
  });
}

// Where a missed question comes back: four places on (three other questions
// between), or at the end when fewer questions remain.
export function retryPosition(at, count) {
  return Math.min(at + 4, count);
}
