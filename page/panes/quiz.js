// The self-check quiz: ten random multiple-choice questions of four kinds,
// each marked at once and explained with the engine's own steps. The engine
// (engine/quiz.js) draws the questions from a seed; this pane draws the seed
// and shows them.
//
// Quiz question: { q, o, a, why }, all HTML fragments. An answer is right when
// the clicked option's markup, read back from the document, equals `a`, so
// every option and answer is written in the form the document serialises
// unchanged: plain text and bare lower-case <sub> tags, nothing that would
// come back escaped. Where the question, an option or the feedback shows a
// formula, its markup is held whole in a part hidden from assistive
// technology, beside its spoken copy (engine/spoken-markup.js): an option's
// markup is read back from that part.

import { $, $$ } from "../dom/select.js";
import { quizItem, GENERATORS, buildQuiz } from "../engine/quiz.js";
import { generator } from "../engine/practice/random.js";
import { spokenMarkup } from "../engine/spoken-markup.js";
import { shownMarkup } from "../dom/speak.js";

// Quiz state, kept for the life of the page.
export let QZ = []; // the current quiz's questions, empty until the first quiz is built
let qi = 0; // position of the current question; QZ.length once the last is passed
let sc = 0; // questions answered right so far in this quiz

// A new seed from the page's random source: one draw of Math.random.
function freshSeed() {
  return Math.floor(Math.random() * 4294967296) >>> 0;
}

// A random quiz item (or the one a given seed stands for): ionic with chance
// 2/5, covalent, acid or hydrate 1/5 each.
export function item(seed = freshSeed()) {
  return quizItem(generator(seed));
}

// The four question generators; each takes nothing (or a seed) and returns
// a new quiz question.
export const QG = GENERATORS.map(
  (make) =>
    (seed = freshSeed()) =>
      make(generator(seed)),
);

// Builds a new quiz (generators 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, no compound
// asked twice, in a drawn order) and shows its first question.
export function newQuiz() {
  QZ = buildQuiz(freshSeed());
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
    (last ? "See score" : 'Next question<span aria-hidden="true"> →</span>') +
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
