// Practice questions: what each topic can ask, and the set a code stands for.
//
// Each topic asks the entries of the question table (data/questions.js) that
// carry its tag, leaving out what NOT_KNOWN lists; the table only grows at its
// end, so a code draws the same questions for as long as its topics' entries
// stay as they are. A question is { topic, side, shown, asked, f, name }:
// `side` is what the student types ("formula" or "name"), `shown` the other
// form, as plain text, `asked` the right answer in the typed form; `f` and
// `name` are the formula and the name of the compound or ion, as the engine
// writes them (and `q` the charge of an ion).

import { askable, tagged, exists } from "../../data/questions.js";
import { generator, below, shuffled } from "./random.js";
import { TOPICS } from "./code.js";
import { ionText, formulaText } from "../notation.js";

// What each topic can ask, as { f, name } (and the charge q of an ion);
// made on first use, so that the page's start-up does not pay for it.
let poolCache = null;
export function pools() {
  poolCache ??= Object.fromEntries(
    TOPICS.map((t) => [t, askable(t).map((e) => ({ f: e.f, ...(e.q === undefined ? {} : { q: e.q }), name: e.name }))]),
  );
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
// A topic's deck is drawn over all of its table entries and passes over those
// that may not be asked, so leaving out a compound changes only the sets that
// met it: the questions after it in its topic move up by one.
export function practiceSet({ topics, direction, length, seed }) {
  const next = generator(seed);
  const chosen = TOPICS.filter((t) => topics.includes(t));
  const turns = [];
  while (turns.length < length) turns.push(...shuffled(next, chosen));
  const decks = new Map(chosen.map((t) => [t, []]));
  return turns.slice(0, length).map((topic) => {
    const deck = decks.get(topic);
    let item;
    do {
      if (deck.length === 0) deck.push(...shuffled(next, tagged(topic)));
      item = deck.pop();
    } while (!exists(item));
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
