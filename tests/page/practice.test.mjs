// Practice in the built page: a whole set by keyboard alone with a missed
// question that comes back, the verdict reaching assistive technology, the
// summary's lesson links, set codes typed and in the fragment, the printed
// set with its key, TQ.mark, and the setup built ahead while the page is idle.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, heard as spoken } from "./harness.mjs";
import { decodeSet, encodeSet, practiceSet, mark, markAnswer } from "../../page/engine/practice/index.js";

// A set of the current code version, in the page's conventions unless given.
const newSet = (s) => ({ version: 2, spelling: "us", forms: "common", edition: 0, ...s });

let h;
before(async () => {
  h = await openBrowser();
});
after(() => h.close());

const focused = (p) =>
  p.evaluate(() => {
    const e = document.activeElement;
    return e.id ? "#" + e.id : e.tagName.toLowerCase() + (e.name ? `[name=${e.name}][value=${e.value}]` : "");
  });

// Presses Tab until the focus is on `sel`, at most 80 times.
async function tabTo(p, sel) {
  for (let i = 0; i < 80; i++) {
    if (await p.evaluate((s) => document.activeElement.matches(s), sel)) return;
    await p.keyboard.press("Tab");
  }
  throw new Error(`Tab never reached ${sel}`);
}

// The focused element as a screen reader is given it (its name and
// description, without what is hidden from it) and as it is seen (without
// the visually hidden spoken copies).
const accessible = (p) =>
  p.evaluate(() => {
    const text = (node, skip) => {
      if (node.nodeType === 3) return node.data;
      if (node.nodeType !== 1 || skip(node)) return "";
      return [...node.childNodes].map((c) => text(c, skip)).join("");
    };
    const heard = (e) => e.getAttribute("aria-hidden") === "true";
    const seen = (e) => e.classList.contains("vh");
    const refs = (e, attr, skip) =>
      (e.getAttribute(attr) || "")
        .split(" ")
        .filter(Boolean)
        .map((id) => text(document.getElementById(id), skip))
        .join(" ");
    const e = document.activeElement;
    return {
      name: refs(e, "aria-labelledby", heard) || text(e, heard),
      description: refs(e, "aria-describedby", heard),
      shownName: refs(e, "aria-labelledby", seen) || text(e, seen),
      shownDescription: refs(e, "aria-describedby", seen),
    };
  });

// Text as the page shows it with <sub> and <sup>: the Unicode sub- and superscripts as plain characters.
const plain = (s) =>
  s
    .replace(/[₀-₉]/g, (d) => "₀₁₂₃₄₅₆₇₈₉".indexOf(d))
    .replace(/[⁰¹²³⁴-⁹]/g, (d) => "⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(d))
    .replace(/⁺/g, "+")
    .replace(/⁻/g, "−");
// An element's text as seen: without the visually hidden spoken copies.
const seenText = (p, sel) =>
  p.evaluate((s) => {
    const text = (n) =>
      n.nodeType === 3
        ? n.data
        : n.nodeType !== 1 || n.classList.contains("vh")
          ? ""
          : [...n.childNodes].map(text).join("");
    return text(document.querySelector(s));
  }, sel);
const shownQuestion = async (p) => plain(await seenText(p, "#pracQ"));

for (const width of [1280, 375, 320]) {
  test(`keyboard alone at ${width} px: choose, answer a whole set, meet a missed question again, read the summary, open its lesson`, async () => {
    const p = await h.open("#quiz", { width, height: 800 });
    const key = (k) => p.keyboard.press(k);
    assert.equal((await p.locator("#pracBody input").count()) > 0, true, "the setup is built when the tab opens");

    // Topics: the default four less the one-charge and covalent ones; the direction: formula → name; five questions.
    await tabTo(p, 'input[value="onecharge"]');
    await key("Space");
    await tabTo(p, 'input[value="covalent"]');
    await key("Space");
    // Spelling: UK.
    await tabTo(p, 'input[name="prac-spelling"]');
    await key("ArrowDown");
    assert.equal(await focused(p), "input[name=prac-spelling][value=uk]");
    await tabTo(p, 'input[name="pracDir"]');
    assert.equal(await focused(p), "input[name=pracDir][value=mixed]");
    await key("ArrowUp");
    assert.equal(await focused(p), "input[name=pracDir][value=toName]");
    await key("Tab");
    assert.equal(await focused(p), "#pracLen");
    await key("Control+a");
    await p.keyboard.type("5");
    await key("Enter");
    assert.equal(await focused(p), "#pracIn");

    const code = await p.textContent("#pracProgress .pcode");
    const settings = decodeSet(code).settings;
    assert.deepEqual(settings.topics, ["numeral", "acids"]);
    assert.equal(settings.direction, "toName");
    assert.equal(settings.length, 5);
    assert.equal(settings.spelling, "uk");
    const set = practiceSet(settings);

    // The first answer is wrong, and wrong again when it comes back fourth after
    // it; it comes back once more, at the end; the rest are right.
    const order = [0, 1, 2, 3, 0, 4, 0];
    const wrong = [0, 4];
    for (const [step, i] of order.entries()) {
      const q = set[i];
      assert.equal(await focused(p), "#pracIn", `step ${step}`);
      const field = await accessible(p);
      assert.ok(plain(field.shownName).includes(plain(q.shown)), field.shownName);
      assert.ok(field.name.includes("Your answer (name)") && !/[₀-₉⁰-⁹]|\d[+−]/.test(field.name), field.name);
      assert.ok(/ sub \d/.test(field.name) === /\d/.test(q.shown.replace(/[₀-₉]/g, "1")), `spoken: ${field.name}`);
      assert.equal(await p.locator(".pagain").count(), step >= 4 && i === 0 ? 1 : 0, `step ${step}: a question again`);
      assert.ok((await shownQuestion(p)).endsWith(plain(q.shown)));
      const typed = wrong.includes(step) ? "hydrosulfurous acid" : q.asked.toUpperCase();
      await key("Enter"); // nothing typed: a note, no marking
      assert.match(await p.textContent("#pracNote"), /Type the name first/);
      assert.equal(await focused(p), "#pracIn");
      await p.keyboard.type(typed);
      await key("Enter");
      assert.equal(await p.textContent("#pracNote"), "", "the note goes once the answer is checked");
      const [head, box, go, height] = await p.evaluate(() => [
        document.querySelector("header.top").getBoundingClientRect().bottom,
        document.getElementById("pracVerdict").getBoundingClientRect().top,
        document.activeElement.getBoundingClientRect().bottom,
        innerHeight,
      ]);
      assert.ok(box >= head && go <= height, `the verdict and the way on in view: ${[head, box, go, height]}`);
      const verdict = await accessible(p);
      const want = markAnswer(q, typed);
      assert.equal(await focused(p), "button", "the focus moves to the button that goes on");
      assert.ok(verdict.description.startsWith(want.right ? "Right." : "Not quite."), verdict.description);
      assert.ok(verdict.shownDescription.includes(want.right ? q.answer : want.say), verdict.shownDescription);
      assert.ok(verdict.description.includes(spoken(q.answer)), verdict.description);
      assert.ok((await p.locator("#pracFeedback .steps li").count()) > 0, "the steps for the right answer");
      assert.equal(await p.evaluate(() => document.getElementById("pracIn").readOnly), true);
      await key("Enter");
    }

    assert.equal(await focused(p), "#pracScore");
    assert.equal(await p.textContent("#pracScore"), "Score: 4 / 5");
    const kinds = await p.locator(".pkinds > li").count();
    assert.equal(kinds, 1, "one group for the one kind of mistake");
    assert.ok((await p.textContent(".pkinds")).includes("hydrosulfurous acid"));
    await key("Tab");
    assert.match(await focused(p), /#pracLesson0/);
    const tab = await p.getAttribute("#pracLesson0", "data-tab");
    const heading = await p.getAttribute("#pracLesson0", "data-heading");
    await key("Enter");
    assert.equal(await p.evaluate(() => location.hash), "#" + tab);
    assert.equal(await p.isVisible(`#pane-${tab}`), true);
    const lesson = await p.evaluate(() => document.activeElement.textContent);
    assert.ok(lesson.includes(heading), `the focus is on the lesson card: ${lesson.slice(0, 80)}`);
    assert.ok(await p.evaluate(() => document.activeElement.closest(".pane").hidden === false));
    assert.deepEqual(h.problems(p), { console: [], errors: [], requests: [] });
    await p.context().close();
  });
}

test("a set code: typed or in the fragment, the same questions; a wrong code is named and nothing starts", async () => {
  const code = encodeSet(newSet({ topics: ["single", "poly", "hydrates"], direction: "mixed", length: 8, seed: 3137 }));
  const set = practiceSet(decodeSet(code).settings);
  const questionsOf = async (p) => {
    const seen = [];
    for (let i = 0; i < set.length; i++) {
      seen.push(await shownQuestion(p));
      await p.fill("#pracIn", set[i].asked);
      await p.press("#pracIn", "Enter");
      await p.click("#pracFeedback button");
    }
    return seen;
  };
  const want = set.map((q) => plain(q.shown));

  const byFragment = await h.open("#quiz-" + code.toLowerCase());
  assert.equal(await byFragment.isVisible("#pane-quiz"), true);
  assert.equal(await byFragment.getAttribute("#tab-quiz", "aria-selected"), "true");
  const seenF = await questionsOf(byFragment);
  assert.deepEqual(
    seenF.map((s, i) => s.endsWith(want[i])),
    want.map(() => true),
    JSON.stringify(seenF),
  );
  assert.equal(await byFragment.textContent("#pracScore"), `Score: ${set.length} / ${set.length}`);
  await byFragment.context().close();

  const typed = await h.open("#quiz");
  await typed.fill("#pracCode", code.slice(0, 3) + " " + code.slice(3));
  await typed.press("#pracCode", "Enter");
  assert.deepEqual(await questionsOf(typed), seenF);

  // A slip in the code: the message beside the field, which keeps the focus.
  await typed.click("#pracNew");
  const slip = code.slice(0, 6) + (code[6] === "A" ? "B" : "A");
  await typed.fill("#pracCode", slip);
  await typed.press("#pracCode", "Enter");
  assert.match(await typed.textContent("#pracCodeErr"), /slip/);
  assert.equal(await typed.getAttribute("#pracCode", "aria-invalid"), "true");
  assert.equal(await focused(typed), "#pracCode");
  assert.equal(await typed.locator("#pracIn").count(), 0);
  await typed.context().close();

  // A fragment with a wrong code opens the tab with the code and its message.
  const bad = await h.open("#quiz-" + slip);
  assert.equal(await bad.isVisible("#pane-quiz"), true);
  assert.match(await bad.textContent("#pracCodeErr"), /slip/);
  assert.equal(await bad.inputValue("#pracCode"), slip);
  await bad.context().close();
});

test("choosing no topic or a length out of range is named beside the field, and nothing starts", async () => {
  const p = await h.open("#quiz");
  for (const box of await p.locator('input[name="pracTopic"]').all()) await box.uncheck();
  await p.click("#pracSetup button");
  assert.equal(await p.textContent("#pracTopicErr"), "Choose at least one topic.");
  assert.equal(await focused(p), "input[name=pracTopic][value=single]");
  await p.check('input[value="acids"]');
  await p.fill("#pracLen", "31");
  await p.click("#pracSetup button");
  assert.match(await p.textContent("#pracLenErr"), /5 to 30/);
  assert.equal(await p.textContent("#pracTopicErr"), "");
  await p.fill("#pracLen", "30");
  await p.click("#pracSetup button");
  assert.match(await p.textContent("#pracProgress"), /Question 1 of 30/);
  await p.context().close();
});

test("Print gives the set with answer lines, then the key with the steps on a page of its own", async () => {
  const code = encodeSet(
    newSet({
      topics: ["numeral", "covalent", "poly"],
      direction: "mixed",
      length: 9,
      seed: 99,
      spelling: "uk",
      forms: "uk",
    }),
  );
  const set = practiceSet(decodeSet(code).settings);
  const p = await h.open("#quiz-" + code);
  await p.evaluate(() => {
    window.__printed = 0;
    window.print = () => window.__printed++;
  });
  assert.equal(await p.isVisible("#pracPrint"), true);
  await p.click("#pracPrint");
  assert.equal(await p.evaluate(() => window.__printed), 1);
  await p.emulateMedia({ media: "print" });
  const sheet = await p.evaluate(() => {
    const visible = (e) => e && getComputedStyle(e).display !== "none" && e.getClientRects().length > 0;
    const seen = (n) =>
      n.nodeType === 3
        ? n.data
        : n.nodeType !== 1 || n.classList.contains("vh")
          ? ""
          : [...n.childNodes].map(seen).join("");
    const [ws, key] = document.querySelectorAll("#pracSheet .wspage");
    return {
      shown: visible(document.querySelector("#pracSheet")),
      cardsHidden: [...document.querySelectorAll("#pane-quiz > .sec")].every((s) => !visible(s)),
      quizSheet: visible(document.querySelector("#worksheet")),
      questions: [...ws.querySelectorAll(".wsqq")].map((q) => seen(q)),
      lines: ws.querySelectorAll(".wsline").length,
      keyBreak: getComputedStyle(key).breakBefore,
      key: [...key.querySelectorAll(".wsq")].map((q) => seen(q)),
    };
  });
  assert.ok(sheet.shown && sheet.cardsHidden && !sheet.quizSheet);
  assert.equal(sheet.lines, set.length);
  assert.equal(sheet.keyBreak, "page");
  for (const [i, q] of set.entries()) {
    assert.ok(plain(sheet.questions[i]).endsWith(plain(q.shown)), sheet.questions[i]);
    assert.ok(
      plain(sheet.key[i]).startsWith(plain(q.answer)) && sheet.key[i].length > q.answer.length + 20,
      sheet.key[i],
    );
  }
  // The set's conventions, questions and key alike.
  assert.ok(![...sheet.questions, ...sheet.key].some((t) => /aluminum|cesium|sulf/.test(t)));
  assert.ok([...sheet.questions, ...sheet.key].some((t) => /(?:ate|ic)\((?:I|III|IV|V|VI|VII)\)|ethanoate/.test(t)));
  await p.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  assert.equal(await p.evaluate(() => document.body.classList.contains("pracprint")), false);
  await p.context().close();
});

test("TQ.mark answers as the engine does; practice stores nothing, and its setup is ready before the Quiz tab opens", async () => {
  const p = await h.open("");
  // Built while the page is idle after loading, so that the first opening has nothing to build or lay out.
  await p.waitForFunction(() => document.querySelector("#pracBody #pracSetup") !== null);
  assert.equal(await p.evaluate(() => document.getElementById("pane-quiz").hidden), true);
  const calls = [
    ["name", "iron(III) chloride", "ferric chloride"],
    ["name", "sulfuric acid", "hydrosulfuric acid"],
    ["formula", "Ca(OH)2", "CaOH2"],
    ["formula", "SO₄²⁻", "SO4 2-"],
    ["name", "copper(II) sulfate pentahydrate", "Copper(II) Sulphate pentahydrate"],
  ];
  const inPage = await p.evaluate((cs) => cs.map((c) => window.TQ.mark(...c)), calls);
  assert.deepEqual(
    inPage,
    calls.map((c) => mark(...c)),
  );
  await p.click("#tab-quiz");
  await p.click("#pracSetup button");
  await p.fill("#pracIn", "x");
  await p.press("#pracIn", "Enter");
  assert.deepEqual(await p.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]), [0, 0, ""]);
  await p.context().close();
});
