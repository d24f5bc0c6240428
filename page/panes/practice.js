// Practice: the second card of the Quiz tab. The student chooses topics, a
// direction and a length (or types a teacher's set code), types each answer,
// and the engine marks it by meaning, names the mistake and shows the steps.
// A missed question comes back later in the same set, and once more if it is
// missed again; the end screen groups the mistakes by kind, each with a link
// to the lesson that teaches it. A set is written in the conventions chosen
// beside its topics (US or UK spelling, the page's forms or the UK ones),
// which its code carries.
//
// The setup is built when the page is idle after loading (preparePractice),
// so that the Quiz tab's first opening finds it laid out, or else on that
// first opening (showPractice). Nothing is stored or timed. The document
// holds the state that is seen; the run in progress is kept here.

import { $, $$ } from "../dom/select.js";
import { fHTML, ionHTML, escapeHTML } from "../engine/notation.js";
import { spokenMarkup, spokenBlocks } from "../engine/spoken-markup.js";
import { setSpokenText } from "../dom/speak.js";
import {
  markAnswer,
  explain,
  answerDrawing,
  practiceSet,
  retryPosition,
  RETRIES,
  encodeSet,
  decodeSet,
  TOPICS,
  SEEDS,
  CODE_VERSION,
  LATEST_EDITION,
  MIN_LENGTH,
  MAX_LENGTH,
  DEFAULT_LENGTH,
} from "../engine/practice/index.js";

const TOPIC_LABELS = {
  single: "Single ions (one atom, with charge)",
  onecharge: "Ionic compounds, metals with one charge",
  numeral: "Ionic compounds with a Roman numeral",
  poly: "Polyatomic ions (with charge)",
  acids: "Acids",
  covalent: "Binary covalent compounds",
  hydrates: "Hydrates",
  alkanes: "Alkanes, branched and unbranched",
  organic: "Functional groups (alkenes, alcohols, aldehydes, ketones, acids, esters, amines)",
};
const DEFAULT_TOPICS = ["onecharge", "numeral", "acids", "covalent"];
const DIRECTION_LABELS = [
  ["toFormula", "Name → formula"],
  ["toName", "Formula → name"],
  ["mixed", "Mixed"],
];
// The conventions a set can be written in: [name, legend, [value, label]...],
// the first value the page's own.
const CONVENTIONS = [
  [
    "spelling",
    "Spelling",
    [
      ["us", "US, as this page: aluminum, cesium, sulfur"],
      ["uk", "UK: aluminium, caesium, sulphur"],
    ],
  ],
  [
    "forms",
    "Names of oxoanions and their acids",
    [
      ["common", "As this page: sulfate, permanganate, acetate"],
      ["uk", "UK forms: sulfate(VI), manganate(VII), ethanoate"],
    ],
  ],
];

// The heading of the organic lesson card (covalent.html).
const ORGANIC_LESSON = "Naming organic compounds";
// Each mistake kind: what it is called, and the lesson card that teaches it
// (tab, and the start of the card's heading), by the topic of the question.
const KINDS = {
  numeral: ["Roman numeral", { any: ["ionic", "Rule 3"] }],
  prefix: [
    "Greek prefixes",
    {
      any: ["covalent", "Prefix rules"],
      onecharge: ["ionic", "Rule 1"],
      numeral: ["ionic", "Rule 1"],
      hydrates: ["hydrates", "Naming hydrates"],
    },
  ],
  ending: [
    "Endings (-ate/-ite, -ic/-ous, -ide)",
    { any: ["ionic", "Rule 5"], single: ["ionic", "Rule 4"], acids: ["acids", "Anion ends in -ate"] },
  ],
  hydro: ["hydro- in acid names", { any: ["acids", "Anion ends in -ide"] }],
  ion: [
    "Another ion or compound",
    { any: ["ionic", "Rule 5"], acids: ["acids", "Common acids"], covalent: ["covalent", "Prefix rules"] },
  ],
  counts: [
    "Counts in the formula",
    {
      any: ["ionic", "Writing the formula"],
      covalent: ["covalent", "Prefix rules"],
      acids: ["acids", "Common acids"],
      hydrates: ["hydrates", "Naming hydrates"],
      single: ["ionic", "Rule 3"],
      poly: ["ionic", "Rule 5"],
    },
  ],
  brackets: ["Brackets", { any: ["ionic", "Rule 5"] }],
  order: ["Order of the parts", { any: ["ionic", "Rule 1"], covalent: ["covalent", "Order of elements"] }],
  system: [
    "Another naming system",
    { any: ["ionic", "Rule 6"], acids: ["acids", "Anion ends in -ide"], covalent: ["covalent", "Common names"] },
  ],
  unreadable: ["Answers that did not read", { any: ["mistakes", "Common mistakes"] }],
  numbering: ["Numbering the chain", { any: ["covalent", ORGANIC_LESSON] }],
  chain: ["The longest chain", { any: ["covalent", ORGANIC_LESSON] }],
  alphabetical: ["Prefixes in alphabetical order", { any: ["covalent", ORGANIC_LESSON] }],
  multiplier: ["di-, tri- for repeated substituents", { any: ["covalent", ORGANIC_LESSON] }],
  locant: ["Locants left out", { any: ["covalent", ORGANIC_LESSON] }],
  suffix: ["The principal group and its suffix", { any: ["covalent", ORGANIC_LESSON] }],
  carbons: ["The length of the main chain", { any: ["covalent", ORGANIC_LESSON] }],
  position: ["Another isomer", { any: ["covalent", ORGANIC_LESSON] }],
  substituent: ["Substituents", { any: ["covalent", ORGANIC_LESSON] }],
  molecular: ["Molecular formula for condensed formula", { any: ["covalent", ORGANIC_LESSON] }],
};
// The organic questions' other kinds of mistake send the student to the organic card too.
for (const kind of ["counts", "system", "unreadable"]) {
  KINDS[kind][1].alkanes = ["covalent", ORGANIC_LESSON];
  KINDS[kind][1].organic = ["covalent", ORGANIC_LESSON];
}
const TAB_NAMES = { ionic: "Ionic", covalent: "Covalent", acids: "Acids", hydrates: "Hydrates", mistakes: "Mistakes" };

// Text and formulas reach the screen through these: plain text (which may
// repeat typed text) as text nodes, markup block by block; each with the
// spoken copy of the formulas it shows (engine/spoken-markup.js).
const putText = setSpokenText;
const markup = spokenMarkup;
// A question's formula as markup (from the tables), or its name as text.
function formulaHTML(q) {
  return q.q !== undefined ? ionHTML(q) : fHTML(q.f);
}
const shownHTML = (q) => (q.side === "name" ? formulaHTML(q) : escapeHTML(q.shown));
const answerHTML = (q) => (q.side === "formula" ? formulaHTML(q) : escapeHTML(q.answer));
// An organic answer's skeletal formula, below its steps and in the key.
const drawn = (svg) => (svg ? `<div class="wsdraw">${svg}</div>` : "");

let openTabFn = null; // the navigation's tab switch, handed over by showPractice
let run = null; // { settings, code, queue, at, score, results }

function body() {
  return $("#pracBody");
}

// Builds the setup if nothing is built yet; later calls do nothing.
export function preparePractice() {
  if (body().childElementCount === 0) showSetup();
}

// The Quiz tab is open.
export function showPractice(openTab) {
  openTabFn = openTab;
  preparePractice();
}

function showSetup(error) {
  const topics = TOPICS.map(
    (t) =>
      `<label class="pcheck"><input type="checkbox" name="pracTopic" value="${t}"${
        DEFAULT_TOPICS.includes(t) ? " checked" : ""
      }> ${TOPIC_LABELS[t]}</label>`,
  ).join("");
  const radio = (name, v, label, checked) =>
    `<label class="pcheck"><input type="radio" name="${name}" value="${v}"${checked ? " checked" : ""}> ${label}</label>`;
  const directions = DIRECTION_LABELS.map(([v, label]) => radio("pracDir", v, label, v === "mixed")).join("");
  const conventions = CONVENTIONS.map(
    ([name, legend, options]) =>
      `<fieldset><legend>${legend}</legend>${options.map(([v, label], i) => radio(`prac-${name}`, v, label, i === 0)).join("")}</fieldset>`,
  ).join("");
  body().innerHTML =
    '<p class="muted">Type each answer; it is marked by what it means, and a mistake is named. A missed question comes back, up to twice.</p>' +
    '<form id="pracSetup" novalidate>' +
    `<fieldset aria-describedby="pracTopicErr"><legend>Topics</legend>${topics}<p id="pracTopicErr" class="err"></p></fieldset>` +
    conventions +
    `<fieldset><legend>Direction</legend>${directions}</fieldset>` +
    `<p><label for="pracLen">Number of questions (${MIN_LENGTH} to ${MAX_LENGTH})</label> ` +
    `<input type="number" class="pfield" id="pracLen" min="${MIN_LENGTH}" max="${MAX_LENGTH}" value="${DEFAULT_LENGTH}" aria-describedby="pracLenErr"> ` +
    '<span id="pracLenErr" class="err"></span></p>' +
    '<p><button type="submit" class="btn pri">Start practice</button></p></form>' +
    '<form id="pracCodeForm" novalidate><p><label for="pracCode">Set code (from your teacher or a classmate)</label> ' +
    '<input type="text" class="pfield" id="pracCode" autocomplete="off" spellcheck="false" autocapitalize="characters" maxlength="20" aria-describedby="pracCodeErr"> ' +
    '<button type="submit" class="btn">Start this set</button> <span id="pracCodeErr" class="err"></span></p></form>';
  $("#pracSetup").addEventListener("submit", (e) => {
    e.preventDefault();
    startFromForm();
  });
  $("#pracCodeForm").addEventListener("submit", (e) => {
    e.preventDefault();
    startFromCode($("#pracCode").value, true);
  });
  if (error) fieldError($("#pracCode"), $("#pracCodeErr"), error);
  setPrintable(false);
}

// Shows a field's message and moves the focus to the field, which is described by it.
function fieldError(field, out, message) {
  putText(out, message);
  field.setAttribute("aria-invalid", "true");
  field.focus();
}

function startFromForm() {
  const topics = $$('input[name="pracTopic"]:checked').map((b) => b.value);
  const direction = $('input[name="pracDir"]:checked').value;
  const lenField = $("#pracLen");
  const length = Number(lenField.value);
  for (const [f, o] of [
    [lenField, "#pracLenErr"],
    [$('input[name="pracTopic"]'), "#pracTopicErr"],
  ]) {
    f.removeAttribute("aria-invalid");
    putText($(o), "");
  }
  if (topics.length === 0)
    return fieldError($('input[name="pracTopic"]'), $("#pracTopicErr"), "Choose at least one topic.");
  if (!Number.isInteger(length) || length < MIN_LENGTH || length > MAX_LENGTH)
    return fieldError(lenField, $("#pracLenErr"), `Choose a whole number from ${MIN_LENGTH} to ${MAX_LENGTH}.`);
  const [spelling, forms] = CONVENTIONS.map(([name]) => $(`input[name="prac-${name}"]:checked`).value);
  // A new set's seed is drawn here, in the page; everything after it is the code's.
  const seed = Math.floor(Math.random() * SEEDS);
  begin({ version: CODE_VERSION, topics, direction, length, spelling, forms, edition: LATEST_EDITION, seed });
}

// Starts the set a code names; with a message beside the code field (or a
// fresh setup showing it) when the code names no set.
export function startFromCode(text, fromField = false) {
  const r = decodeSet(text);
  if (r.error) {
    if (fromField) return fieldError($("#pracCode"), $("#pracCodeErr"), r.error);
    showSetup(r.error);
    $("#pracCode").value = String(text).slice(0, 20);
    return;
  }
  begin(r.settings);
}

function begin(settings) {
  const code = encodeSet(settings);
  const questions = practiceSet(settings).map((q) => ({ ...q, again: 0 }));
  run = { settings, code, questions, queue: questions.slice(), at: 0, score: 0, results: [] };
  setPrintable(true);
  showQuestion();
  $("#pracIn").focus();
}

function setPrintable(on) {
  $("#pracPrint").hidden = !on;
}

// What a set's conventions are when they are not the page's, put in its
// place by `put`, or nothing.
function conventionsNote({ spelling, forms }, put) {
  const uk = [spelling === "uk" && "spelling", forms === "uk" && "forms"].filter(Boolean);
  return uk.length ? put(`Names in UK ${uk.join(" and ")}`) : "";
}

// The words before what a question shows.
function prompt(q) {
  if (q.q !== undefined) return q.side === "formula" ? "Write the formula, with its charge, of the" : "Name the ion";
  return q.side === "formula" ? "Write the formula of" : "Name";
}

function showQuestion() {
  const q = run.queue[run.at];
  const want = q.side === "formula" ? "formula" : "name";
  const ask = prompt(q);
  body().innerHTML =
    `<p class="muted" id="pracProgress">Question ${Math.min(run.at + 1, run.queue.length)} of ${run.queue.length} · Score ${run.score} · Set code <b class="pcode">${run.code}</b>${conventionsNote(run.settings, (n) => ` · ${n}`)}</p>` +
    (q.again ? `<p class="pagain">Again: a question you missed ${q.again > 1 ? "twice" : "earlier"}.</p>` : "") +
    `<h3 class="qq" id="pracQ" tabindex="-1" aria-describedby="pracProgress">${markup(`${ask} ${shownHTML(q)}`)}</h3>` +
    `<form id="pracAnswer" class="pansw"><label for="pracIn" id="pracInLabel">Your answer (${want})</label>` +
    `<input type="text" class="pfield" id="pracIn" autocomplete="off" spellcheck="false" autocapitalize="off" aria-labelledby="pracQ pracInLabel" aria-describedby="pracNote">` +
    '<button type="submit" class="btn pri">Check</button></form>' +
    '<p id="pracNote" class="muted small" role="status"></p>' +
    '<div id="pracFeedback"></div>';
  $("#pracAnswer").addEventListener("submit", (e) => {
    e.preventDefault();
    check(q);
  });
}

function check(q) {
  const input = $("#pracIn");
  if (input.readOnly) return;
  if (input.value.trim() === "") {
    putText($("#pracNote"), `Type the ${q.side} first, then press Enter.`);
    return;
  }
  const verdict = markAnswer(q, input.value);
  input.readOnly = true;
  $("#pracAnswer button").disabled = true;
  putText($("#pracNote"), "");
  if (verdict.right) {
    if (!q.again) run.score++;
  } else if (q.again < RETRIES) {
    run.queue.splice(retryPosition(run.at, run.queue.length), 0, { ...q, again: q.again + 1 });
  }
  run.results.push({ q, typed: input.value, verdict });
  const last = run.at === run.queue.length - 1;
  const steps = explain(q)
    .map((s) => `<li>${markup(s)}</li>`)
    .join("");
  const fb = $("#pracFeedback");
  fb.innerHTML =
    `<div id="pracVerdict" class="${verdict.right ? "okt" : "badt"}"><p><b>${verdict.right ? "Right." : "Not quite."}</b> <span class="psay"></span></p>` +
    `<p>${markup(`The answer: <b>${answerHTML(q)}</b>`)}</p></div>` +
    `<p class="pnext"><button type="button" class="btn pri" aria-describedby="pracVerdict">${last ? "See the summary" : 'Next question<span aria-hidden="true"> →</span>'}</button></p>` +
    `<ol class="steps" aria-label="Steps">${steps}</ol>` +
    drawn(answerDrawing(q));
  putText($(".psay", fb), verdict.right ? verdict.say.replace(/^Right\.\s*/, "") : verdict.say);
  const go = $("button", fb);
  go.addEventListener("click", () => {
    run.at++;
    if (run.at < run.queue.length) {
      showQuestion();
      $("#pracIn").focus();
    } else showSummary();
  });
  go.focus({ preventScroll: true });
  inView($("#pracVerdict"), go);
}

// Scrolls the page so that the block from `first` to `last` is in view below
// the sticky header, or, when it is taller than that room, its top.
function inView(first, last) {
  const header = $("header.top");
  const head = getComputedStyle(header).position === "sticky" ? header.getBoundingClientRect().bottom : 0;
  const top = first.getBoundingClientRect().top - 8;
  const bottom = last.getBoundingClientRect().bottom + 8;
  const height = window.innerHeight;
  if (top >= head && bottom <= height) return;
  const by = top < head || bottom - top > height - head ? top - head : bottom - height;
  window.scrollBy({ top: by, behavior: "instant" });
}

function lessonOf(kind, topic) {
  const table = KINDS[kind][1];
  return table[topic] || table.any;
}

function showSummary() {
  const firstTries = run.results.filter((r) => !r.q.again);
  const missed = run.results.filter((r) => !r.verdict.right);
  const byKind = new Map();
  for (const r of missed) {
    const list = byKind.get(r.verdict.mistake) || [];
    list.push(r);
    byKind.set(r.verdict.mistake, list);
  }
  const againRight = run.results.filter((r) => r.q.again && r.verdict.right).length;
  const groups = [...byKind]
    .map(([kind, list], i) => {
      const [tab, heading] = lessonOf(kind, list[0].q.topic);
      const items = list
        .map(
          (r, k) =>
            `<li data-k="${k}"><span>${markup(`${prompt(r.q)} ${shownHTML(r.q)}: the answer is ${answerHTML(r.q)}`)}</span>; you wrote <span class="pt"></span>.</li>`,
        )
        .join("");
      return (
        `<li data-kind="${kind}"><b>${KINDS[kind][0]}</b> (${list.length})` +
        `<ul>${items}</ul>` +
        `<a href="#${tab}" class="plesson" data-tab="${tab}" data-heading="${heading}" id="pracLesson${i}">Lesson: ${heading} (${TAB_NAMES[tab]} tab)</a></li>`
      );
    })
    .join("");
  body().innerHTML =
    `<h3 id="pracScore" tabindex="-1">Score: ${run.score} / ${firstTries.length}</h3>` +
    `<p class="muted">Set code <b class="pcode">${run.code}</b> · missed questions answered right on a later try: ${againRight}</p>` +
    (groups ? `<h4>Mistakes by kind</h4><ul class="pkinds">${groups}</ul>` : "<p>No mistakes in this set.</p>") +
    '<p class="pend"><button type="button" class="btn pri" id="pracAgain">Same set again</button> <button type="button" class="btn" id="pracNew">New set</button></p>';
  for (const [kind, list] of byKind) {
    const li = $(`li[data-kind="${kind}"]`, body());
    list.forEach((r, k) => {
      const row = $(`li[data-k="${k}"]`, li);
      putText($(".pt", row), r.typed.trim());
    });
  }
  for (const a of $$(".plesson", body())) a.addEventListener("click", (e) => openLesson(e, a));
  $("#pracAgain").addEventListener("click", () => begin(run.settings));
  $("#pracNew").addEventListener("click", () => {
    showSetup();
    $('input[name="pracTopic"]').focus();
  });
  $("#pracScore").focus();
}

// Opens the lesson's tab and moves the focus to the card that teaches it.
function openLesson(e, a) {
  e.preventDefault();
  const tab = a.dataset.tab;
  openTabFn(tab);
  history.replaceState(null, "", "#" + tab);
  const heading = $$(`#pane-${tab} h2, #pane-${tab} h3`).find((h) => h.textContent.startsWith(a.dataset.heading));
  const target = heading ? heading.closest(".rule") || heading : $(`#pane-${tab}`);
  if (!target.hasAttribute("tabindex")) target.tabIndex = -1;
  target.focus();
  target.scrollIntoView({ block: "start" });
}

// ---- on paper ----

function sheetHTML() {
  const qs = run.questions;
  const questions = qs
    .map((q) => `<li class="wsq"><p class="wsqq">${prompt(q)} ${shownHTML(q)}</p><p class="wsline">Answer:</p></li>`)
    .join("");
  const key = qs
    .map(
      (q) =>
        `<li class="wsq"><p><b>${answerHTML(q)}</b></p>` +
        drawn(answerDrawing(q)) +
        explain(q)
          .map((s) => `<p>${s}</p>`)
          .join("") +
        "</li>",
    )
    .join("");
  return (
    `<div class="wspage"><h2>Practice set ${run.code}: worksheet</h2><p class="wsname">Name:</p>` +
    `<p>Write the formula or the name on each line.${conventionsNote(run.settings, (n) => ` ${n}.`)}</p>` +
    `<ol class="wslist">${questions}</ol></div>` +
    `<div class="wspage wskey"><h2>Answer key (set ${run.code})</h2><ol class="wslist">${key}</ol></div>`
  );
}

function printSet() {
  if (!run) return;
  let sheet = $("#pracSheet");
  if (!sheet) {
    sheet = document.createElement("div");
    sheet.id = "pracSheet";
    $("#pane-quiz").append(sheet);
  }
  sheet.innerHTML = spokenBlocks(sheetHTML());
  document.body.classList.add("pracprint");
  window.print();
}

window.addEventListener("afterprint", () => document.body.classList.remove("pracprint"));
$("#pracPrint").addEventListener("click", printSet);
