// The set code: what a practice set is (its topics, direction, length,
// conventions, the edition of the question table and the seed) in characters
// that are easy to write on a board and to type back. The alphabet has no I,
// L, O or U; reading a code ignores letter case, blanks and hyphens, and takes
// I and L for 1 and O for 0. The last character is a check character, so that
// a slip in copying is reported instead of starting another set.
//
// Two versions are read, told apart by their length:
//
//   version 2, eight characters: seven carry a number below 32⁷ (most
//   significant first), made of, from the top: the edition of the question
//   table (EDITIONS), the topics as a mask over TOPICS' twelve places less
//   one (nine topics so far), the direction, the length less 5, the forms,
//   the spelling and the seed (below 4096). The eighth is a Damm check
//   character over the alphabet: each character x after a running value r
//   gives r' = 2·r + x in the field of 32 elements (GF(2⁵) with x⁵ + x² + 1),
//   and the check character brings the value of the whole code to 0. As
//   x·y = 2x + y is a totally anti-symmetric quasigroup, every single wrong
//   character and every swap of two different neighbours leaves a value
//   other than 0. The number has room for twelve topics (each new one
//   takes the next place: TOPICS is only appended to) and five more
//   editions; a code that names either, read by a copy of the page from
//   before them, is said to be from a later version.
//
//   version 1, seven characters: six carry ((mask − 1)·3 + direction)·26 +
//   length − 5, then times 65536 plus the seed, the seventh a weighted sum of
//   the six modulo 32, which catches every single slip but not every swap.
//   The codes of this version were handed out before and still start the
//   sets they started: their sets are drawn as they were drawn then
//   (questions.js), from the table's first edition.

import { EDITIONS } from "../../data/questions.js";

export const TOPICS = ["single", "onecharge", "numeral", "poly", "acids", "covalent", "hydrates", "alkanes", "organic"];
// The edition of the question table that brought each later topic's rows: a
// set of an older edition has nothing to ask in it.
const FIRST_EDITION = { alkanes: 1, organic: 1 };
export const DIRECTIONS = ["toFormula", "toName", "mixed"];
// How a set's questions are written: the spelling (the page's US one or
// UK's) and the forms of the oxoanions' names (the page's, or the UK forms
// with the oxidation state).
export const SPELLINGS = ["us", "uk"];
export const FORMS = ["common", "uk"];
export const MIN_LENGTH = 5;
export const MAX_LENGTH = 30;
export const DEFAULT_LENGTH = 10;
export const CODE_VERSION = 2;
// The seeds of a new set, and the edition of the table it draws from.
export const SEEDS = 4096;
export const LATEST_EDITION = EDITIONS.length - 1;
const ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
const LENGTHS = MAX_LENGTH - MIN_LENGTH + 1;

// Each version: its data characters, its seeds, its topic places, how many
// editions its number has room for, and its check character.
const TOPIC_PLACES = 12;
const V2_BELOW_EDITION =
  (2 ** TOPIC_PLACES - 1) * DIRECTIONS.length * LENGTHS * FORMS.length * SPELLINGS.length * SEEDS;
const VERSIONS = {
  1: { data: 6, seeds: 65536, places: 7, editions: 1, check: weightedCheck },
  2: {
    data: 7,
    seeds: SEEDS,
    places: TOPIC_PLACES,
    editions: Math.floor(32 ** 7 / V2_BELOW_EDITION),
    check: dammCheck,
  },
};

// Version 1's check: the digits weighted 1, 3, 5, … modulo 32.
function weightedCheck(digits) {
  let sum = 0;
  for (let i = 0; i < digits.length; i++) sum += (2 * i + 1) * digits[i];
  return sum % 32;
}

// Twice x in GF(2⁵), modulo x⁵ + x² + 1.
const twice = (x) => ((x << 1) & 31) ^ (x & 16 ? 0b00101 : 0);

// Version 2's check: the Damm check character of the digits.
function dammCheck(digits) {
  let r = 0;
  for (const d of digits) r = twice(r) ^ d;
  return twice(r);
}

const asVersion = (s) => (s?.version === 1 ? 1 : s?.version === 2 ? 2 : 0);

// Whether settings describe a set. Version 2: { version: 2, topics,
// direction, length, spelling, forms, edition, seed }, with at least one
// known topic, a known direction, spelling and forms, a whole length from 5
// to 30, an edition of the table that has every topic's rows and a seed below 4096. Version 1: { version:
// 1, topics, direction, length, seed }, with a seed below 65536.
export function validSettings(s) {
  const v = asVersion(s);
  if (!v) return false;
  const common =
    Array.isArray(s.topics) &&
    s.topics.length > 0 &&
    s.topics.every((t) => TOPICS.includes(t) && TOPICS.indexOf(t) < VERSIONS[v].places) &&
    DIRECTIONS.includes(s.direction) &&
    Number.isInteger(s.length) &&
    s.length >= MIN_LENGTH &&
    s.length <= MAX_LENGTH &&
    Number.isInteger(s.seed) &&
    s.seed >= 0 &&
    s.seed < VERSIONS[v].seeds;
  if (v === 1) return common;
  return (
    common &&
    SPELLINGS.includes(s.spelling) &&
    FORMS.includes(s.forms) &&
    Number.isInteger(s.edition) &&
    s.edition >= 0 &&
    s.edition < EDITIONS.length &&
    s.topics.every((t) => (FIRST_EDITION[t] ?? 0) <= s.edition)
  );
}

// The number a version's code carries for settings, and back.
function settingsNumber(v, s) {
  let mask = 0;
  for (const t of s.topics) mask |= 1 << TOPICS.indexOf(t);
  let n = v === 2 ? s.edition * (2 ** TOPIC_PLACES - 1) : 0;
  n = ((n + mask - 1) * DIRECTIONS.length + DIRECTIONS.indexOf(s.direction)) * LENGTHS + (s.length - MIN_LENGTH);
  if (v === 2) n = (n * FORMS.length + FORMS.indexOf(s.forms)) * SPELLINGS.length + SPELLINGS.indexOf(s.spelling);
  return n * VERSIONS[v].seeds + s.seed;
}

// Takes the last field of radix `r` off `n`: [n without it, the field].
const split = (n, r) => [Math.floor(n / r), n % r];

function numberSettings(v, n) {
  let seed, spelling, forms, length, direction, rest;
  [n, seed] = split(n, VERSIONS[v].seeds);
  if (v === 2) {
    [n, spelling] = split(n, SPELLINGS.length);
    [n, forms] = split(n, FORMS.length);
  }
  [n, length] = split(n, LENGTHS);
  [n, direction] = split(n, DIRECTIONS.length);
  [rest, n] = v === 2 ? split(n, 2 ** TOPIC_PLACES - 1) : [0, n];
  const mask = n + 1;
  const settings = {
    version: v,
    topics: TOPICS.filter((_, i) => mask & (1 << i)),
    direction: DIRECTIONS[direction],
    length: length + MIN_LENGTH,
    ...(v === 2 ? { spelling: SPELLINGS[spelling], forms: FORMS[forms], edition: rest } : {}),
    seed,
  };
  const named = mask < 2 ** VERSIONS[v].places && settings.length <= MAX_LENGTH;
  return { settings, named, later: mask >> TOPICS.length !== 0 || rest >= EDITIONS.length };
}

// Settings (of either version) → their code.
export function encodeSet(s) {
  if (!validSettings(s)) throw new Error("not a practice set's settings");
  const v = asVersion(s);
  let n = settingsNumber(v, s);
  const digits = [];
  for (let i = 0; i < VERSIONS[v].data; i++) {
    digits.unshift(n % 32);
    n = Math.floor(n / 32);
  }
  digits.push(VERSIONS[v].check(digits));
  return digits.map((d) => ALPHABET[d]).join("");
}

// A typed code → { settings } (topics in the order of TOPICS), or { error }:
// one plain-text sentence saying what is wrong with it.
export function decodeSet(text) {
  const t = String(text ?? "")
    .toUpperCase()
    .replace(/[\s-]+/g, "")
    .replace(/[IL]/g, "1")
    .replace(/O/g, "0");
  if (t === "") return { error: "Type the set's code, eight letters and digits." };
  const bad = [...t].find((c) => !ALPHABET.includes(c));
  if (bad !== undefined)
    return { error: `A set code has no "${bad}": it uses digits and the letters A to Z except I, L, O and U.` };
  const v = t.length === 8 ? 2 : t.length === 7 ? 1 : 0;
  if (!v) return { error: `A set code has eight characters (an older one seven); this one has ${t.length}.` };
  const { data, check } = VERSIONS[v];
  const digits = [...t].map((c) => ALPHABET.indexOf(c));
  if (check(digits.slice(0, data)) !== digits[data]) {
    return { error: "This code has a slip in it: check each character against the board." };
  }
  let n = 0;
  for (let i = 0; i < data; i++) n = n * 32 + digits[i];
  const { settings, named, later } = numberSettings(v, n);
  if (!named) return { error: "This code names no practice set: check each character." };
  if (later) return { error: "This code is from a later version of this page: its questions are not in this copy." };
  if (!validSettings(settings)) return { error: "This code names no practice set: check each character." };
  return { settings };
}
