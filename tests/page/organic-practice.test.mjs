// The organic lesson card in the Covalent tab and organic practice in the
// built page: the card's generated alkanes and drawings, reached by its
// fragment; an organic set answered by keyboard at 320 px, its mistakes
// leading to the card; the printed key with the skeletal formulas.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser } from "./harness.mjs";
import { decodeSet, encodeSet, practiceSet, markAnswer, mark } from "../../page/engine/practice/index.js";
import { organicNameReading } from "../../page/engine/organic/index.js";
import { formulaText } from "../../page/engine/notation.js";

let h;
before(async () => {
  h = await openBrowser();
});
after(() => h.close());

// Installs seen(node) in the page: a node's text as seen, without the
// visually hidden spoken copies.
const withSeen = (p) =>
  p.evaluate(() => {
    window.seen = (n) =>
      n.nodeType === 3
        ? n.data
        : n.nodeType !== 1 || n.classList.contains("vh")
          ? ""
          : [...n.childNodes].map(window.seen).join("");
  });

// What the card must show: the first ten alkanes, in order.
const ALKANES = "methane ethane propane butane pentane hexane heptane octane nonane decane".split(" ");

test("the organic card: its fragment opens the Covalent tab on it; the alkanes from the engine, drawn and named, within 320 px", async () => {
  for (const width of [1280, 320]) {
    const p = await h.open("#organic", { width, height: 700 });
    await withSeen(p);
    const card = await p.evaluate(() => {
      const sec = document.getElementById("organic").closest(".sec");
      return {
        tab: document.querySelector(".tab.on").dataset.tab,
        focus: document.activeElement.id,
        rows: [...document.querySelectorAll("#alkTbl tr")].slice(1).map((r) => [...r.cells].map(window.seen)),
        drawings: [...sec.querySelectorAll(".alkdraw li")].map((li) => ({
          role: li.querySelector("svg").getAttribute("role"),
          label: li.querySelector("svg").getAttribute("aria-label"),
          caption: li.querySelector("figcaption").textContent,
          right: li.getBoundingClientRect().right,
        })),
        // A card wider than the screen scrolls inside itself, as a region the keyboard reaches.
        fits: sec.scrollWidth <= sec.clientWidth || (sec.getAttribute("role") === "region" && sec.tabIndex === 0),
        cardRight: sec.getBoundingClientRect().right,
        pageFits: document.documentElement.scrollWidth <= innerWidth,
      };
    });
    assert.equal(card.tab, "covalent");
    assert.equal(card.focus, "organic");
    const want = ALKANES.map((n) => {
      const r = organicNameReading(n);
      return [n, formulaText(r.mf), formulaText(r.formula)];
    });
    assert.deepEqual(card.rows, want);
    assert.deepEqual(
      card.drawings.map((d) => [d.role, d.caption]),
      ALKANES.map((n) => ["img", n]),
    );
    for (const d of card.drawings) assert.match(d.label, new RegExp(`^Skeletal formula of ${d.caption}`));
    assert.ok(
      card.drawings.every((d) => d.right <= card.cardRight),
      `the drawings within the card at ${width} px`,
    );
    assert.ok(card.fits && card.pageFits, `only the card scrolls sideways at ${width} px, by keyboard too`);
    assert.deepEqual(h.problems(p), { console: [], errors: [], requests: [] });
    await p.context().close();
  }
});

test("an organic set at 320 px by keyboard: accepted forms are right, a slip is named, and the summary leads to the organic card", async () => {
  const code = encodeSet({
    version: 2,
    topics: ["alkanes", "organic"],
    direction: "mixed",
    length: 5,
    spelling: "us",
    forms: "common",
    edition: 1,
    seed: 11,
  });
  const set = practiceSet(decodeSet(code).settings);
  const p = await h.open("#quiz-" + code, { width: 320, height: 700 });
  const key = (k) => p.keyboard.press(k);
  await withSeen(p);
  // The first answer is nonane, whatever was asked: another compound. It
  // comes back four places on, and is answered right then.
  const ascii = (f) => f.replace(/[₀-₉]/g, (d) => "₀₁₂₃₄₅₆₇₈₉".indexOf(d));
  for (const [step, i] of [0, 1, 2, 3, 0, 4].entries()) {
    const q = set[i];
    await p.waitForFunction(() => document.activeElement.id === "pracIn");
    const miss = step === 0;
    const typed = miss
      ? q.side === "name"
        ? "nonane"
        : "CH3(CH2)7CH3"
      : q.side === "name"
        ? q.asked.toUpperCase()
        : ascii(q.asked);
    await p.keyboard.type(typed);
    await key("Enter");
    const want = markAnswer(q, typed);
    const fb = await p.evaluate(() => window.seen(document.getElementById("pracFeedback")));
    assert.ok(fb.includes(want.say), `${q.asked} ← ${typed}: ${fb}`);
    assert.match(
      await p.getAttribute("#pracFeedback .wsdraw svg", "aria-label"),
      new RegExp(`^Skeletal formula of ${q.name}`),
      "the answer's drawing below its steps",
    );
    assert.equal(want.right, !miss, `${q.asked} ← ${typed}: ${want.say}`);
    assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), "nothing scrolls sideways");
    await key("Enter");
  }
  await p.waitForFunction(() => document.activeElement.id === "pracScore");
  await key("Tab");
  assert.equal(await p.evaluate(() => document.activeElement.id), "pracLesson0");
  await key("Enter");
  assert.equal(await p.evaluate(() => location.hash), "#covalent");
  const lesson = await p.evaluate(() => document.activeElement.textContent);
  assert.ok(lesson.startsWith("Naming organic compounds"), lesson.slice(0, 60));
  // Outside scripts get the same marking.
  const calls = [
    ["name", "2-methylpentane", "4-methylpentane"],
    ["formula", "CH3CH2OH", "HOCH2CH3"],
  ];
  assert.deepEqual(
    await p.evaluate((cs) => cs.map((c) => window.TQ.mark(...c)), calls),
    calls.map((c) => mark(...c)),
  );
  assert.deepEqual(h.problems(p), { console: [], errors: [], requests: [] });
  await p.context().close();
});

test("the printed key draws the skeletal formula of each organic answer", async () => {
  const code = encodeSet({
    version: 2,
    topics: ["organic", "hydrates"],
    direction: "toName",
    length: 6,
    spelling: "us",
    forms: "common",
    edition: 1,
    seed: 5,
  });
  const set = practiceSet(decodeSet(code).settings);
  const p = await h.open("#quiz-" + code);
  await p.evaluate(() => {
    window.print = () => {};
  });
  await p.click("#pracPrint");
  await p.emulateMedia({ media: "print" });
  const key = await p.evaluate(() =>
    [...document.querySelectorAll("#pracSheet .wskey .wsq")].map((q) => {
      const svg = q.querySelector(".wsdraw svg");
      return svg && { label: svg.getAttribute("aria-label"), shown: svg.getBoundingClientRect().height > 0 };
    }),
  );
  assert.deepEqual(
    key.map((d) => d && d.shown),
    set.map((q) => (q.topic === "organic" ? true : null)),
  );
  for (const [i, q] of set.entries())
    if (key[i]) assert.match(key[i].label, new RegExp(`^Skeletal formula of ${q.name.replace(/[()]/g, "\\$&")}`));
  await p.context().close();
});
