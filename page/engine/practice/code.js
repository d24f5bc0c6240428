// The set code: the topics, the direction, the length and the seed of a
// practice set in seven characters that are easy to write on a board and to
// type back. The alphabet has no I, L, O or U; reading a code ignores letter
// case, blanks and hyphens, and takes I and L for 1 and O for 0. The last
// character is a check character, so a slip in copying is reported instead of
// starting another set.

export const TOPICS = ["single", "onecharge", "numeral", "poly", "acids", "covalent", "hydrates"];
export const DIRECTIONS = ["toFormula", "toName", "mixed"];
export const MIN_LENGTH = 5;
export const MAX_LENGTH = 30;
export const DEFAULT_LENGTH = 10;
const SEEDS = 65536;
const ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
const DATA_CHARS = 6;

function checkChar(digits) {
  let sum = 0;
  for (let i = 0; i < digits.length; i++) sum += (2 * i + 1) * digits[i];
  return sum % 32;
}

// Whether settings describe a set: at least one known topic, a known
// direction, a whole length from 5 to 30 and a seed below 65536.
export function validSettings(s) {
  return (
    s != null &&
    Array.isArray(s.topics) &&
    s.topics.length > 0 &&
    s.topics.every((t) => TOPICS.includes(t)) &&
    DIRECTIONS.includes(s.direction) &&
    Number.isInteger(s.length) &&
    s.length >= MIN_LENGTH &&
    s.length <= MAX_LENGTH &&
    Number.isInteger(s.seed) &&
    s.seed >= 0 &&
    s.seed < SEEDS
  );
}

// Settings { topics, direction, length, seed } → their code.
export function encodeSet(s) {
  if (!validSettings(s)) throw new Error("not a practice set's settings");
  let mask = 0;
  for (const t of s.topics) mask |= 1 << TOPICS.indexOf(t);
  let v = ((mask - 1) * DIRECTIONS.length + DIRECTIONS.indexOf(s.direction)) * 26 + (s.length - MIN_LENGTH);
  v = v * SEEDS + s.seed;
  const digits = [];
  for (let i = 0; i < DATA_CHARS; i++) {
    digits.unshift(v % 32);
    v = Math.floor(v / 32);
  }
  digits.push(checkChar(digits));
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
  if (t === "") return { error: "Type the set's code, seven letters and digits." };
  const bad = [...t].find((c) => !ALPHABET.includes(c));
  if (bad !== undefined)
    return { error: `A set code has no "${bad}": it uses digits and the letters A to Z except I, L, O and U.` };
  if (t.length !== DATA_CHARS + 1) return { error: `A set code has seven characters; this one has ${t.length}.` };
  const digits = [...t].map((c) => ALPHABET.indexOf(c));
  if (checkChar(digits.slice(0, DATA_CHARS)) !== digits[DATA_CHARS]) {
    return { error: "This code has a slip in it: check each character against the board." };
  }
  let v = 0;
  for (let i = 0; i < DATA_CHARS; i++) v = v * 32 + digits[i];
  const seed = v % SEEDS;
  v = Math.floor(v / SEEDS);
  const length = (v % 26) + MIN_LENGTH;
  v = Math.floor(v / 26);
  const direction = DIRECTIONS[v % DIRECTIONS.length];
  const mask = Math.floor(v / DIRECTIONS.length) + 1;
  const settings = { topics: TOPICS.filter((_, i) => mask & (1 << i)), direction, length, seed };
  if (mask > 127 || length > MAX_LENGTH) return { error: "This code names no practice set: check each character." };
  return { settings };
}
