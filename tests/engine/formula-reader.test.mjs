// The formula reader: every formula and ion of the tables, written in every
// notation the page accepts or shows, reads back to the same formula and charge.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFormula, lex } from "../../page/engine/formula-reader.js";
import { IONS } from "../../page/data/ions.js";
import { CATS, ANS } from "../../page/data/derived.js";
import { fHTML, ionHTML, ionicFormula } from "../../page/engine/notation.js";
import { formulaText, ionText } from "../../page/engine/notation.js";

const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";
const sup = (n) => [...String(n)].map((d) => SUP[d]).join("");

// Every way the page reads a charge of size `m` and sign `s` ("+" or "-")
// written after the formula `f` (ASCII digits).
function chargeNotations(f, m, s) {
  const one = m === 1;
  const out = [
    f + (one ? "" : m) + s, // joined (SO42-): read by splitting
    f + "^" + (one ? "" : m) + s,
    f + " " + (one ? "" : m) + s,
    f + "(" + (one ? "" : m) + s + ")",
    f + s + m,
    f + (one ? "" : sup(m)) + (s === "+" ? "⁺" : "⁻"),
    f + (one ? "" : sup(m)) + s,
  ];
  if (m <= 3) out.push(f + s.repeat(m));
  return out;
}

test("every ion of the table reads back in every charge notation", () => {
  const wrong = [];
  for (const ion of IONS) {
    const m = Math.abs(ion.q);
    const s = ion.q > 0 ? "+" : "-";
    const shown = [ionText(ion), ionHTML(ion), ...chargeNotations(ion.f, m, s)];
    for (const text of shown) {
      const r = readFormula(text);
      const c = r.charge;
      let body = r.compact;
      let q = c && c.sign * c.size;
      if (c && c.splits) {
        // The joined notation is read every way; the ion's own split is among them.
        const stem = body.slice(0, body.length - c.splits[0].count.length);
        const hit = c.splits.find((x) => stem + x.count === ion.f && c.sign * x.size === ion.q);
        if (hit) [body, q] = [ion.f, ion.q];
      }
      if (body !== ion.f || q !== ion.q) wrong.push(`${text} → ${body} ${q}`);
    }
  }
  assert.deepEqual(wrong, []);
});

test("every salt of the tables, with and without water, reads back in ASCII, subscripts and markup", () => {
  const wrong = [];
  for (const c of CATS)
    for (const a of ANS) {
      const f = ionicFormula(c, a).f;
      for (const water of ["", ".5H2O", "·H2O"]) {
        const want = f + water.replace("·", ".");
        const dotted = (w) => w.replace(".", "·");
        for (const text of [f + water, formulaText(f) + dotted(water), fHTML(f + dotted(water)), ` ${f} ${water} `]) {
          const r = readFormula(text);
          if (r.compact !== want || r.charge || r.problems.length) wrong.push(`${text} → ${r.compact}`);
        }
      }
    }
  assert.deepEqual(wrong, []);
});

test("what a formula holds besides its body: coefficient, water count, state, and the problems found", () => {
  const cases = [
    ["2H2O", { coefficient: "2", compact: "H2O" }],
    ["CuSO4·5H2O", { compact: "CuSO4.5H2O", water: "5" }],
    ["CuSO4*H2O", { compact: "CuSO4.H2O", water: "" }],
    ["HCl(aq)", { compact: "HCl", state: "aq" }],
    ["Fe²O³", { problems: ["superscript", "superscript"] }],
    ["NaCL", { problems: ["symbol"] }],
    ["Ca(OH", { problems: ["bracket"] }],
    ["Ca(OH]2", { problems: ["bracket"] }],
    ["a.b.c", { problems: ["letters", "dots", "letters", "letters"] }],
    ["Fe2O3!", { problems: ["other"] }],
  ];
  for (const [text, want] of cases) {
    const r = readFormula(text);
    if (want.coefficient !== undefined) assert.equal(r.coefficient, want.coefficient, text);
    if (want.compact !== undefined) assert.equal(r.compact, want.compact, text);
    if (want.water !== undefined) assert.equal(r.hydrate.count, want.water, text);
    if (want.state !== undefined) assert.equal(r.state, want.state, text);
    assert.deepEqual(r.problems.map((p) => p.code).sort(), (want.problems || []).sort(), text);
  }
});

test("the pieces say where each came from, and cover the text", () => {
  const text = "Al₂(SO4)3 · 18H₂O";
  const pieces = lex(text);
  assert.equal(pieces.map((k) => text.slice(k.at, k.end)).join(""), text);
  assert.deepEqual(
    pieces.filter((k) => k.t !== "blank").map((k) => `${k.t}:${k.v}`),
    "sym:Al sub:2 open:( sym:S sym:O digits:4 close:) digits:3 dot:· digits:18 sym:H sub:2 sym:O".split(" "),
  );
  // Anything at all is read without throwing.
  for (const junk of ["", "\u0000", "((((", "⁺⁺⁺", "<sub>", "–", "^", "..."]) assert.ok(readFormula(junk));
});
