// Converter pane: formula → name and name → formula, live on every keystroke.
//
// Each side has an input, an output area, a coach block and a status line.
// On every input event the side converts the whole text and brings the output
// area and the coach block up to date before the handler returns; the two
// sides never touch each other.
//
// Rendering is done in place: an answer is described as a list of parts
// (tag, class, content: answer-parts.js) and `patch` turns an area's children into exactly
// those parts, reusing the elements whose tag and class match and rewriting
// only the content that differs. The document after a patch is the same as
// after rendering the answer into an empty area; a key that does not change
// the answer changes nothing in the document.
//
// Engine fragments (names, notes, steps, formula-side messages) are markup;
// the name side's messages, the coach's hints and suggestions are put in as
// text, because they may repeat what the user typed. Every formula in them
// reaches assistive technology in its spoken form (engine/spoken-markup.js, dom/speak.js).
//
// The output areas are not live regions. Each side's field is described by a
// hidden node that holds a plain-text summary of its answer, brought up to
// date when typing pauses and when the field takes the focus; each side's
// status line (visually hidden, role "status") is given that summary only
// under the rule below, so that a screen reader speaks few answers, late, and
// none that is already stale. A screen reader queues polite announcements
// and the page cannot empty its queue: an announcement not made is the only
// one that cannot go stale.
//
// The status line's rule:
// - Nothing is said while keys keep coming: every input restarts the wait.
// - After ANSWER_PAUSE_MS without input, a compound the side has read (its
//   answer, with the coach's hint if any) is said, if it differs from what
//   the student last heard of this side.
// - Anything else (a message: not recognised, an element, an ion, a wrong
//   capital; with the coach's hint) is said only after MESSAGE_PAUSE_MS
//   without input, or at once on Enter, so that a finished wrong input is
//   still told. A student still typing a word on the name side (its text ends
//   in a letter that follows a letter, and does not read as a compound yet)
//   thus hears nothing: a name read only up to the middle of a word is
//   always a message.
// - What the student last heard is also what the field's description said
//   when it took the focus: that is not said again.

import { $, $$ } from "../dom/select.js";
import { OPENING, answerTo, coachParts } from "./answer-parts.js";
import { keptApart, whenIdle } from "../shell/delivered.js";
import { spokenMarkup } from "../engine/spoken-markup.js";
import { setSpokenText, spokenText } from "../dom/speak.js";
import { skeletalSVG, displayedSVG, drawingText } from "../engine/organic/draw.js";

// How long typing must pause before an answer, and before a message, is announced.
const ANSWER_PAUSE_MS = 1200;
const MESSAGE_PAUSE_MS = 3000;

// ------------------------------------------------------------ in-place patch

// The content each element was last given ("t" + text, "s" + text with
// spoken formulas, or "h" + markup), so
// that an unchanged part is recognised by comparing strings, without reading
// the document back.
const given = new WeakMap();

function fits(el, part) {
  return el.localName === part.tag && el.className === (part.cls || "");
}

function fill(el, part) {
  if (part.build) {
    part.build(el);
    return;
  }
  if (part.kids) {
    patch(el, part.kids);
    return;
  }
  const src = part.text !== undefined ? "t" + part.text : part.say !== undefined ? "s" + part.say : "h" + part.html;
  if (given.get(el) === src) return;
  given.set(el, src);
  if (part.text !== undefined) el.textContent = part.text;
  else if (part.say !== undefined) setSpokenText(el, part.say);
  else el.innerHTML = spokenMarkup(part.html);
}

function make(part) {
  const el = document.createElement(part.tag);
  if (part.cls) el.className = part.cls;
  if (part.type) el.type = part.type;
  fill(el, part);
  return el;
}

// Makes `parent`'s children exactly `parts` (answer-parts.js), in order.
function patch(parent, parts) {
  let cur = parent.firstChild;
  for (const part of parts) {
    let m = cur;
    while (m && !(m.nodeType === 1 && fits(m, part))) m = m.nextSibling;
    if (m) {
      while (cur !== m) {
        const next = cur.nextSibling;
        cur.remove();
        cur = next;
      }
      fill(m, part);
      cur = m.nextSibling;
    } else {
      parent.insertBefore(make(part), cur);
    }
  }
  while (cur) {
    const next = cur.nextSibling;
    cur.remove();
    cur = next;
  }
}

// ------------------------------------------------------------ the drawing

// The drawing of an organic answer: the skeletal formula, or the displayed
// formula as the student chooses with the two radio buttons; the SVG is named
// by its title and described by its text alternative. Built only when an
// organic answer is shown, and rebuilt only when the compound or the choice changes.
const VIEWS = [
  ["skeletal", "Skeletal formula", skeletalSVG],
  ["displayed", "Displayed formula", displayedSVG],
];
const drawn = new WeakMap();

function drawingPart(side, reading) {
  return { tag: "div", cls: "mol", build: (el) => drawInto(el, side, reading) };
}

function drawInto(el, side, reading) {
  if (!el.firstChild) {
    const choice = document.createElement("fieldset");
    choice.className = "mol-view";
    const legend = document.createElement("legend");
    legend.textContent = "Drawing";
    choice.append(legend);
    for (const [value, words] of VIEWS) {
      const label = document.createElement("label");
      const input = document.createElement("input");
      input.type = "radio";
      input.name = side.id + "View";
      input.value = value;
      label.append(input, " " + words);
      choice.append(label);
    }
    const picture = document.createElement("div");
    picture.className = "mol-pic";
    const about = document.createElement("p");
    about.id = side.id + "DrawAbout";
    about.hidden = true;
    el.append(choice, picture, about);
  }
  for (const input of el.querySelectorAll("input")) input.checked = input.value === side.view;
  const key = side.view + "|" + reading.formula;
  if (drawn.get(el) === key) return;
  drawn.set(el, key);
  const [, words, svg] = VIEWS.find((v) => v[0] === side.view);
  const { structure, chain, principal, name } = reading;
  const [, picture, about] = el.children;
  picture.innerHTML = svg(structure, { chain, principal, title: `${words} of ${name}` });
  picture.firstChild.setAttribute("aria-describedby", about.id);
  about.textContent = drawingText(structure, { chain, principal, name, displayed: side.view === "displayed" });
}

// ------------------------------------------------------------ the two sides

const SIDES = {
  formula: { id: "f2n" },
  name: { id: "n2f" },
};
for (const side of Object.values(SIDES)) {
  side.input = $("#" + side.id + "In");
  side.out = $("#" + side.id + "Out");
  side.coach = $("#" + side.id + "Coach");
  side.say = $("#" + side.id + "Say");
  side.about = $("#" + side.id + "About");
  side.timer = 0;
  // Whether the side shows a compound, and whether the description is older than the output.
  side.answered = side.out.querySelector(".res") !== null;
  side.stale = true;
  // What the student last heard of this side: the status line's or the description's text.
  side.heard = "";
  // Which drawing an organic answer shows.
  side.view = "skeletal";
}

// The suggestion each coach button stands for: { side, value }.
const suggestionOf = new WeakMap();

function render(key) {
  const side = SIDES[key];
  const text = side.input.value;
  const { r, out, coach: c } = answerTo(key, text, (reading) => drawingPart(side, reading));
  side.answered = r != null && !("err" in r);
  side.stale = true;
  patch(side.out, out);
  patch(side.coach, coachParts(c));
  const button = side.coach.querySelector("button");
  if (button)
    suggestionOf.set(button, { side: c.other ? (key === "formula" ? "name" : "formula") : key, value: c.suggest });
}

// What the status line says about a side's answer: the result and its type
// label, or the message; then the coach's hint and suggestion; each formula
// by its spoken form.
function summary(side) {
  const sentence = (s) => (/[.?!]$/.test(s) ? s : s + ".");
  const said = [];
  const res = side.out.querySelector(".res");
  const err = side.out.querySelector(".err");
  if (res) said.push(spokenText(res), side.out.querySelector(".pill2").textContent);
  else if (err) said.push(spokenText(err));
  for (const e of side.coach.children) said.push(spokenText(e));
  return said
    .filter((s) => s.trim())
    .map((s) => sentence(s.trim()))
    .join(" ");
}

// The summary of the side's answer, written into the field's description
// when the output changed since.
function described(side) {
  if (side.stale) {
    side.stale = false;
    const text = summary(side);
    if (side.about.textContent !== text) side.about.textContent = text;
  }
  return side.about.textContent;
}

function tell(side) {
  clearTimeout(side.timer);
  side.timer = 0;
  const text = described(side);
  if (text === side.heard) return;
  side.heard = text;
  side.say.textContent = text;
}

function paused(side) {
  side.timer = 0;
  if (side.answered || described(side) === "") tell(side);
  else side.timer = setTimeout(tell, MESSAGE_PAUSE_MS - ANSWER_PAUSE_MS, side);
}

// Converts one side now and announces its answer by the rule above.
function show(key) {
  const side = SIDES[key];
  render(key);
  clearTimeout(side.timer);
  side.timer = setTimeout(paused, ANSWER_PAUSE_MS, side);
}

function showF2N() {
  show("formula");
}

function showN2F() {
  show("name");
}

SIDES.formula.input.addEventListener("input", showF2N);
SIDES.name.input.addEventListener("input", showN2F);
for (const b of $$("[data-f]")) {
  b.addEventListener("click", () => {
    SIDES.formula.input.value = b.dataset.f;
    showF2N();
  });
}
for (const b of $$("[data-n]")) {
  b.addEventListener("click", () => {
    SIDES.name.input.value = b.dataset.n;
    showN2F();
  });
}
for (const side of Object.values(SIDES)) {
  side.input.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.isComposing) tell(side);
  });
  // A field taking the focus is read with its description: the student has
  // heard its answer, and the status line is emptied (silently) so that any
  // later answer, even one heard before, is said.
  side.input.addEventListener("focus", () => {
    const text = described(side);
    if (text === side.heard) return;
    side.heard = text;
    side.say.textContent = "";
  });
  side.out.addEventListener("change", (e) => {
    if (e.target.name !== side.id + "View") return;
    side.view = e.target.value;
    render(side === SIDES.formula ? "formula" : "name");
  });
  side.coach.addEventListener("click", (e) => {
    const s = suggestionOf.get(e.target.closest("button"));
    if (!s) return;
    const target = SIDES[s.side];
    target.input.value = s.value;
    show(s.side);
    target.input.focus();
  });
}

// Typing changes only the two sides' answers and what is said of them: the
// copy of the page as delivered keeps those as they were (shell/delivered.js).
keptApart(
  $(".cv"),
  Object.values(SIDES).flatMap((side) => [side.out, side.coach, side.say, side.about]),
);

// The pane opens with one worked example on each side, not announced. The
// page is delivered with the two answers in its markup (answer-parts.js,
// written by the assembler), so start-up only puts the examples in the
// fields; a page whose markup lacks an answer renders it. The fields'
// descriptions are written when the page is next idle.
for (const [key, side] of Object.entries(SIDES)) {
  side.input.value = OPENING[key];
  if (!side.out.firstChild) render(key);
}
whenIdle(() => {
  for (const side of Object.values(SIDES)) described(side);
});
