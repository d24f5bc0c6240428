// The converter's answers as parts: what each side's output area and coach
// block hold for an answer, described as a list of parts (tag, class,
// content) that the converter pane patches into the document
// (panes/convert.js). These functions touch no document: the assembler uses
// them to write the two opening examples into the page (`openingMarkup`), so
// that start-up renders nothing, and the page renders every later answer
// from the same parts.
//
// A part: { tag, cls?, type?, and one of html (markup), text (plain text),
// say (plain text whose formulas are spoken), kids (parts) or build (a
// function that brings the element's content up to date itself) }. Formulas
// in markup are given their spoken form too.

import { fHTML, escapeHTML } from "../engine/notation.js";
import { formulaReading } from "../engine/formula-to-name.js";
import { renderFormulaRecord } from "../engine/render-formula.js";
import { renderNameRecord } from "../engine/render-name.js";
import { nameReading } from "../engine/name-to-formula.js";
import { coach } from "../engine/coach/index.js";
import { NETWORK_SOLIDS } from "../data/vocabulary.js";
import { spokenMarkup, spokenTextMarkup } from "../engine/spoken-markup.js";

// The example each side opens with.
export const OPENING = { formula: "Fe2(SO4)3", name: "dinitrogen pentoxide" };

const TYPE_LABEL = {
  ionic: "Ionic compound",
  covalent: "Covalent (molecular) compound",
  network: "Covalent network solid",
  acid: "Acid",
  hydrate: "Hydrate (ionic)",
  common: "Common name",
  interstitial: "Interstitial carbide",
  organic: "Organic compound",
  isomers: "Organic compounds (isomers)",
};

// The type label of an answer, from its reading: a covalent compound whose
// formula is a network solid's is labelled as one, an interstitial carbide
// as what it is.
function labelOf(reading) {
  if (reading.rule === "organic")
    return reading.isomers ? TYPE_LABEL.isomers : `${TYPE_LABEL.organic} (${reading.cls})`;
  if (reading.rule === "interstitialCarbide") return TYPE_LABEL.interstitial;
  if (reading.type === "covalent" && NETWORK_SOLIDS.has(reading.formula)) return TYPE_LABEL.network;
  return TYPE_LABEL[reading.type];
}

// An engine answer as parts: nothing → none; {err} → one red paragraph; a
// success → result line, notes, type label, the drawing of a compound whose
// reading is a structure (the part `drawing(reading)` gives), numbered steps.
function answerParts(r, reading, errAsText, resultHTML, notes, drawing) {
  if (r == null) return [];
  if ("err" in r) return [errAsText ? { tag: "p", cls: "err", say: r.err } : { tag: "p", cls: "err", html: r.err }];
  const label = labelOf(reading);
  const drawn = reading.structure ? [drawing(reading)] : [];
  return [
    { tag: "div", cls: "res", html: resultHTML },
    ...notes.map((note) => ({ tag: "p", cls: "muted", html: note })),
    { tag: "p", kids: [{ tag: "span", cls: "pill2", text: label || "" }] },
    ...drawn,
    { tag: "ol", cls: "steps", kids: (r.steps || []).map((s) => ({ tag: "li", html: s })) },
  ];
}

// "a", "a or b", "a, b or c".
const orList = (xs) => (xs.length < 2 ? xs.join("") : `${xs.slice(0, -1).join(", ")} or ${xs[xs.length - 1]}`);

function formulaParts(r, reading, drawing) {
  const notes = [];
  let result = r && r.name;
  if (r && r.isomers) {
    const shown = r.count > r.isomers.length ? ` (${r.isomers.length} of ${r.count} shown)` : "";
    result = `${fHTML(r.mf)}: ${orList(r.isomers.map((i) => `${i.name} ${fHTML(i.f)}`))}${shown}: a molecular formula does not fix the structure`;
  } else if (r && r.type === "organic") {
    notes.push("Molecular formula: " + fHTML(r.mf));
    if (r.alt) notes.push("Other accepted names: " + r.alt.join(", "));
  } else {
    if (r && r.alt) notes.push("Pure (not in water): " + r.alt);
    if (r && r.alt2) notes.push("Also correct (IUPAC 2005 form): " + r.alt2);
  }
  return answerParts(r, reading, false, result, notes, drawing);
}

function nameParts(r, reading, drawing) {
  const ok = r && !("err" in r);
  const notes = ok && r.type === "organic" ? [`Molecular formula: ${fHTML(r.mf)} (${reading.name})`] : [];
  return answerParts(r, reading, true, ok ? fHTML(r.f) : undefined, notes, drawing);
}

// The two sides: how each reads its text, renders the reading and lays the answer out.
export const SIDE_ANSWERS = {
  formula: { read: formulaReading, render: renderFormulaRecord, parts: formulaParts },
  name: { read: nameReading, render: renderNameRecord, parts: nameParts },
};

// The coach's hint and suggestion as parts.
export function coachParts(c) {
  if (!c || !c.hint) return [];
  const parts = [{ tag: "p", cls: "hint", say: c.hint }];
  if (c.suggest) parts.push({ tag: "button", cls: "sug", type: "button", say: "Did you mean " + c.suggest + "?" });
  return parts;
}

// The answer to a side's text: { reading, r (the record), out (parts of the
// output area), coach (the coach's answer) }. The text is read once: the
// answer shown is rendered from the reading, and the coach is handed the
// same reading.
export function answerTo(key, text, drawing) {
  const side = SIDE_ANSWERS[key];
  const reading = side.read(text);
  const r = side.render(reading);
  return { reading, r, out: side.parts(r, reading, drawing), coach: coach(key, text, reading) };
}

// The markup that patching parts into an empty element makes.
function partsMarkup(parts) {
  return parts
    .map((p) => {
      if (p.build) throw new Error("a part that builds itself has no markup");
      const attrs = (p.cls ? ` class="${p.cls}"` : "") + (p.type ? ` type="${p.type}"` : "");
      const content =
        p.kids !== undefined
          ? partsMarkup(p.kids)
          : p.text !== undefined
            ? escapeHTML(p.text)
            : p.say !== undefined
              ? spokenTextMarkup(p.say)
              : spokenMarkup(p.html);
      return `<${p.tag}${attrs}>${content}</${p.tag}>`;
    })
    .join("");
}

// The content of the four areas that show the opening examples, by id.
export function openingMarkup() {
  const out = {};
  for (const [key, id] of [
    ["formula", "f2n"],
    ["name", "n2f"],
  ]) {
    const a = answerTo(key, OPENING[key], () => {
      throw new Error("an opening example is drawn");
    });
    out[id + "Out"] = partsMarkup(a.out);
    out[id + "Coach"] = partsMarkup(coachParts(a.coach));
  }
  return out;
}
