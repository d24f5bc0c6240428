// Accessibility of the built page: axe-core on every state of every tab at a
// desktop, a phone and a 400 % zoom width; keyboard-only journeys with the
// focus always visible and never under the sticky header; what the
// accessibility tree tells a screen reader; forced colours; reflow at 320 px.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { openBrowser, shownText } from "./harness.mjs";
import { encodeSet, decodeSet, practiceSet } from "../../page/engine/practice/index.js";

// axe is evaluated into the page, never added as a script element, so that it
// works under a content policy that admits the page's own scripts only.
const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

const TABS = ["convert", "ionic", "covalent", "acids", "hydrates", "flow", "mistakes", "quiz"];
// Desktop, phone, and 1280 × 1024 at 400 % zoom.
const SIZES = [
  { width: 1280, height: 900 },
  { width: 375, height: 667 },
  { width: 320, height: 256 },
];

let h;
before(async () => {
  h = await openBrowser();
});
after(() => h.close());

async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(AXE);
  return page.evaluate(async (tags) => {
    const r = await window.axe.run(document, { runOnly: { type: "tag", values: tags } });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, AXE_TAGS);
}

// Lets size observers and layout settle after a change.
const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// What does not reflow: elements outside data tables that reach past the
// viewport's sides, and scrolling boxes other than cards holding a wider table.
function reflowFaults(page) {
  return page.evaluate(() => {
    const vw = document.documentElement.clientWidth;
    const faults = [];
    if (document.documentElement.scrollWidth > vw)
      faults.push("document is " + document.documentElement.scrollWidth + " px wide");
    for (const e of document.querySelectorAll("body *")) {
      if (e.closest("table, script, style, [hidden]") || e.matches(".skip")) continue;
      const r = e.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      if (r.left < -0.5 || r.right > vw + 0.5)
        faults.push(`${e.tagName.toLowerCase()}.${e.className} spans ${r.left | 0}..${r.right | 0}`);
      const ox = getComputedStyle(e).overflowX;
      if ((ox === "auto" || ox === "scroll") && e.scrollWidth > e.clientWidth) {
        const cs = getComputedStyle(e);
        const room = e.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight);
        const table = [...e.querySelectorAll("table")].some((t) => t.offsetWidth > room);
        if (!e.matches(".sec") || !table) faults.push(`${e.tagName.toLowerCase()}.${e.className} scrolls sideways`);
      }
    }
    return faults;
  });
}

// Answers the quiz's questions with their last option until one is wrong.
async function answerWrong(page) {
  for (;;) {
    await page.locator("#quizBody .qo").last().click();
    if ((await page.locator("#quizBody .qo.bad").count()) === 1) return;
    await page.click("#quizBody .qfb button");
  }
}

// Answers the rest of the quiz until its score screen.
async function finishQuiz(page) {
  while ((await page.locator("#qAgain").count()) === 0) {
    if ((await page.locator("#quizBody .qo:not(:disabled)").count()) > 0)
      await page.locator("#quizBody .qo").first().click();
    await page.click("#quizBody .qfb button");
  }
}

// A practice set of five questions, named by its code, and its questions.
const PRACTICE_CODE = encodeSet({
  version: 2,
  topics: ["numeral", "poly"],
  direction: "mixed",
  length: 5,
  seed: 7,
  spelling: "uk",
  forms: "uk",
  edition: 0,
});
const PRACTICE_SET = practiceSet(decodeSet(PRACTICE_CODE).settings);
const ORGANIC_CODE = encodeSet({ ...decodeSet(PRACTICE_CODE).settings, topics: ["alkanes", "organic"], edition: 1 });

// A practice state, then the page scrolled back to its top: axe's target-size
// rule counts a button that the sticky header half covers at the scroll
// position the practice card's focus leaves (the quiz card's buttons above it).
const atTop = (reach) => async (p) => {
  await reach(p);
  await p.evaluate(() => window.scrollTo(0, 0));
};

// Every state a student meets, reached in order on one page.
const STATES = [
  ...TABS.map((key) => [`tab ${key}`, (p) => p.click(`#tab-${key}`)]),
  ["converter with results", (p) => p.click("#tab-convert")],
  [
    "converter with errors",
    async (p) => {
      await p.fill("#f2nIn", "Na+");
      await p.fill("#n2fIn", "sodium foo");
    },
  ],
  [
    "converter with the coach's hints and suggestions",
    async (p) => {
      await p.fill("#f2nIn", "CaOH2");
      await p.fill("#n2fIn", "iron III oxide");
    },
  ],
  [
    "converter with organic answers, their drawings and an organic slip",
    async (p) => {
      await p.fill("#f2nIn", "CH3CH(CH3)CH2OH");
      await p.fill("#n2fIn", "4-methylpentane");
      await p.check("#n2fOut input[value=displayed]");
    },
  ],
  ["menu open", (p) => p.click("#dlBtn")],
  [
    "quiz answered wrong mid-way",
    async (p) => {
      await p.keyboard.press("Escape"); // the open menu covers the tab bar on a phone
      await p.click("#tab-quiz");
      await answerWrong(p);
    },
  ],
  ["quiz finished", finishQuiz],
  // Practice: its setup with both messages, a question, a wrong and a right answer, the summary.
  [
    "practice setup with messages",
    atTop(async (p) => {
      for (const box of await p.locator('input[name="pracTopic"]').all()) await box.uncheck();
      await p.click("#pracSetup button");
      await p.fill("#pracCode", "QQQQ");
      await p.press("#pracCode", "Enter");
    }),
  ],
  ["practice question", atTop((p) => p.evaluate((c) => (location.hash = "#quiz-" + c), PRACTICE_CODE))],
  [
    "practice answered wrong",
    atTop(async (p) => {
      await p.fill("#pracIn", "iron chloride");
      await p.press("#pracIn", "Enter");
    }),
  ],
  [
    "practice answered right",
    atTop(async (p) => {
      await p.click("#pracFeedback button");
      await p.fill("#pracIn", PRACTICE_SET[1].asked);
      await p.press("#pracIn", "Enter");
    }),
  ],
  [
    "practice summary",
    atTop(async (p) => {
      while ((await p.locator("#pracScore").count()) === 0) {
        await p.click("#pracFeedback button");
        if ((await p.locator("#pracIn").count()) === 0) break;
        await p.fill("#pracIn", "x");
        await p.press("#pracIn", "Enter");
      }
    }),
  ],
  // An organic set's answer, with its steps and its skeletal formula.
  [
    "organic practice answered wrong",
    atTop(async (p) => {
      await p.evaluate((c) => (location.hash = "#quiz-" + c), ORGANIC_CODE);
      await p.fill("#pracIn", "nonane");
      await p.press("#pracIn", "Enter");
    }),
  ],
];

for (const size of SIZES) {
  test(`axe finds no WCAG 2.2 A/AA or best-practice violation in any state at ${size.width} × ${size.height}`, async () => {
    const page = await h.open("", size);
    for (const [name, reach] of STATES) {
      await reach(page);
      await settle(page);
      assert.deepEqual(await axeViolations(page), [], name);
      if (size.width === 320) assert.deepEqual(await reflowFaults(page), [], `reflow: ${name}`);
    }
    await page.context().close();
  });
}

// The focused element, and whether a sighted keyboard user can see it.
function focusState(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    const cs = getComputedStyle(e);
    const head = document.querySelector("header.top");
    const r = e.getBoundingClientRect();
    const hb = head.getBoundingClientRect().bottom;
    const sticky = getComputedStyle(head).position === "sticky";
    const label = e.id
      ? "#" + e.id
      : e.tagName.toLowerCase() + (e.className ? "." + e.className.split(" ").join(".") : "");
    return {
      label,
      body: e === document.body || e === document.documentElement,
      ring: cs.outlineStyle !== "none" && parseFloat(cs.outlineWidth) >= 2,
      // Under the header: any part of a smaller-than-viewport element hidden by it.
      hidden: sticky && !head.contains(e) && r.top < hb - 0.5 && r.height < innerHeight - hb,
      inView: r.bottom > 0 && r.top < innerHeight,
    };
  });
}

async function expectFocus(page, what, sel) {
  const f = await focusState(page);
  assert.ok(!f.body, `${what}: focus fell to the page body`);
  assert.ok(f.ring, `${what}: no visible focus ring on ${f.label}`);
  assert.ok(!f.hidden, `${what}: ${f.label} is under the sticky header`);
  assert.ok(f.inView, `${what}: ${f.label} is out of view`);
  if (sel)
    assert.ok(
      await page.evaluate((s) => document.activeElement.matches(s), sel),
      `${what}: focus on ${f.label}, not ${sel}`,
    );
  return f;
}

const tabState = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll(".tab")].map((b) => [
      b.dataset.tab,
      b.classList.contains("on"),
      b.getAttribute("aria-selected"),
      b.tabIndex,
    ]),
  );

for (const size of [SIZES[0], SIZES[1]]) {
  test(`keyboard at ${size.width} px: skip link, every tab, the converter, the menu, a whole quiz and a new one`, async () => {
    const page = await h.open("", { ...size, acceptDownloads: true });
    const key = (k) => page.keyboard.press(k);

    await key("Tab");
    await expectFocus(page, "first Tab", "a.skip");
    await key("Enter");
    await expectFocus(page, "skip link", "main");
    assert.equal(await page.evaluate(() => location.hash), "", "the skip link leaves the fragment alone");

    // The bar is one tab stop; arrows move the focus only, Enter opens.
    await key("Shift+Tab");
    await key("Shift+Tab");
    await expectFocus(page, "back to the bar", "#tab-convert");
    for (let i = 1; i < TABS.length; i++) {
      await key("ArrowRight");
      await expectFocus(page, `arrow to ${TABS[i]}`, `#tab-${TABS[i]}`);
      assert.equal((await tabState(page)).find((t) => t[1])[0], TABS[i - 1], "an arrow key does not open the tab");
      await key(i % 2 ? "Enter" : " ");
      await expectFocus(page, `open ${TABS[i]}`, `#tab-${TABS[i]}`);
      assert.deepEqual(
        await tabState(page),
        TABS.map((k) => [k, k === TABS[i], String(k === TABS[i]), k === TABS[i] ? 0 : -1]),
      );
      assert.equal(await page.evaluate(() => location.hash), "#" + TABS[i]);
    }
    await key("ArrowRight");
    await expectFocus(page, "arrow wraps round", "#tab-convert");
    await key("End");
    await expectFocus(page, "End", "#tab-quiz");
    await key("Home");
    await expectFocus(page, "Home", "#tab-convert");
    await key("Enter");

    // The Tab key leaves the bar for the Download button, the open tab's panel, then its fields.
    await key("Tab");
    await expectFocus(page, "after the bar", "#dlBtn");
    await key("Tab");
    await expectFocus(page, "panel", "#pane-convert");
    await key("Tab");
    await expectFocus(page, "formula field", "#f2nIn");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("CuSO4.5H2O");
    assert.equal(shownText(await page.locator("#f2nOut .res").innerHTML()), "copper(II) sulfate pentahydrate");
    await key("Tab");
    await key("Enter"); // the first formula chip
    await expectFocus(page, "chip", '[data-f="NaCl"]');
    assert.equal(await page.locator("#f2nOut .res").textContent(), "sodium chloride");

    // The menu: open onto its item, Escape, arrow open, leave by Tab, choose.
    await page.locator("#dlBtn").focus();
    const expanded = () => page.locator("#dlBtn").getAttribute("aria-expanded");
    const menuHidden = () => page.evaluate(() => document.querySelector("#dlMenu").hidden);
    await key("Enter");
    await expectFocus(page, "menu opened", "#dlOffline");
    assert.deepEqual([await expanded(), await menuHidden()], ["true", false]);
    await key("Escape");
    await expectFocus(page, "Escape", "#dlBtn");
    assert.deepEqual([await expanded(), await menuHidden()], ["false", true]);
    await key("ArrowDown");
    await expectFocus(page, "arrow opens", "#dlOffline");
    await key("Tab");
    assert.deepEqual([await expanded(), await menuHidden()], ["false", true], "focus leaving closes the menu");
    await expectFocus(page, "after the menu");
    await page.locator("#dlBtn").focus();
    await key("Space");
    const download = page.waitForEvent("download");
    await key("Enter");
    assert.equal((await download).suggestedFilename(), "QVR_Tallowmere_Offline.html");
    await expectFocus(page, "item chosen", "#dlBtn");
    assert.deepEqual([await expanded(), await menuHidden()], ["false", true]);

    // A whole quiz by keyboard, then the score screen's New quiz, then the title row's.
    await page.locator("#tab-convert").focus();
    await key("End");
    await key("Enter");
    await key("Tab"); // the Download button
    await key("Tab"); // the panel
    await key("Tab"); // New quiz in the title row
    await expectFocus(page, "title row", "#quizNew");
    await key("Enter");
    await expectFocus(page, "new quiz", "#quizBody .qq");
    for (let n = 1; n <= 10; n++) {
      await key("Tab");
      await expectFocus(page, `question ${n}`, "#quizBody .qo");
      await key("Enter");
      await expectFocus(page, `answered ${n}`, "#quizBody .qfb > button");
      await key("Enter");
      await expectFocus(page, `after question ${n}`, n < 10 ? "#quizBody .qq" : "#qAgain");
    }
    await key("Enter");
    await expectFocus(page, "score screen's New quiz", "#quizBody .qq");
    assert.equal(await page.locator("#quizBody p.muted").textContent(), "Question 1 of 10 · Score 0");
    await key("Shift+Tab");
    await key("Enter");
    await expectFocus(page, "title row's New quiz", "#quizBody .qq");

    assert.deepEqual(h.problems(page).errors, []);
    await page.context().close();
  });
}

test("Tab and Shift+Tab through every tab's content: focus always visible, never under the header", async () => {
  for (const size of [...SIZES, { width: 800, height: 700 }]) {
    const page = await h.open("", size);
    for (const k of TABS) {
      await page.click(`#tab-${k}`);
      await page.locator(`#tab-${k}`).focus();
      const seen = [];
      // Forward to the footer and back again; the back pass scrolls up past the header.
      for (const dir of ["Tab", "Shift+Tab"]) {
        for (let i = 0; i < 40; i++) {
          await page.keyboard.press(dir);
          const f = await focusState(page);
          if (f.body || f.label === `#tab-${k}`) break;
          seen.push(f.label);
          await expectFocus(page, `${size.width} px, ${k}, ${dir} ${i + 1}`);
        }
      }
      assert.ok(seen.length >= 2, `${k}: something to focus`);
    }
    await page.context().close();
  }
});

// Chromium's accessibility tree, as a screen reader gets it.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  return nodes
    .filter((n) => !n.ignored)
    .map((n) => {
      const prop = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
      return { role: n.role?.value, name: n.name?.value, description: n.description?.value, ...prop };
    });
}

const focusedNode = (tree) => tree.find((n) => n.focused && n.role !== "RootWebArea");

test("the accessibility tree: current tab and its panel, the menu's state, the quiz's marking, feedback and score", async () => {
  const page = await h.open("#acids");
  let tree = await axTree(page);
  const tabs = tree.filter((n) => n.role === "tab");
  assert.deepEqual(
    tabs.map((t) => [t.name, !!t.selected]),
    [
      ["Converter", false],
      ["Ionic", false],
      ["Covalent", false],
      ["Acids", true],
      ["Hydrates", false],
      ["Flowchart", false],
      ["Mistakes", false],
      ["Quiz", false],
    ],
  );
  assert.ok(tree.some((n) => n.role === "tablist" && n.name === "Sections"));
  // The script object and the fragment switch tabs through the same code.
  const selected = async () => (await axTree(page)).filter((n) => n.role === "tab" && n.selected).map((n) => n.name);
  await page.evaluate(() => window.TQ.open("flow"));
  assert.deepEqual(await selected(), ["Flowchart"]);
  await page.evaluate(() => (location.hash = "#mistakes"));
  await page.waitForFunction(() => !document.querySelector("#pane-mistakes").hidden);
  assert.deepEqual(await selected(), ["Mistakes"]);
  await page.evaluate(() => window.TQ.open("nothing"));
  assert.deepEqual(await selected(), []);
  assert.deepEqual(
    await page.$$eval(".tab", (bs) => bs.map((b) => b.tabIndex).filter((t) => t === 0)),
    [0],
    "the bar keeps one tab stop",
  );
  await page.evaluate(() => window.TQ.open("acids"));
  tree = await axTree(page);
  assert.deepEqual(
    tree.filter((n) => n.role === "tabpanel").map((n) => n.name),
    ["Acids"],
  );
  assert.deepEqual(
    tree.filter((n) => n.role === "table").map((n) => n.name),
    ["Common acids"],
  );

  const menuButton = () => axTree(page).then((t) => t.find((n) => n.name === "Download"));
  assert.deepEqual(await menuButton().then((b) => [b.role, b.expanded, b.hasPopup]), ["button", false, "menu"]);
  await page.click("#dlBtn");
  assert.equal((await menuButton()).expanded, true);
  tree = await axTree(page);
  assert.ok(
    tree.some((n) => n.role === "menu") &&
      tree.some((n) => n.role === "menuitem" && n.name.startsWith("Offline version")),
  );
  await page.keyboard.press("Escape");
  assert.equal((await menuButton()).expanded, false);
  await page.click("#dlBtn");
  await page.click("main", { position: { x: 5, y: 5 } });
  assert.equal((await menuButton()).expanded, false, "a click elsewhere closes the menu and says so");

  // A wrong answer: the right option and the chosen one say so in their names;
  // the focused button describes the feedback and names the right option.
  await page.click("#tab-quiz");
  await answerWrong(page);
  // What a screen reader gets of each: the text less the parts hidden from it (a formula's spoken form stands in).
  const text = await page.evaluate(() => {
    const said = (sel) => {
      const c = document.querySelector(sel).cloneNode(true);
      for (const e of c.querySelectorAll('[aria-hidden="true"]')) e.remove();
      return c.textContent;
    };
    return { ok: said(".qo.ok"), bad: said(".qo.bad"), fb: said(".qfb p"), question: said("#quizBody .qq") };
  });
  tree = await axTree(page);
  const names = tree.filter((n) => n.role === "button").map((n) => n.name);
  assert.ok(
    names.includes(text.ok + " ✓ Right answer") || names.includes(text.ok + "✓ Right answer"),
    JSON.stringify(names),
  );
  assert.ok(
    names.some((n) => n.startsWith(text.bad) && n.endsWith("✗ Your answer")),
    JSON.stringify(names),
  );
  const options = tree.find((n) => n.role === "group" && n.name === text.question);
  assert.ok(options, "the options form a group named by the question");
  const go = focusedNode(tree);
  assert.match(go.name, /^(Next question|See score)$/);
  assert.ok(go.description.startsWith(text.fb) && go.description.includes(text.ok), go.description);

  await page.click("#quizBody .qfb button");
  await finishQuiz(page);
  tree = await axTree(page);
  const again = focusedNode(tree);
  assert.equal(again.name, "New quiz");
  assert.match(again.description, /^Score: \d+ \/ 10$/);
  await page.keyboard.press("Enter");
  const q = focusedNode(await axTree(page));
  assert.equal(q.role, "heading");
  assert.equal(q.description, "Question 1 of 10 · Score 0");
  await page.context().close();
});

// What the accessibility tree holds for the first element that matches each
// selector: its role, its name and the text of the static text inside it, in
// order (nothing hidden from assistive technology is in the tree).
async function heard(page, selectors) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (n) =>
    (!n.ignored && n.role?.value === "StaticText" ? n.name.value : "") +
    (n.childIds || []).map((id) => (byId.has(id) ? text(byId.get(id)) : "")).join("");
  const out = [];
  for (const selector of selectors) {
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    assert.ok(nodeId, selector);
    const { node } = await cdp.send("DOM.describeNode", { nodeId });
    const ax = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
    out.push({
      role: ax?.role?.value,
      name: ax?.name?.value ?? "",
      text: ax ? text(ax) : "",
      description: ax?.description?.value ?? "",
    });
  }
  await cdp.detach();
  return out;
}

test("formulas reach the accessibility tree in their spoken form: chips, steps, lesson text and tables, quiz, coach, status line", async () => {
  const page = await h.open("");
  await page.clock.install();
  await page.reload();
  const said = async (selectors) => (await heard(page, selectors)).map((n) => (n.role === "button" ? n.name : n.text));

  // A chip, a step, the four-kinds table, the name side's answer and its status line.
  await page.click('[data-n="iron(III) oxide"]');
  await page.clock.runFor(1200);
  assert.deepEqual(
    await said([
      '[data-f="Al2(SO4)3"]',
      '[data-f="CuSO4.5H2O"]',
      "#f2nOut li:nth-child(2)",
      "#pane-convert table tbody tr:nth-child(1) td:nth-child(4)",
      "#n2fOut .res",
      "#n2fSay",
    ]),
    [
      "cap Eigh l sub 2, open bracket cap S cap O sub 4 close bracket sub 3",
      "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O",
      "Anion: cap S cap O sub 4 charge 2 minus = sulfate (3 of them, total charge minus 6).",
      "cap N eigh cap C l sodium chloride; cap F e cap C l sub 3 iron Roman 3 chloride; open bracket cap N cap H sub 4 close bracket sub 2, cap S cap O sub 4 ammonium sulfate",
      "cap F e sub 2, cap O sub 3",
      "cap F e sub 2, cap O sub 3. Ionic compound.",
    ],
  );

  // The coach's hint and its "Did you mean …?" button (the real coach).
  await page.fill("#f2nIn", "NaCL");
  await page.clock.runFor(3000);
  const coach = await said(["#f2nCoach button", "#f2nSay"]);
  assert.equal(coach[0], "Did you mean cap N eigh cap C l?");
  assert.ok(coach[1].endsWith("Did you mean cap N eigh cap C l?"), coach[1]);
  // Each field is described by its answer as the status line says it.
  assert.deepEqual(
    (await heard(page, ["#f2nIn", "#n2fIn"])).map((n) => [n.name, n.description]),
    [
      ["Formula", coach[1]],
      ["Name", "cap F e sub 2, cap O sub 3. Ionic compound."],
    ],
  );
  // Told apart by ear: what was typed and the correction, cobalt and carbon monoxide.
  await page.fill("#f2nIn", "Co");
  await page.clock.runFor(3000);
  const [hint, suggestion] = await said(["#f2nCoach p", "#f2nCoach button"]);
  assert.match(
    hint,
    /cap C o is the element cobalt; carbon monoxide is written with two capital letters: cap C cap O\./,
  );
  assert.equal(suggestion, "Did you mean cap C cap O?");
  assert.match((await said(["#pane-convert > .sec > p"]))[0], /cap C o is cobalt, cap C cap O is carbon monoxide/);

  // Lesson text and tables, static and generated (a hidden pane is not in the tree: each is opened first).
  const lessons = [
    [
      "ionic",
      "#pane-ionic .rule:nth-child(2) p",
      "A cation made of one atom simply takes the name of its element: cap N eigh charge 1 plus, sodium, cap M g charge 2 plus, magnesium, cap Eigh l charge 3 plus, aluminum.",
    ],
    [
      "ionic",
      "#pane-ionic .rule:nth-child(3) p",
      "Most transition metals, and cap S n and cap P b, form more than one ion. Write the charge in Roman numerals in brackets right after the metal, with no space: cap F e charge 2 plus, iron Roman 2, cap F e charge 3 plus, iron Roman 3, cap C u charge 1 plus, copper Roman 1, cap P b charge 4 plus, lead Roman 4. The numeral is the charge of one metal ion, not the number of metal atoms.",
    ],
    ["ionic", "#ionAnTbl tbody tr:nth-child(29) td:nth-child(2)", "cap S cap O sub 4 charge 2 minus"],
    ["acids", "#acidTbl tbody tr:nth-child(1) td", "cap F charge 1 minus, fluoride"],
    ["acids", "#acidTbl tbody tr:nth-child(1) td:nth-child(3)", "cap H cap F"],
    [
      "hydrates",
      "#pane-hydrates table tbody tr:nth-child(1) td",
      "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O",
    ],
    ["covalent", "#preTbl tbody tr:nth-child(2) td:nth-child(3)", "carbon dioxide, cap C cap O sub 2"],
    ["convert", "#pane-convert table tbody tr:nth-child(4) td:nth-child(2)", "Ionic formula dot n cap H sub 2, cap O"],
    ["flow", "#pane-flow .fq:nth-child(3)", "2. Does the formula start with H, and is it in water aqueous?"],
    ["flow", "#pane-flow .fq:nth-child(11)", '6. Is there "dot n cap H sub 2, cap O" at the end?'],
  ];
  for (const [tab, selector, text] of lessons) {
    await page.click(`#tab-${tab}`);
    assert.deepEqual(await said([selector]), [text], selector);
  }

  // A practice prompt: its Stock numeral said as a number.
  const numerals = encodeSet({
    version: 2,
    topics: ["numeral"],
    direction: "toFormula",
    length: 5,
    seed: 3,
    spelling: "us",
    forms: "common",
    edition: 0,
  });
  await page.evaluate((c) => (location.hash = "#quiz-" + c), numerals);
  const asked = practiceSet(decodeSet(numerals).settings)[0].shown;
  assert.equal(asked, "lead(II) phosphate");
  assert.match((await heard(page, ["#pracQ"]))[0].text, / lead Roman 2 phosphate$/);

  // The quiz: question, options and feedback, each formula by its spoken form.
  await page.click("#tab-quiz");
  for (let n = 0; n < 10; n++) {
    const seen = await page.evaluate(() => ({
      q: document.querySelector("#quizBody .qq").innerHTML,
      o: [...document.querySelectorAll("#quizBody .qo")].map((b) => b.firstElementChild?.getAttribute("aria-hidden")),
    }));
    const found = await heard(page, ["#quizBody .qq", ...seen.o.map((_, i) => `#quizBody .qo:nth-child(${i + 1})`)]);
    assert.doesNotMatch(found.map((f) => f.name).join(" | "), /[₀-₉⁰¹²³⁴-⁹⁺⁻]|[A-Z][a-z]?[0-9]/, seen.q);
    await page.click("#quizBody .qo");
    const fb = (await heard(page, ["#quizFeedback"]))[0].text;
    assert.doesNotMatch(fb, /[₀-₉⁰¹²³⁴-⁹⁺⁻]|[A-Z][a-z]?[0-9]/, fb);
    await page.click("#quizBody .qfb button");
  }

  // Nowhere in any tab does a formula reach the tree as its characters.
  for (const tab of TABS) {
    await page.click(`#tab-${tab}`);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    await cdp.detach();
    const texts = nodes.filter((n) => !n.ignored && n.role?.value === "StaticText").map((n) => n.name.value);
    assert.deepEqual(
      texts.filter((t) => /[₀-₉⁰¹²³⁴-⁹⁺⁻]/.test(t)),
      [],
      tab,
    );
  }
  await page.context().close();
});

test("forced colours keep the selected tab and the quiz marking apart", async () => {
  const page = await h.open("#quiz");
  await page.emulateMedia({ forcedColors: "active" });
  await answerWrong(page);
  const n = await page.locator("#quizBody .qo").count();
  const s = await page.evaluate(() => {
    const look = (e, pseudo) => {
      const c = getComputedStyle(e, pseudo);
      return [c.backgroundColor, c.color, c.borderTopWidth, c.content].join(" ");
    };
    return {
      on: look(document.querySelector(".tab.on")),
      bar: getComputedStyle(document.querySelector(".tab.on")).boxShadow,
      off: look(document.querySelector(".tab:not(.on)")),
      marks: [...document.querySelectorAll(".qo")].map((b) => getComputedStyle(b, "::after").content),
      ok: document.querySelector(".qo.ok") !== null,
    };
  });
  assert.notEqual(s.on, s.off);
  assert.equal(s.bar, "none", "the system's colours alone mark the selected tab");
  assert.ok(s.ok);
  assert.equal(s.marks.filter((m) => m === '"✓ Right answer"').length, 1);
  assert.equal(s.marks.filter((m) => m === '"✗ Your answer"').length, 1);
  assert.equal(s.marks.filter((m) => m === "none").length, n - 2);
  await page.context().close();
});

// WCAG contrast of two opaque computed colours ("rgb(r, g, b)").
function contrast(a, b) {
  const lum = (c) => {
    const [r, g, bl] = c
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map((v) => (v / 255 <= 0.04045 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [lum(a), lum(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

// The selected tab's mark beyond its tint, hue and weight: a bar along its
// foot (an inset shadow) that a low-vision student can tell at 3:1 or more
// from the tint above it and from the header's background below it.
test("the selected tab carries a bar at 3:1 against the tab and the header, in both schemes", async () => {
  const page = await h.open();
  const marks = () =>
    page.evaluate(() => {
      const cs = (e) => getComputedStyle(e);
      const on = document.querySelector(".tab.on");
      return {
        shadow: cs(on).boxShadow,
        tab: cs(on).backgroundColor,
        header: cs(document.querySelector("header.top")).backgroundColor,
        others: [...document.querySelectorAll(".tab:not(.on)")].map((b) => cs(b).boxShadow),
      };
    });
  for (const scheme of ["light", "dark"]) {
    await page.emulateMedia({ colorScheme: scheme });
    for (const key of ["convert", "acids"]) {
      await page.click(`#tab-${key}`);
      for (const state of ["", "under the pointer"]) {
        if (state) await page.hover(`#tab-${key}`);
        const m = await marks();
        const at = `${scheme}, ${key}${state && ", " + state}`;
        const bar = m.shadow.match(/^(rgba?\([^)]*\)) 0px (-?[\d.]+)px 0px 0px inset$/);
        assert.ok(bar, `${at}: a bar along the foot (${m.shadow})`);
        assert.ok(Number(bar[2]) <= -2, `${at}: the bar is at least 2 px high`);
        assert.ok(contrast(bar[1], m.tab) >= 3, `${at}: bar ${bar[1]} against the tab ${m.tab}`);
        assert.ok(contrast(bar[1], m.header) >= 3, `${at}: bar ${bar[1]} against the header ${m.header}`);
        assert.deepEqual([...new Set(m.others)], ["none"], `${at}: the other tabs carry no bar`);
      }
      await page.mouse.move(0, 400);
    }
  }
  await page.context().close();
});

test("every table is named for a screen reader by the heading above it", async () => {
  const page = await h.open();
  const named = {};
  for (const key of TABS) {
    await page.click(`#tab-${key}`);
    const tables = (await axTree(page)).filter((n) => n.role === "table");
    if (tables.length) named[key] = tables.map((t) => t.name);
  }
  assert.deepEqual(named, {
    convert: ["The four kinds of names at a glance"],
    ionic: ["Cations", "Anions", "Further anions, in compounds only"],
    covalent: [
      "Greek prefixes",
      "Common names that replace the systematic name",
      "Classes of compound",
      "The first ten alkanes",
    ],
    acids: ["Common acids"],
    hydrates: ["Naming hydrates"],
    mistakes: ["Common mistakes"],
  });
  await page.context().close();
});
