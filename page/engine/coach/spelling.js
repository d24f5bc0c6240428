// The coach's search for a misspelt word in a name: every word a name may
// hold, and the words one typing slip away from a typed word.

import { ELN, CATS, ANS } from "../../data/derived.js";
import { PRE, shortPrefix, IDE, ACID_NAME_ALT } from "../../data/vocabulary.js";
import { TRADITIONAL_NAMES, INTERSTITIAL_CARBIDES } from "../../data/compounds.js";
import { bare, acidOf } from "../notation.js";

// Every word a name may hold: element names, with and without a Greek prefix,
// the words of the ion names and their older names (ferric, bicarbonate), the
// -ide roots with prefixes, the hydrate words, the words of acid names and
// the words of the names the compound tables read (phosphorus pentoxide,
// arsenious acid, cementite). Built the first time a misspelling is looked at.
let NAME_WORDS = null;
function nameWords() {
  if (NAME_WORDS) return NAME_WORDS;
  const words = new Set(["acid", "hydrogen", "hydrate"]);
  for (const el of ELN.keys()) for (const p of PRE) words.add(p + el);
  for (const ion of [...ANS, ...CATS])
    for (const name of [ion.n, ion.old || ""])
      for (const w of bare(name).toLowerCase().split(/[ (]/)) words.add(w.replace(/\).*$/, ""));
  for (const name of [
    ...TRADITIONAL_NAMES.keys(),
    ...ACID_NAME_ALT.keys(),
    ...[...INTERSTITIAL_CARBIDES.values()].map((e) => e.name),
  ])
    for (const w of name.match(/[a-z]+/g)) words.add(w);
  for (const root of IDE.values()) for (const p of PRE) (words.add(p + root), words.add(shortPrefix(p) + root));
  for (const p of PRE) words.add(p + "hydrate");
  for (const a of ANS) {
    const acid = acidOf(a);
    if (acid) for (const w of acid.name.split(" ")) words.add(w);
  }
  NAME_WORDS = words;
  return words;
}

// The known words by length, built with the word list.
let WORDS_BY_LENGTH = null;
function wordsOfLength(n) {
  if (!WORDS_BY_LENGTH) {
    WORDS_BY_LENGTH = [];
    for (const w of nameWords()) (WORDS_BY_LENGTH[w.length] ||= []).push(w);
  }
  return WORDS_BY_LENGTH[n] || [];
}

// Whether `longer` is `shorter` with one more character somewhere.
function oneAdded(shorter, longer) {
  let i = 0;
  while (i < shorter.length && shorter[i] === longer[i]) i++;
  return shorter.slice(i) === longer.slice(i + 1);
}

// Whether `w` is one typing slip away from `word` (a letter dropped, a small
// letter added or put in place of another, or two neighbours swapped), or the same.
export function oneSlipApart(word, w) {
  const n = word.length;
  if (w.length === n - 1) return oneAdded(w, word);
  if (w.length === n + 1) return /^[a-z]+$/.test(w) && oneAdded(word, w);
  if (w.length !== n) return false;
  let i = 0;
  while (i < n && w[i] === word[i]) i++;
  const rest = word.slice(i + 1);
  return (
    i === n ||
    (w.slice(i + 1) === rest
      ? /[a-z]/.test(w[i])
      : w[i] === word[i + 1] && w[i + 1] === word[i] && w.slice(i + 2) === word.slice(i + 2))
  );
}

// The words one typing slip away from `word` that a name may hold. `word` is
// small letters only.
function nearWords(word) {
  const n = word.length;
  return [n - 1, n + 1, n].flatMap((k) => wordsOfLength(k).filter((w) => oneSlipApart(word, w)));
}

// One misspelt word: the names made by putting a near word in its place.
export function spellingReading(f) {
  const words = f.split(" ");
  if (words.length > 6) return null;
  const cands = [];
  words.forEach((w, i) => {
    const core = /^[a-z]+/.exec(w);
    if (!core || core[0].length < 3 || nameWords().has(core[0])) return;
    const put = (word) => {
      const fixed = words.slice();
      fixed[i] = word;
      cands.push(fixed.join(" "));
    };
    for (const near of nearWords(core[0])) put(near + w.slice(core[0].length));
    // A numeral's letter typed before its bracket ("ironi(ii)") may belong
    // inside it: that reading stands beside the one that drops the letter,
    // so that the charge is never silently changed.
    const numeral = /^([a-z]+?)([ivx]+)\(([ivx]+)\)(.*)$/.exec(w);
    if (numeral && nameWords().has(numeral[1])) put(`${numeral[1]}(${numeral[2]}${numeral[3]})${numeral[4]}`);
  });
  if (cands.length === 0) return null;
  return { hint: "Check the spelling: one word is not one this tool knows.", cands };
}
