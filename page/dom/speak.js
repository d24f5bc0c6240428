// The spoken copies of formulas in the document: the markup a block shows
// beside its copy, typed text put in as text with its copy, and the text
// assistive technology reads from an element. The copies' markup itself is
// made by engine/spoken-markup.js.

import { textPieces } from "../engine/speech.js";
import { hasFormula, shownOf, spokenCopy } from "../engine/spoken-markup.js";

// The markup shown by a block filled with spokenMarkup.
export function shownMarkup(el) {
  return shownOf(el.innerHTML);
}

// Puts plain text (which may repeat typed text) into an element, as text
// and, when it shows a formula, as the two spans, each filled as text.
export function setSpokenText(el, text) {
  const pieces = textPieces(text);
  if (!hasFormula(pieces)) {
    el.textContent = text;
    return;
  }
  const seen = document.createElement("span");
  seen.setAttribute("aria-hidden", "true");
  seen.textContent = text;
  const said = document.createElement("span");
  said.className = "vh";
  said.textContent = spokenCopy(pieces, false);
  el.replaceChildren(seen, said);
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
