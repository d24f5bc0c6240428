// The self-check quiz: ten random multiple-choice questions of four kinds,
// each marked at once and explained with the engine's own steps.
//
// Quiz item: { f: formula text, name }. Quiz question: { q, o, a, why }, all
// HTML fragments. An answer is right when the clicked option's markup, read
// back from the document, equals `a`, so every option and answer is written in
// the form the document serialises unchanged: plain text and bare lower-case
// <sub> tags, nothing that would come back escaped. Where the question, an
// option or the feedback shows a formula, its markup is held whole in a part
// hidden from assistive technology, beside its spoken copy (engine/spoken-markup.js): an
// option's markup is read back from that part.

import { $, $$ } from "../dom/select.js";
import { EL, CATS, ANS } from "../data/derived.js";
import { PRE, shortPrefix, IDE } from "../data/vocabulary.js";
import { TWO_ELEMENTS, fHTML, bare, ionicFormula, acidOf } from "../engine/notation.js";
import { formulaToName } from "../engine/formula-to-name.js";
import { nameToFormula } from "../engine/name-to-formula.js";
import { COV, ACIDANS, ACIDS } from "./quiz-pairs.js";
import { spokenMarkup } from "../engine/spoken-markup.js";
import { shownMarkup } from "../dom/speak.js";

// Quiz state, kept for the life of the page.
export let QZ = []; // the current quiz's questions, empty until the first quiz is built
let qi = 0; // position of the current question; QZ.length once the last is passed
let sc = 0; // questions answered right so far in this quiz

// One element of a non-empty list, each with the same chance.
function rnd(list) {
  return list[Math.floor(Math.random() * list.length)];
}

// A new list with the elements of `list` in random order (Fisher-Yates).
function shuf(list) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(Math.random() * (i + 1));
    const t = out[i];
    out[i] = out[j];
    out[j] = t;
  }
  return out;
}

// Repeats removed, first occurrences kept.
function uniq(list) {
  return list.filter((x, i) => list.indexOf(x) === i);
}

const HYDRATES = [
  ["CuSO4·5H2O", "copper(II) sulfate pentahydrate"],
  ["MgSO4·7H2O", "magnesium sulfate heptahydrate"],
  ["CaCl2·2H2O", "calcium chloride dihydrate"],
  ["Na2CO3·10H2O", "sodium carbonate decahydrate"],
  ["CoCl2·6H2O", "cobalt(II) chloride hexahydrate"],
  ["BaCl2·2H2O", "barium chloride dihydrate"],
].map(([f, name]) => ({ f, name }));

// A random ionic compound of a must-know cation and a must-know anion
// (peroxide left out), drawn from the live CATS and ANS at each call.
function randomIonic() {
  const cat = rnd(CATS.filter((c) => c.core));
  const an = rnd(ANS.filter((a) => a.core && a.f !== "O2"));
  return { f: ionicFormula(cat, an).f, name: bare(cat.n) + " " + bare(an.n) };
}

// A random quiz item: ionic with chance 2/5, covalent, acid or hydrate 1/5 each.
export function item() {
  const kind = rnd(["ionic", "ionic", "covalent", "acid", "hydrate"]);
  if (kind === "ionic") return randomIonic();
  if (kind === "covalent") return rnd(COV);
  if (kind === "acid") return rnd(ACIDS);
  return rnd(HYDRATES);
}

// Up to three different wrong answers: the `key` (name or f) of further random
// items that differ from `right`, from at most 12 draws, stopping at 6.
function wrongPool(key, right) {
  const wrong = [];
  for (let n = 0; n < 12 && wrong.length < 6; n++) {
    const v = item()[key];
    if (v !== right) wrong.push(v);
  }
  return shuf(uniq(wrong)).slice(0, 3);
}

// The steps of a converter result joined into one run of text, or "".
function stepsText(res) {
  return res && !res.err ? res.steps.join(" ") : "";
}

// Look-alike wrong names for a two-element covalent formula, best first.
function covWrong(pair) {
  const m = TWO_ELEMENTS.exec(pair.f);
  const x = m[2] ? +m[2] : 1;
  const y = m[4] ? +m[4] : 1;
  const first = EL.get(m[1]).n.toLowerCase();
  const root = IDE.get(m[3]);
  const second = (b) => (root === "oxide" ? shortPrefix(PRE[b]) : PRE[b]);
  const named = (a, b) => (a > 1 ? PRE[a] : "") + first + " " + second(b) + root;
  const cands = [first + " " + root, y === 1 ? named(x, 2) : named(x, y - 1)];
  if (y + 1 <= 10) cands.push(named(x, y + 1));
  cands.push(x > 1 ? PRE[x] + first + " " + root : "mono" + first + " " + PRE[y] + root);
  cands.push(named(y, x));
  return uniq(cands).filter((c) => c !== pair.name);
}

// The three look-alike names offered for an acid: R and its two near misses.
function acidOptions(R, anion) {
  const other = anion.endsWith("ide") ? (R.startsWith("hydro") ? R.slice(5) : R) : "hydro" + R;
  const ous = R.endsWith("ic acid") ? R.slice(0, -7) + "ous acid" : R;
  const ic = R.endsWith("ous acid") ? R.slice(0, -8) + "ic acid" : R;
  return uniq([R, other, ous, ic]);
}

function acidRule(anion) {
  if (anion.endsWith("ide")) return "-ide → hydro…ic acid";
  if (anion.endsWith("ate")) return "-ate → -ic acid";
  return "-ite → -ous acid";
}

// The four question generators.
export const QG = [
  // name the compound
  () => {
    const it = item();
    return {
      q: "Name the compound " + fHTML(it.f) + ".",
      o: shuf([it.name].concat(wrongPool("name", it.name))),
      a: it.name,
      why: stepsText(formulaToName(it.f)),
    };
  },
  // give the formula
  () => {
    const it = item();
    const a = fHTML(it.f);
    return {
      q: "What is the formula of " + it.name + "?",
      o: shuf([a].concat(wrongPool("f", it.f).map(fHTML))),
      a,
      why: stepsText(nameToFormula(it.name)),
    };
  },
  // the correct covalent name among look-alikes
  () => {
    const pair = rnd(COV);
    return {
      q: "Which is the correct name for " + fHTML(pair.f) + "?",
      o: shuf([pair.name].concat(shuf(covWrong(pair)).slice(0, 3))),
      a: pair.name,
      why: stepsText(formulaToName(pair.f)),
    };
  },
  // name the acid
  () => {
    const an = rnd(ACIDANS);
    const acid = acidOf(an);
    const anion = bare(an.n);
    return {
      q: "What is the name of " + fHTML(acid.f) + " dissolved in water?",
      o: shuf(acidOptions(acid.name, anion)),
      a: acid.name,
      why: "It comes from the " + anion + " ion: " + acidRule(anion) + ".",
    };
  },
];

// Builds a new quiz (generators 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, shuffled) and
// shows its first question.
export function newQuiz() {
  const qs = [];
  for (let k = 0; k < 10; k++) qs.push(QG[k % 4]());
  QZ = shuf(qs);
  qi = 0;
  sc = 0;
  showQ();
}

// Shows the current question, or the score once the last one is passed.
function showQ() {
  const body = $("#quizBody");
  if (qi >= QZ.length) {
    body.innerHTML =
      '<h3 id="quizScore">Score: ' +
      sc +
      " / " +
      QZ.length +
      "</h3>" +
      '<button id="qAgain" class="btn pri" aria-describedby="quizScore">New quiz</button>';
    $("#qAgain", body).addEventListener("click", () => {
      newQuiz();
      focusQuiz();
    });
    return;
  }
  const cur = QZ[qi];
  body.innerHTML =
    '<p class="muted" id="quizProgress">Question ' +
    (qi + 1) +
    " of " +
    QZ.length +
    " · Score " +
    sc +
    "</p>" +
    '<h3 class="qq" id="quizQuestion" tabindex="-1" aria-describedby="quizProgress">' +
    spokenMarkup(cur.q) +
    "</h3>" +
    '<div class="qopts" role="group" aria-labelledby="quizQuestion">' +
    cur.o.map((o) => '<button class="qo">' + spokenMarkup(o) + "</button>").join("") +
    "</div>" +
    '<div class="qfb"></div>';
  const opts = $$(".qo", body);
  for (const b of opts) b.addEventListener("click", () => answer(cur, opts, b));
}

// Moves the focus to the student's next step in the quiz body: the question
// just shown, or the score screen's "New quiz" (which reads out the score).
function focusQuiz() {
  $("#quizBody .qq, #qAgain").focus();
}

// Marks one answer: once per question, all options disabled afterwards.
// Besides the colours, the style marks the right option and a wrong choice
// with words of their own; the focus goes to the button that moves on, whose
// description reads out the feedback and the right option.
function answer(cur, opts, chosen) {
  if (chosen.disabled) return;
  const right = shownMarkup(chosen) === cur.a;
  if (right) sc++;
  for (const b of opts) {
    b.disabled = true;
    if (shownMarkup(b) === cur.a) {
      b.classList.add("ok");
      b.id = "quizRight";
    }
  }
  if (!right) chosen.classList.add("bad");
  const last = qi === QZ.length - 1;
  const fb = $("#quizBody .qfb");
  fb.innerHTML =
    '<p id="quizFeedback" class="' +
    (right ? "okt" : "badt") +
    '">' +
    spokenMarkup("<b>" + (right ? "Correct." : "Not quite.") + "</b> " + cur.why) +
    "</p>" +
    '<button class="btn pri" aria-describedby="quizFeedback' +
    (right ? "" : " quizRight") +
    '">' +
    (last ? "See score" : "Next question →") +
    "</button>";
  const go = $("button", fb);
  go.addEventListener("click", () => {
    qi++;
    showQ();
    focusQuiz();
  });
  go.focus();
}

$("#quizNew").addEventListener("click", () => {
  newQuiz();
  focusQuiz();
});
