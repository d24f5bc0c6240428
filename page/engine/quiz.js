// The self-check quiz's questions: which compounds it asks about, the four
// kinds of question with their options and explanations, and a whole quiz.
// Pure: every draw comes from `next`, a seeded generator (practice/random.js),
// so one seed gives the same quiz in Node and in every browser.
//
// Quiz item: { f: formula text, name }. Quiz question: { q, o, a, why }, all
// HTML fragments in the form the document serialises unchanged (plain text
// and bare lower-case <sub> tags), so that the page can mark an answer by
// comparing an option's markup with `a`.

import { EL, ANS } from "../data/derived.js";
import { PRE, IDE } from "../data/vocabulary.js";
import { askable, entry, exists, QUIZ_COVALENT_IDS, QUIZ_ACID_IDS } from "../data/questions.js";
import { TWO_ELEMENTS, fHTML, bare, acidOf, prefixName } from "./notation.js";
import { formulaToName } from "./formula-to-name.js";
import { nameToFormula } from "./name-to-formula.js";
import { generator, below, shuffled } from "./practice/random.js";

export const QUIZ_LENGTH = 10;

const asItem = (e) => ({ f: e.f, name: e.name });

// The covalent compounds and the acids of the quiz, { f, name }, in the quiz's order.
export const COV = QUIZ_COVALENT_IDS.map(entry).filter(exists).map(asItem);
export const ACIDS = QUIZ_ACID_IDS.map(entry).filter(exists).map(asItem);
// The anion of each acid: the question about an acid names its rule. The
// first must-know anion of each acid formula, each anion's acid worked out
// once (this runs at start-up).
const CORE_ANION_OF_ACID = new Map();
for (const an of ANS) {
  const f = an.core ? acidOf(an)?.f : undefined;
  if (f !== undefined && !CORE_ANION_OF_ACID.has(f)) CORE_ANION_OF_ACID.set(f, an);
}
export const ACIDANS = ACIDS.map((acid) => CORE_ANION_OF_ACID.get(acid.f));

// What each kind of item is drawn from. Ionic: every must-know cation with
// every must-know anion but peroxide, less what is not known. Made on first use.
let poolCache = null;
function itemPools() {
  poolCache ??= {
    ionic: askable("quiz:ionic").map(asItem),
    covalent: COV,
    acid: ACIDS,
    hydrate: askable("quiz:hydrate").map(asItem),
  };
  return poolCache;
}

// The kinds an item is drawn from: ionic with chance 2/5, each other 1/5.
const KINDS = ["ionic", "ionic", "covalent", "acid", "hydrate"];

// One element of a non-empty list, each with the same chance.
function one(next, list) {
  return list[below(next, list.length)];
}

// The items of `list` whose formula `taken` does not hold.
const untaken = (list, taken) => (taken.size ? list.filter((it) => !taken.has(it.f)) : list);

// A quiz item of a drawn kind, none whose formula `taken` holds.
export function quizItem(next, taken = new Set()) {
  return one(next, untaken(itemPools()[one(next, KINDS)], taken));
}

// Up to three different wrong answers: the `key` (name or f) of further
// items that differ from `right`, from at most 12 draws, stopping at 6.
function wrongPool(next, key, right) {
  const wrong = [];
  for (let n = 0; n < 12 && wrong.length < 6; n++) {
    const v = quizItem(next)[key];
    if (v !== right) wrong.push(v);
  }
  return shuffled(next, [...new Set(wrong)]).slice(0, 3);
}

// The steps of a converter result joined into one run of text, or "".
function stepsText(res) {
  return res && !res.err ? res.steps.join(" ") : "";
}

// Look-alike wrong names for a two-element covalent formula, best first.
export function covWrong(pair) {
  const m = TWO_ELEMENTS.exec(pair.f);
  const x = m[2] ? +m[2] : 1;
  const y = m[4] ? +m[4] : 1;
  const first = EL.get(m[1]).n.toLowerCase();
  const root = IDE.get(m[3]);
  const named = (a, b) => prefixName(m[1], a, m[3], b);
  const cands = [first + " " + root, y === 1 ? named(x, 2) : named(x, y - 1)];
  if (y + 1 <= 10) cands.push(named(x, y + 1));
  cands.push(x > 1 ? PRE[x] + first + " " + root : "mono" + first + " " + PRE[y] + root);
  cands.push(named(y, x));
  return [...new Set(cands)].filter((c) => c !== pair.name);
}

// The three look-alike names offered for an acid: R and its two near misses.
export function acidOptions(R, anion) {
  const other = anion.endsWith("ide") ? (R.startsWith("hydro") ? R.slice(5) : R) : "hydro" + R;
  const ous = R.endsWith("ic acid") ? R.slice(0, -7) + "ous acid" : R;
  const ic = R.endsWith("ous acid") ? R.slice(0, -8) + "ic acid" : R;
  return [...new Set([R, other, ous, ic])];
}

function acidRule(anion) {
  if (anion.endsWith("ide")) return "-ide → hydro…ic acid";
  if (anion.endsWith("ate")) return "-ate → -ic acid";
  return "-ite → -ous acid";
}

// The four kinds of question, in the quiz's order. Each takes `next` and a
// set of the formulas already asked in this quiz (left alone when absent): it
// asks about none of them and adds the one it asks about.
export const GENERATORS = [
  // name the compound
  (next, taken = new Set()) => {
    const it = quizItem(next, taken);
    taken.add(it.f);
    return {
      q: "Name the compound " + fHTML(it.f) + ".",
      o: shuffled(next, [it.name].concat(wrongPool(next, "name", it.name))),
      a: it.name,
      why: stepsText(formulaToName(it.f)),
    };
  },
  // give the formula
  (next, taken = new Set()) => {
    const it = quizItem(next, taken);
    taken.add(it.f);
    const a = fHTML(it.f);
    return {
      q: "What is the formula of " + it.name + "?",
      o: shuffled(next, [a].concat(wrongPool(next, "f", it.f).map(fHTML))),
      a,
      why: stepsText(nameToFormula(it.name)),
    };
  },
  // the correct covalent name among look-alikes
  (next, taken = new Set()) => {
    const pair = one(next, untaken(COV, taken));
    taken.add(pair.f);
    return {
      q: "Which is the correct name for " + fHTML(pair.f) + "?",
      o: shuffled(next, [pair.name].concat(shuffled(next, covWrong(pair)).slice(0, 3))),
      a: pair.name,
      why: stepsText(formulaToName(pair.f)),
    };
  },
  // name the acid
  (next, taken = new Set()) => {
    const acid = one(next, untaken(ACIDS, taken));
    taken.add(acid.f);
    const anion = bare(ACIDANS[ACIDS.indexOf(acid)].n);
    return {
      q: "What is the name of " + fHTML(acid.f) + " dissolved in water?",
      o: shuffled(next, acidOptions(acid.name, anion)),
      a: acid.name,
      why: "It comes from the " + anion + " ion: " + acidRule(anion) + ".",
    };
  },
];

// The questions of the quiz a seed stands for: generators 1, 2, 3, 4, 1, 2,
// 3, 4, 1, 2, each about a compound no other question of the quiz asks
// about, in a drawn order.
export function buildQuiz(seed) {
  const next = generator(seed);
  const taken = new Set();
  const qs = [];
  for (let k = 0; k < QUIZ_LENGTH; k++) qs.push(GENERATORS[k % GENERATORS.length](next, taken));
  return shuffled(next, qs);
}
