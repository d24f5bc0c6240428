// The spoken copies of formulas in the document: the markup a block shows
// beside its copies, typed text put in as text with its copies, and the text
// assistive technology reads from an element. The copies' markup itself is
// made by engine/spoken-markup.js.

import { textPieces } from "../engine/speech.js";
import { hasFormula, shownOf, spokenRuns } from "../engine/spoken-markup.js";

// The markup shown by a block filled with spokenMarkup.
export function shownMarkup(el) {
  return shownOf(el.innerHTML);
}

// Puts plain text (which may repeat typed text) into an element, as text
// and, beside each formula in it, the two spans, each filled as text.
export function setSpokenText(el, text) {
  const pieces = textPieces(text);
  if (!hasFormula(pieces)) {
    el.textContent = text;
    return;
  }
  // A button is named by its text: one pair for all of it (spokenMarkup).
  const runs =
    el.localName === "button" ? [{ text, say: pieces.map((p) => p.say ?? p.text).join("") }] : spokenRuns(pieces);
  el.replaceChildren(
    ...runs.flatMap((p) => {
      if (p.say === null) return [p.text];
      const seen = document.createElement("span");
      seen.setAttribute("aria-hidden", "true");
      seen.textContent = p.text;
      const said = document.createElement("span");
      said.className = "vh";
      said.textContent = p.say;
      return [seen, said];
    }),
  );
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
