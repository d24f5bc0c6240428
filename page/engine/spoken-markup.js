// Formulas as assistive technology receives them. Each formula in a block of
// text (a paragraph, a step, a table cell, a button) is shown as it is,
// hidden from assistive technology (aria-hidden), and followed by its spoken
// form (engine/speech.js) as visually hidden text; the prose around it is
// left as it is, heard and seen once:
//
//   <li>Anion: <span aria-hidden="true">SO<sub>4</sub><sup>2−</sup></span><span
//   class="vh">cap S cap O sub 4 charge 2 minus</span> = sulfate.</li>
//
// Every engine puts the visually hidden text in its accessibility tree, in
// its place in the sentence, and a button is named by it. The two spans are
// inline boxes without style of their own and the visually hidden one is out
// of the flow, so the text is laid out and drawn exactly as without them.
// What else is said otherwise than written (a Stock numeral, a signed number,
// letters whose case decides) gets the same pair.
//
// Markup is only ever made from markup (the engine's fragments, the page's
// own text); typed text is put in as text nodes (dom/speak.js). These string
// functions touch no document: the assembler uses them on the panes' static
// markup, the panes on what they insert.

import { markupPieces } from "./speech.js";

const pair = (seen, said) => '<span aria-hidden="true">' + seen + '</span><span class="vh">' + said + "</span>";

// Whether pieces of text (speech.js) hold something to say.
export const hasFormula = (pieces) => pieces.length > 1 || pieces[0]?.say != null;

// Pieces as the runs the document gets: prose { text, say: null } and pairs
// { text, say }, two said pieces with only a blank between them made one
// pair ("FeCl₃ iron(III)"), so that no blank stands between a spoken copy and
// text hidden from assistive technology, where readers drop it.
export function spokenRuns(pieces) {
  const out = [];
  for (const p of pieces) {
    const last = out[out.length - 1];
    const gap = out[out.length - 2];
    if (p.say !== null && last && last.say === null && /^ +$/.test(last.text) && gap && gap.say !== null) {
      out.pop();
      gap.text += last.text + p.text;
      gap.say += " " + p.say;
    } else out.push({ text: p.text, say: p.say });
  }
  return out;
}

// A fragment of markup with the spoken form beside each formula in it. With
// `whole`, one pair for all of it, for text that names or describes a control
// (a button's label, feedback a button is described by): an accessible name
// or description joins the text of its parts with a blank wherever a visually
// hidden box stands ("NaCl ?"), where the text of a block does not.
export function spokenMarkup(html, whole = false) {
  const pieces = markupPieces(html);
  if (!hasFormula(pieces)) return html;
  if (whole) return pair(html, pieces.map((p) => (p.say !== null ? p.say : p.text.replace(/<[^>]*>/g, ""))).join(""));
  return spokenRuns(pieces)
    .map((p) => (p.say === null ? p.text : pair(p.text, p.say)))
    .join("");
}

// The markup a fragment made by spokenMarkup shows: without the spoken forms.
const PAIR = /<span aria-hidden="true">((?:(?!<\/span>)[^])*)<\/span><span class="vh">[^<]*<\/span>/g;
export const shownOf = (html) => html.replace(PAIR, "$1");

// Markup of whole blocks (a pane, the worksheet): the same, over all of it,
// each button's label as one pair; tags are never read, so each formula is
// found in the text it stands in.
const BUTTON = /(<button\b[^>]*>)((?:(?!<\/?button\b)[^])*)(<\/button>)|<button\b[^>]*>/g;
export function spokenBlocks(html) {
  let out = "";
  let at = 0;
  for (const m of html.matchAll(BUTTON)) {
    if (m[2] === undefined) continue;
    out += spokenMarkup(html.slice(at, m.index)) + m[1] + spokenMarkup(m[2], true) + m[3];
    at = m.index + m[0].length;
  }
  return out + spokenMarkup(html.slice(at));
}
