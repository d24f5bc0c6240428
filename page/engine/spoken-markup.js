// Formulas as assistive technology receives them. A block of text that shows
// a formula (a paragraph, a step, a table cell, a button) keeps its content as
// it is, hidden from assistive technology (aria-hidden), and is followed by
// its spoken copy as visually hidden text, in which each formula is said by
// its spoken form (engine/speech.js):
//
//   <li><span aria-hidden="true">Anion: SO<sub>4</sub><sup>2−</sup> = sulfate.</span><span
//   class="vh">Anion: S O sub 4, 2 minus = sulfate.</span></li>
//
// Every engine puts the visually hidden text in its accessibility tree, and a
// button is named by it. The block's content is not split, so the text is
// laid out and drawn exactly as before. A block with a link or a control in
// it keeps those reachable: each formula in it gets the pair instead.
//
// Markup is only ever made from markup (the engine's fragments, the page's
// own text); typed text is put in as text nodes (dom/speak.js). These string
// functions touch no document: the assembler uses them on the panes' static
// markup, the panes on what they insert.

import { markupPieces } from "./speech.js";

const VISUAL = '<span aria-hidden="true">';
const SPOKEN = '<span class="vh">';
const pair = (seen, said) => VISUAL + seen + "</span>" + SPOKEN + said + "</span>";

// Whether pieces of text (speech.js) hold a formula to say.
export const hasFormula = (pieces) => pieces.length > 1 || pieces[0]?.say != null;

// The content of one block of text, with its spoken copy when it shows a formula.
export function spokenMarkup(html) {
  const pieces = markupPieces(html);
  if (!hasFormula(pieces)) return html;
  if (/<(a|button|input|select|textarea)\b/.test(html)) {
    return pieces.map((p) => (p.say === null ? p.text : pair(p.text, p.say))).join("");
  }
  return pair(html, pieces.map((p) => (p.say !== null ? p.say : p.text.replace(/<[^>]*>/g, ""))).join(""));
}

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
