// A practice set code gives the same questions, in the same order, with the
// same marking, in Chromium, Firefox and WebKit: each engine opens the set
// from the fragment and is walked through it, and TQ.mark is asked the same
// questions; both are compared with the engine modules' own answers in Node.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, ENGINES } from "./drivers.mjs";
import { encodeSet, decodeSet, practiceSet, mark } from "../../page/engine/practice/index.js";

const CODES = [
  encodeSet({ topics: ["single", "poly", "acids"], direction: "mixed", length: 12, seed: 2026 }),
  encodeSet({ topics: ["onecharge", "numeral", "covalent", "hydrates"], direction: "mixed", length: 30, seed: 65535 }),
  encodeSet({ topics: ["numeral"], direction: "toName", length: 5, seed: 0 }),
];

// In the page: every question of the open set as shown, each answered with
// the first question's right answer, and the summary's score line.
function walk(firstAnswer) {
  const shown = (n) =>
    n.nodeType === 3
      ? n.data
      : n.nodeType !== 1 || n.classList.contains("vh")
        ? ""
        : [...n.childNodes].map(shown).join("");
  const seen = [];
  for (let i = 0; i < 80 && document.getElementById("pracIn"); i++) {
    const q = shown(document.getElementById("pracQ"));
    document.getElementById("pracIn").value = firstAnswer;
    document.getElementById("pracAnswer").requestSubmit();
    const verdict = shown(document.getElementById("pracVerdict"));
    seen.push([q, verdict]);
    document.querySelector("#pracFeedback button").click();
  }
  return { seen, score: document.getElementById("pracScore")?.textContent ?? null };
}

const CALLS = [
  ["name", "iron(III) chloride", "Iron (iii) chloride"],
  ["name", "sulfuric acid", "sulphuric acid"],
  ["name", "sodium hydrogen carbonate", "sodium hydrogencarbonate"],
  ["name", "copper(I) oxide", "copper(II) oxide"],
  ["formula", "Al2(SO4)3", "Al2SO43"],
  ["formula", "SO₄²⁻", "SO42-"],
  ["formula", "CuSO4·5H2O", "CuSO₄•5H₂O"],
  ["name", "hydrochloric acid", "hydrogen chloride"],
];
const subs = (s) =>
  s
    .replace(/[₀-₉]/g, (d) => "₀₁₂₃₄₅₆₇₈₉".indexOf(d))
    .replace(/[⁰¹²³⁴-⁹]/g, (d) => "⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(d))
    .replace(/⁻/g, "−")
    .replace(/⁺/g, "+");

for (const engine of ENGINES) {
  test(`${engine}: a code gives the set's questions in order, marked as in Node; TQ.mark agrees`, async () => {
    const b = await launch(engine);
    try {
      for (const code of CODES) {
        const set = practiceSet(decodeSet(code).settings);
        const p = await b.open("#quiz-" + code);
        const { seen, score } = await p.evaluate(walk, set[0].asked);
        assert.ok(score && score.startsWith("Score: "), `${code}: reached the summary`);
        // The walk in Node: the first answer is right for the first question only (or where it is right anyway).
        const expected = [];
        const queue = set.map((q) => ({ q, again: false }));
        for (let at = 0; at < queue.length; at++) {
          const { q, again } = queue[at];
          const verdict = mark(q.side, q.asked, set[0].asked);
          if (!verdict.right && !again) queue.splice(Math.min(at + 4, queue.length), 0, { q, again: true });
          expected.push([subs(q.shown), verdict.right]);
        }
        assert.equal(seen.length, expected.length, code);
        for (const [i, [shown, right]] of expected.entries()) {
          assert.ok(subs(seen[i][0]).endsWith(shown), `${code} #${i + 1}: ${seen[i][0]} / ${shown}`);
          assert.equal(seen[i][1].startsWith("Right."), right, `${code} #${i + 1}: ${seen[i][1]}`);
        }
        assert.deepEqual(await p.errors(), []);
        await p.close();
      }
      const p = await b.open("");
      const got = await p.evaluate((calls) => calls.map((c) => window.TQ.mark(...c)), CALLS);
      assert.deepEqual(
        got,
        CALLS.map((c) => mark(...c)),
      );
      await p.close();
    } finally {
      await b.close();
    }
  });
}
