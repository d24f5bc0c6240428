// Converter pane: formula → name and name → formula, live on every keystroke.
// Each render replaces its whole output area; the two sides never touch each
// other. Engine fragments (names, notes, steps, formula-side messages) are
// markup; the name side's messages are put in as text, because one of them
// repeats what the user typed.

import { $, $$ } from "../shell/dom.js";
import { fHTML } from "../engine/notation.js";
import { formulaToName } from "../engine/formula-to-name.js";
import { nameToFormula } from "../engine/name-to-formula.js";

const TYPE_LABEL = {
  ionic: "Ionic compound",
  covalent: "Covalent (molecular) compound",
  acid: "Acid",
  hydrate: "Hydrate (ionic)",
  common: "Common name",
};

function cvNode(tag, cls, html) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (html !== undefined) e.innerHTML = html;
  return e;
}

// Renders one engine answer into `out`: nothing → empty; {err} → one red
// paragraph; a success → result line, notes, type label, numbered steps.
function renderAnswer(out, r, errAsText, resultHTML, notes) {
  if (r == null) {
    out.replaceChildren();
    return;
  }
  if ("err" in r) {
    const p = cvNode("p", "err");
    if (errAsText) p.textContent = r.err;
    else p.innerHTML = r.err;
    out.replaceChildren(p);
    return;
  }
  const nodes = [cvNode("div", "res", resultHTML)];
  for (const note of notes) nodes.push(cvNode("p", "muted", note));
  const pill = cvNode("span", "pill2");
  pill.textContent = TYPE_LABEL[r.type] || "";
  const label = cvNode("p");
  label.append(pill);
  nodes.push(label);
  const ol = cvNode("ol", "steps");
  for (const s of r.steps || []) ol.append(cvNode("li", "", s));
  nodes.push(ol);
  out.replaceChildren(...nodes);
}

function showF2N() {
  const r = formulaToName($("#f2nIn").value);
  const notes = [];
  if (r && r.alt) notes.push("Pure (not in water): " + r.alt);
  if (r && r.alt2) notes.push("Also correct (IUPAC 2005 form): " + r.alt2);
  renderAnswer($("#f2nOut"), r, false, r && r.name, notes);
}

function showN2F() {
  const r = nameToFormula($("#n2fIn").value);
  renderAnswer($("#n2fOut"), r, true, r && !("err" in r) ? fHTML(r.f) : undefined, []);
}

$("#f2nIn").addEventListener("input", showF2N);
$("#n2fIn").addEventListener("input", showN2F);
for (const b of $$("[data-f]")) {
  b.addEventListener("click", () => {
    $("#f2nIn").value = b.dataset.f;
    showF2N();
  });
}
for (const b of $$("[data-n]")) {
  b.addEventListener("click", () => {
    $("#n2fIn").value = b.dataset.n;
    showN2F();
  });
}

// The pane opens with one worked example on each side.
$("#f2nIn").value = "Fe2(SO4)3";
showF2N();
$("#n2fIn").value = "dinitrogen pentoxide";
showN2F();
