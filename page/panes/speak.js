// Formulas as assistive technology receives them: wherever the page shows a
// formula, the formula as seen is hidden from assistive technology
// (aria-hidden) and its spoken form (engine/speech.js) sits beside it as
// visually hidden text, which every engine puts in its accessibility tree:
//
//   <span aria-hidden="true">SO<sub>4</sub><sup>2−</sup></span><span class="vh">S O sub 4, 2 minus</span>
//
// A button is named by its content, so a button that shows a formula is named
// by the formula's spoken form. What is seen never changes.
//
// Markup is only ever made from markup (the engine's fragments, the page's
// own text); typed text is put in as text nodes (setSpokenText). The string
// functions touch no document, so the assembler uses them on the panes'
// static text as well.

import { markupPieces, textPieces } from "../engine/speech.js";

const VISUAL = '<span aria-hidden="true">';
const SPOKEN = '<span class="vh">';

const hasFormula = (pieces) => pieces.length > 1 || pieces[0]?.say != null;

// Markup with each formula in it shown as before and spoken by its spoken form.
export function spokenMarkup(html) {
  const pieces = markupPieces(html);
  if (!hasFormula(pieces)) return html;
  return pieces
    .map((p) => (p.say === null ? p.text : VISUAL + p.text + "</span>" + SPOKEN + p.say + "</span>"))
    .join("");
}

// Markup that shows a formula kept whole in one part hidden from assistive
// technology, its spoken text (each formula by its spoken form) beside it:
// for a quiz option, whose markup is compared with the right answer's.
export function spokenWhole(html) {
  const pieces = markupPieces(html);
  if (!hasFormula(pieces)) return html;
  const said = pieces.map((p) => (p.say !== null ? p.say : p.text.replace(/<[^>]*>/g, ""))).join("");
  return VISUAL + html + "</span>" + SPOKEN + said + "</span>";
}

// The markup shown by an element filled with spokenWhole.
export function shownMarkup(el) {
  const first = el.firstElementChild;
  return first && first.getAttribute("aria-hidden") === "true" ? first.innerHTML : el.innerHTML;
}

// Puts plain text (which may repeat typed text) into an element: text
// nodes, and for each formula its two spans, each filled as text.
export function setSpokenText(el, text) {
  const pieces = textPieces(text);
  if (!hasFormula(pieces)) {
    el.textContent = text;
    return;
  }
  el.textContent = "";
  for (const p of pieces) {
    if (p.say === null) {
      el.append(p.text);
      continue;
    }
    const seen = document.createElement("span");
    seen.setAttribute("aria-hidden", "true");
    seen.textContent = p.text;
    const said = document.createElement("span");
    said.className = "vh";
    said.textContent = p.say;
    el.append(seen, said);
  }
}

// The text assistive technology reads from an element: its text without the
// parts hidden from it, an aria-label in place of the content it names.
export function spokenText(node) {
  if (node.nodeType === 3) return node.data;
  if (node.nodeType !== 1 || node.getAttribute("aria-hidden") === "true") return "";
  const label = node.getAttribute("aria-label");
  if (label !== null) return label;
  let text = "";
  for (const child of node.childNodes) text += spokenText(child);
  return text;
}
