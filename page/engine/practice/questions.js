// Practice questions: what each topic can ask, the set a code stands for, and
// how a set writes its questions.
//
// Each topic asks the entries of the question table (data/questions.js) that
// carry its tag, leaving out what NOT_KNOWN lists. A set draws from the rows
// of the table's edition its code names, so rows appended later never reach
// it. A question is { id, topic, side, shown, asked, answer, spelling, forms,
// f, name }: `side` is what the student types ("formula" or "name"), `shown`
// the other form as the set writes it (plain text), `asked` the right answer
// in the typed form as the engine writes it, which the marking is given,
// `answer` the same as the set writes it (its spelling and forms); `id` is
// the table entry's, `f` and `name` its formula and name as the engine writes
// them (and `q` the charge of an ion).

import { askable, tagged, exists, EDITIONS, questionTable } from "../../data/questions.js";
import { UK_SPELLINGS, UK_FORMS } from "../../data/conventions.js";
import { generator, below, shuffled, hash } from "./random.js";
import { TOPICS, validSettings } from "./code.js";
import { ionText, formulaText } from "../notation.js";
import { foldTypedName } from "../name-to-formula.js";
import { mark } from "./mark.js";

// What each topic can ask, as { id, f, name } (and the charge q of an ion);
// made on first use, so that the page's start-up does not pay for it.
let poolCache = null;
export function pools() {
  poolCache ??= Object.fromEntries(
    TOPICS.map((t) => [
      t,
      askable(t).map((e) => ({ id: e.id, f: e.f, ...(e.q === undefined ? {} : { q: e.q }), name: e.name })),
    ]),
  );
  return poolCache;
}

// A whole word or phrase of a name, from a list of pairs [from, to], to its pair.
function wordsReplacer(pairs) {
  const map = new Map(pairs);
  const words = [...map.keys()].sort((a, b) => b.length - a.length);
  const re = new RegExp(`(^| )(${words.map((w) => w.replace(/[()]/g, "\\$&")).join("|")})(?= |$)`, "g");
  return (name) => name.replace(re, (_, before, w) => before + map.get(w));
}
// Made on first use: only practice in UK forms needs it, and its expression
// cost start-up several milliseconds on a slow machine.
let ukForms = null;

// Text (a name, or an HTML fragment of the engine's) in a set's conventions.
export function written(text, { spelling = "us", forms = "common" } = {}) {
  let out = forms === "uk" ? (ukForms ??= wordsReplacer(UK_FORMS))(text) : text;
  if (spelling === "uk") for (const [us, uk] of UK_SPELLINGS) out = out.split(us).join(uk);
  return out;
}

// The question asking for one item on one side, written in a set's conventions.
export function question(topic, item, side, conventions = {}) {
  const isIon = item.q !== undefined;
  const f = isIon ? ionText(item) : formulaText(item.f);
  const { spelling = "us", forms = "common" } = conventions;
  const name = written(item.name, { spelling, forms });
  return {
    ...(item.id === undefined ? {} : { id: item.id }),
    topic,
    side,
    shown: side === "formula" ? name : f,
    asked: side === "formula" ? f : item.name,
    answer: side === "formula" ? f : name,
    spelling,
    forms,
    f: item.f,
    name: item.name,
    ...(isIon ? { q: item.q } : {}),
  };
}

// The rows of one edition of a table.
const ofEdition = (table, edition) => table.filter((e) => e.id <= EDITIONS[edition]);

// The questions of a set, in order: from its settings, of either code
// version (code.js), out of the question table or another of its form (a
// test's, with rows appended).
export function practiceSet(settings, table = questionTable()) {
  if (!validSettings(settings)) throw new Error("not a practice set's settings");
  return settings.version === 1 ? firstVersionSet(settings, table) : hashedSet(settings, table);
}

// A set of version 2. Everything is decided by hashes of the seed and what
// stays: the topics take turns in rounds, each round in the order of the
// hashes of the seed, the round and the topics' places; each topic asks its
// entries in the order of the hashes of the seed, its place and their ids
// (passing over those that may not be asked, and going round again, with
// other hashes, when a long set uses them all up); in a mixed set a
// question's side is a bit of the hash of the seed and its id. No question
// follows itself where a topic goes round again. So leaving out
// a compound changes only the sets that asked it (the questions after it in
// its topic move up by one), and no row outside the code's edition is met.
const TURN = 0x7475726e;
const SIDE = 0x73696465;
function hashedSet({ topics, direction, length, seed, spelling, forms, edition }, table) {
  const rows = ofEdition(table, edition);
  const chosen = TOPICS.filter((t) => topics.includes(t));
  const turns = [];
  for (let round = 0; turns.length < length; round++) {
    const order = chosen.map((t) => [hash(seed, TURN, round, TOPICS.indexOf(t)), t]);
    turns.push(...order.sort((a, b) => a[0] - b[0]).map(([, t]) => t));
  }
  const decks = new Map(chosen.map((t) => [t, { pass: 0, items: [] }]));
  return turns.slice(0, length).map((topic) => {
    const deck = decks.get(topic);
    if (deck.items.length === 0) {
      const place = TOPICS.indexOf(topic) + 64 * deck.pass++;
      deck.items = tagged(topic, rows)
        .filter(exists)
        .map((e) => [hash(seed, place, e.id), e])
        .sort((a, b) => a[0] - b[0] || a[1].id - b[1].id)
        .map(([, e]) => e);
      // A round that would open with the question that closed the last one
      // asks it last instead.
      if (deck.items.length > 1 && deck.items[0].id === deck.last) deck.items.push(deck.items.shift());
    }
    const item = deck.items.shift();
    deck.last = item.id;
    const side =
      direction === "toFormula"
        ? "formula"
        : direction === "toName" || hash(seed, SIDE, item.id, deck.pass) & 1
          ? "name"
          : "formula";
    return question(topic, item, side, { spelling, forms });
  });
}

// A set of version 1, drawn as these codes have always drawn it, from the
// table's first edition: the topics take turns in an order drawn from one
// seeded stream (mulberry32), each topic's items come in a drawn order
// without repeats (until its pool is used up), and in a mixed set each
// question's side is drawn from the same stream. A topic's deck is drawn
// over all of its entries and passes over those that may not be asked.
function firstVersionSet({ topics, direction, length, seed }, table) {
  const rows = ofEdition(table, 0);
  const next = generator(seed);
  const chosen = TOPICS.filter((t) => topics.includes(t));
  const turns = [];
  while (turns.length < length) turns.push(...shuffled(next, chosen));
  const decks = new Map(chosen.map((t) => [t, []]));
  return turns.slice(0, length).map((topic) => {
    const deck = decks.get(topic);
    let item;
    do {
      if (deck.length === 0) deck.push(...shuffled(next, tagged(topic, rows)));
      item = deck.pop();
    } while (!exists(item));
    const side =
      direction === "toFormula" ? "formula" : direction === "toName" ? "name" : below(next, 2) ? "name" : "formula";
    return question(topic, item, side);
  });
}

// A typed answer to a set's question, marked: the answer as the set writes
// it (its spelling, its forms) is right as it stands, with nothing to add;
// anything else is marked by meaning against the engine's answer (mark.js).
const folded = (name) => foldTypedName(name).replace(/ ion$/, "");
export function markAnswer(q, typed) {
  if (q.answer !== q.asked && folded(String(typed ?? "")) === folded(q.answer)) return { right: true, say: "Right." };
  return mark(q.side, q.asked, typed);
}

// Where a missed question comes back: four places on (three other questions
// between), or at the end when fewer questions remain.
export function retryPosition(at, count) {
  return Math.min(at + 4, count);
}

// How many times a missed question comes back, at most.
export const RETRIES = 2;
