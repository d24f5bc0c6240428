// A practice set code gives the same questions, in the same order, with the
// same marking, in Chromium, Firefox and WebKit: each engine opens the set
// from the fragment and is walked through it, and TQ.mark is asked the same
// questions; both are compared with the engine modules' own answers in Node.
// On a phone's width, each engine keeps the verdict in view after every answer.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, ENGINES } from "./drivers.mjs";
import { encodeSet, decodeSet, practiceSet, mark, markAnswer, RETRIES } from "../../page/engine/practice/index.js";

const CODES = [
  encodeSet({ version: 1, topics: ["single", "poly", "acids"], direction: "mixed", length: 12, seed: 2026 }),
  encodeSet({
    version: 2,
    topics: ["onecharge", "numeral", "covalent", "hydrates"],
    direction: "mixed",
    length: 30,
    seed: 4095,
    spelling: "uk",
    forms: "uk",
    edition: 0,
  }),
  encodeSet({
    version: 2,
    topics: ["numeral"],
    direction: "toName",
    length: 5,
    seed: 0,
    spelling: "us",
    forms: "common",
    edition: 0,
  }),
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
  for (let i = 0; i < 120 && document.getElementById("pracIn"); i++) {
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
        const queue = set.map((q) => ({ q, again: 0 }));
        for (let at = 0; at < queue.length; at++) {
          const { q, again } = queue[at];
          const verdict = markAnswer(q, set[0].asked);
          if (!verdict.right && again < RETRIES)
            queue.splice(Math.min(at + 4, queue.length), 0, { q, again: again + 1 });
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

// In the page: answers every question of the open set with `typed` (by the
// form's submission, as Enter does) and gives, after each, where the header
// ends, the verdict box and the button that goes on, whether the focus is on
// that button and the note is empty, and the document's width beyond the window's.
function answerAll(typed) {
  const seen = [];
  for (let i = 0; i < 100 && document.getElementById("pracIn"); i++) {
    // Enter on an empty field first, which leaves a note that the answer must clear.
    document.getElementById("pracIn").value = "";
    document.getElementById("pracAnswer").requestSubmit();
    if (document.getElementById("pracNote").textContent === "") return [];
    document.getElementById("pracIn").value = typed;
    document.getElementById("pracAnswer").requestSubmit();
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return [r.top, r.bottom];
    };
    const go = document.querySelector("#pracFeedback button");
    seen.push({
      header: document.querySelector("header.top").getBoundingClientRect().bottom,
      verdict: box(document.getElementById("pracVerdict")),
      go: box(go),
      height: window.innerHeight,
      focused: document.activeElement === go,
      note: document.getElementById("pracNote").textContent,
      sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    });
    go.click();
  }
  return seen;
}

const PHONE_SET = encodeSet({
  version: 2,
  topics: ["single", "onecharge", "numeral", "poly", "acids", "covalent", "hydrates"],
  direction: "mixed",
  length: 8,
  seed: 320,
  spelling: "uk",
  forms: "uk",
  edition: 0,
});

for (const engine of ENGINES) {
  test(`${engine}: at 320 and 375 px the verdict, its mistake and the way on are in view below the header after every answer`, async () => {
    const b = await launch(engine);
    try {
      for (const [width, height] of [
        [320, 640],
        [375, 667],
      ]) {
        // Every answer wrong, with a mistake named: each question comes back twice.
        const p = await b.open("#quiz-" + PHONE_SET, { width, height });
        const seen = await p.evaluate(answerAll, "sodium chlorine");
        assert.equal(seen.length, 8 * (1 + RETRIES), `${width} px: each missed question came back twice`);
        for (const [i, s] of seen.entries()) {
          const at = `${engine} ${width} px, answer ${i + 1}: ${JSON.stringify(s)}`;
          assert.ok(s.verdict[0] >= s.header && s.go[1] <= s.height, at);
          assert.ok(s.focused && s.note === "" && s.sideways <= 0, at);
        }
        assert.deepEqual(await p.errors(), []);
        await p.close();
      }
    } finally {
      await b.close();
    }
  });
}
