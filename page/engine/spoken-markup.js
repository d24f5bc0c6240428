// Formulas as assistive technology receives them. A block of text that shows
// a formula (a paragraph, a step, a table cell, a button) keeps its content as
// it is, hidden from assistive technology (aria-hidden), and is followed by
// its spoken copy as visually hidden text, in which each formula is said by
// its spoken form (engine/speech.js), and so is what else is said otherwise
// than written (a Stock numeral, a signed number, letters whose case decides):
//
//   <li><span aria-hidden="true">Anion: SO<sub>4</sub><sup>2−</sup> = sulfate.</span><span
//   class="vh">Anion: cap S cap O sub 4 charge 2 minus = sulfate.</span></li>
//
// Every engine puts the visually hidden text in its accessibility tree, and a
// button is named by it. The block's content is not split, so the text is
// laid out, shaped and drawn exactly as before; the copy is one box out of
// the flow. (A pair around each formula instead would split the text at each
// formula, which moves the glyphs after it by fractions of a pixel, and costs
// more layout than the one copy: a box for each formula.) A block with a link
// or a control in it keeps those reachable: each formula in it gets the pair
// instead.
//
// Markup is only ever made from markup (the engine's fragments, the page's
// own text); typed text is put in as text nodes (dom/speak.js). These string
// functions touch no document: the assembler uses them on the panes' static
// markup, the panes on what they insert.

import { markupPieces, textPieces } from "./speech.js";
import { escapeHTML } from "./notation.js";

const pair = (seen, said) => '<span aria-hidden="true">' + seen + '</span><span class="vh">' + said + "</span>";

// Whether pieces of text (speech.js) hold something to say.
export const hasFormula = (pieces) => pieces.length > 1 || pieces[0]?.say != null;

// The spoken copy of pieces of text: each piece said as its spoken form, the
// prose as it stands (without its tags, in markup).
export const spokenCopy = (pieces, markup) =>
  pieces.map((p) => (p.say !== null ? p.say : markup ? p.text.replace(/<[^>]*>/g, "") : p.text)).join("");

// Pieces as the pairs of a block that holds a link or a control: prose
// { text, say: null } and pairs { text, say }, two said pieces with only a
// blank between them made one pair ("FeCl₃ iron(III)"), so that no blank
// stands between a copy and text hidden from assistive technology, where
// readers drop it.
function spokenRuns(pieces) {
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

// The content of one block of text, with its spoken copy when it shows a formula.
export function spokenMarkup(html) {
  const pieces = markupPieces(html);
  if (!hasFormula(pieces)) return html;
  if (/<(a|button|input|select|textarea)\b/.test(html)) {
    return spokenRuns(pieces)
      .map((p) => (p.say === null ? p.text : pair(p.text, p.say)))
      .join("");
  }
  return pair(html, spokenCopy(pieces, true));
}

// The markup of plain text (which may repeat typed text) put into an element
// as dom/speak.js's setSpokenText puts it: the text, or, when it shows a
// formula, the text hidden from assistive technology and its spoken copy.
export function spokenTextMarkup(text) {
  const pieces = textPieces(text);
  if (!hasFormula(pieces)) return escapeHTML(text);
  return pair(escapeHTML(text), escapeHTML(spokenCopy(pieces, false)));
}

// The markup a block filled by spokenMarkup shows: without the spoken copies.
const PAIR = /<span aria-hidden="true">((?:(?!<\/span>)[^])*)<\/span><span class="vh">[^<]*<\/span>/g;
export const shownOf = (html) => html.replace(PAIR, "$1");

// Markup of whole blocks (a pane, the worksheet): spokenMarkup on the content
// of each innermost block.
const BLOCK = "p|li|td|th|h[1-6]|div|button|dt|dd|caption|figcaption";
const INNERMOST = new RegExp(
  `(<(${BLOCK})\\b[^>]*>)((?:(?!<\\/?(?:${BLOCK}|ul|ol|dl|table|tr|thead|tbody|section)\\b)[^])*?)(<\\/\\2>)`,
  "g",
);
export function spokenBlocks(html) {
  return html.replace(INNERMOST, (m, open, tag, content, close) => open + spokenMarkup(content) + close);
}
