// The Download menu, the offline copy of the page, and the script object TQ.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { openBrowser, PAGE_URL, shown as seen } from "./harness.mjs";

let h;
let dir;
before(async () => {
  h = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), "tallowmere-offline-"));
});
after(async () => {
  rmSync(dir, { recursive: true, force: true });
  await h?.close();
});

const menuHidden = (p) => p.evaluate(() => document.querySelector("#dlMenu").hidden);
const tabOn = (p) => p.evaluate(() => [...document.querySelectorAll(".tab.on")].map((b) => b.dataset.tab));

// Saves the offline copy through the menu and returns its name and text.
async function save(p) {
  await p.click("#dlBtn");
  const [dl] = await Promise.all([p.waitForEvent("download"), p.click("#dlOffline")]);
  return { name: dl.suggestedFilename(), text: readFileSync(await dl.path(), "utf8") };
}

// Opens a file in a context of its own (not through the harness, whose
// request log is about the page under test only).
async function openFile(url, options = {}) {
  const context = await h.browser.newContext(options);
  const p = await context.newPage();
  const errors = [];
  p.on("pageerror", (e) => errors.push(String(e)));
  p.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await p.goto(url);
  return { p, errors };
}

// The document's markup and state as a reader without script sees it.
function delivered(p) {
  return p.evaluate(() => {
    const html = (sel) => document.querySelector(sel)?.innerHTML;
    return {
      parts: ["head", "header", "main", "footer"].map((s) => document.querySelector(s).outerHTML),
      scripts: [...document.scripts].map((s) => s.textContent),
      on: [...document.querySelectorAll(".tab.on")].map((b) => b.dataset.tab),
      shown: [...document.querySelectorAll("section.pane")].filter((s) => !s.hidden).map((s) => s.id),
      empty: ["#f2nOut", "#n2fOut", "#quizBody"].map(html),
      // The lesson tables are written into the markup when the page is assembled.
      tables: ["#preTbl", "#acidTbl", "#ionCatTbl", "#ionAnTbl", "#ionXanTbl"].map(
        (s) => document.querySelector(s).rows.length,
      ),
      inputs: ["#f2nIn", "#n2fIn"].map((s) => document.querySelector(s).value),
      menu: document.querySelector("#dlMenu").hidden,
    };
  });
}

test("the Download button toggles the menu; any other click hides it", async () => {
  const p = await h.open();
  assert.equal(await menuHidden(p), true);
  await p.click("#dlBtn");
  assert.equal(await menuHidden(p), false);
  await p.click("#dlBtn");
  assert.equal(await menuHidden(p), true);

  await p.click("#dlBtn");
  await p.click('.tab[data-tab="acids"]');
  assert.equal(await menuHidden(p), true);
  assert.deepEqual(await tabOn(p), ["acids"]);

  for (const [sel, position] of [
    ["main", { x: 3, y: 3 }], // empty page space
    ["#dlMenu", { x: 2, y: 2 }], // the menu's own padding
  ]) {
    await p.click("#dlBtn");
    assert.equal(await menuHidden(p), false);
    await p.click(sel, { position });
    assert.equal(await menuHidden(p), true, sel);
    assert.deepEqual(await tabOn(p), ["acids"]);
  }
  await p.context().close();
});

test("the offline copy: one download, the page as delivered, and it saves itself again", async () => {
  // Change everything that can change: a fragment, typed input, a quiz midway.
  const p = await h.open("#quiz", { acceptDownloads: true });
  await p.locator("#quizBody .qo").first().click();
  await p.click('.tab[data-tab="convert"]');
  await p.fill("#f2nIn", "NaCl");
  await p.click('.tab[data-tab="quiz"]');
  let downloads = 0;
  p.on("download", () => downloads++);

  const first = await save(p);
  assert.equal(downloads, 1);
  assert.equal(first.name, "QVR_Tallowmere_Offline.html");
  assert.equal(await menuHidden(p), true);
  assert.ok(first.text.startsWith('<!DOCTYPE html>\n<html lang="en">'));
  assert.ok(first.text.endsWith("</body></html>"));
  assert.equal(first.text, "<!DOCTYPE html>\n" + (await p.evaluate(() => window.__SRC__)));
  await p.context().close();

  const copy = join(dir, "QVR_Tallowmere_Offline.html");
  writeFileSync(copy, first.text);

  // Read without script, the copy is the delivered page: same markup, same start state.
  const asShipped = await openFile(PAGE_URL, { javaScriptEnabled: false });
  const asSaved = await openFile(pathToFileURL(copy).href, { javaScriptEnabled: false });
  const want = await delivered(asShipped.p);
  const got = await delivered(asSaved.p);
  assert.deepEqual(got, want);
  assert.deepEqual(got.on, ["convert"]);
  assert.deepEqual(got.shown, ["pane-convert"]);
  // The converter's opening answers are part of the page as written; the quiz is built when opened.
  assert.match(got.empty[0], /iron\(III\) sulfate/);
  assert.match(got.empty[1], /N<sub>2<\/sub>O<sub>5<\/sub>/);
  assert.equal(got.empty[2], "");
  assert.deepEqual(got.tables, [11, 26, 41, 62, 4]);
  assert.deepEqual(got.inputs, ["", ""]);
  await asShipped.p.context().close();
  await asSaved.p.context().close();

  // Opened with script, the copy runs as the page does and saves the same text.
  const live = await openFile(pathToFileURL(copy).href, { acceptDownloads: true });
  assert.deepEqual(await tabOn(live.p), ["convert"]);
  assert.notEqual(await live.p.evaluate(() => document.querySelector("#f2nOut").innerHTML), "");
  await live.p.click('.tab[data-tab="quiz"]');
  assert.match(
    await live.p.evaluate(() => document.querySelector("#quizBody p.muted").textContent),
    /^Question 1 of 10/,
  );
  const second = await save(live.p);
  assert.equal(second.name, "QVR_Tallowmere_Offline.html");
  assert.equal(second.text, first.text);
  assert.deepEqual(live.errors, []);
  await live.p.context().close();
});

// The copy is made when the page first changes the document, not while it
// loads. Whatever comes first (a card that scrolls sideways on a phone, an
// outside script opening a tab, typing, a click), the copy is the page as
// delivered: here the idle spell that would make it anyway never comes.
test("the offline copy is the page as delivered whatever first changes the document", async () => {
  const reference = await h.open();
  const want = await reference.evaluate(() => window.__SRC__);
  await reference.context().close();
  const firsts = {
    "a phone's width": async () => {},
    "an outside script opening a tab": (p) => p.evaluate(() => TQ.open("quiz")),
    "typing a formula": (p) => p.fill("#f2nIn", "NaCl"),
    "typing a name, a suggestion, a drawing, then a tab click": async (p) => {
      await p.fill("#n2fIn", "ethanol");
      await p.click("#n2fOut input[value=displayed]");
      await p.fill("#f2nIn", "nacl");
      await p.click("#f2nCoach button");
      await p.keyboard.press("Enter");
      await p.click('.tab[data-tab="ionic"]');
    },
    "a tab click": (p) => p.click('.tab[data-tab="acids"]'),
  };
  for (const [what, act] of Object.entries(firsts)) {
    const context = await h.browser.newContext({
      viewport: { width: what === "a phone's width" ? 320 : 1280, height: 700 },
    });
    await context.addInitScript(() => {
      window.requestIdleCallback = () => 0;
    });
    const p = await context.newPage();
    await p.goto(PAGE_URL);
    await act(p);
    await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
    if (what === "a phone's width") assert.ok(await p.$("[role=region]"), "a card scrolls sideways at 320 px");
    assert.ok((await p.evaluate(() => window.__SRC__)) === want, what);
    await context.close();
  }
});

test("TQ: exactly _t, open, coach and mark; _t holds the ten live members in order", async () => {
  const p = await h.open();
  const shape = await p.evaluate(() => ({
    tq: Object.keys(TQ),
    t: Object.keys(TQ._t),
    kinds: Object.values(TQ._t).map((v) => (Array.isArray(v) ? "list" : typeof v)),
    open: typeof TQ.open,
    coach: [TQ.coach("formula", "nacl"), TQ.coach("name", "calcium dichloride"), TQ.coach("formula", "NaCl")],
    ionic: TQ._t.ionicFormula(
      TQ._t.CATS.find((c) => c.f === "Al"),
      TQ._t.ANS.find((a) => a.f === "SO4"),
    ),
    acid: TQ._t.acidOf(TQ._t.ANS.find((a) => a.f === "Cl")),
  }));
  assert.deepEqual(shape.tq, ["_t", "open", "coach", "mark"]);
  assert.deepEqual(shape.t, [
    "formulaToName",
    "nameToFormula",
    "item",
    "COV",
    "ACIDS",
    "QG",
    "acidOf",
    "ANS",
    "CATS",
    "ionicFormula",
  ]);
  assert.deepEqual(shape.kinds, [
    "function",
    "function",
    "function",
    "list",
    "list",
    "list",
    "function",
    "list",
    "list",
    "function",
  ]);
  assert.equal(shape.open, "function");
  assert.deepEqual(
    shape.coach.map((c) => c && c.suggest),
    ["NaCl", "calcium chloride", null],
  );
  assert.deepEqual(shape.ionic, { f: "Al2(SO4)3", nc: 2, na: 3 });
  assert.deepEqual(shape.acid, { f: "HCl", name: "hydrochloric acid" });

  // The lists are the ones the quiz draws from: changing them changes the quiz.
  // (Its ionic compounds come from the question table, not from CATS and ANS.)
  const live = await p.evaluate(() => {
    const t = TQ._t;
    t.COV.splice(1);
    t.ACIDS.splice(1);
    const cov = new Set(Array.from({ length: 30 }, () => t.QG[2]().q));
    const acid = new Set(Array.from({ length: 30 }, () => t.QG[3]().q));
    return { cov: [...cov], acid: [...acid] };
  });
  assert.deepEqual(live.cov, ["Which is the correct name for CO?"]);
  assert.deepEqual(live.acid, ["What is the name of HF dissolved in water?"]);
  await p.context().close();
});

test("TQ.open switches the pane without touching the address or history", async () => {
  const p = await h.open("#acids");
  const before = await p.evaluate(() => ({ href: location.href, len: history.length }));
  await p.evaluate(() => TQ.open("hydrates"));
  const after = await p.evaluate(() => ({
    href: location.href,
    len: history.length,
    on: [...document.querySelectorAll(".tab.on")].map((b) => b.dataset.tab),
    shown: [...document.querySelectorAll("section.pane")].filter((s) => !s.hidden).map((s) => s.id),
  }));
  assert.deepEqual(after, { ...before, on: ["hydrates"], shown: ["pane-hydrates"] });
  // Opening the Quiz tab this way builds the first quiz, as a tab click does.
  await p.evaluate(() => TQ.open("quiz"));
  assert.match(
    await p.evaluate(() => document.querySelector("#quizBody p.muted").textContent),
    /^Question 1 of 10 · Score 0$/,
  );
  await p.context().close();
});

test("only __SRC__ and TQ reach the window", async () => {
  const p = await h.open();
  const keys = await p.evaluate(() => Object.keys(window));
  const src = await p.evaluate(
    () => typeof window.__SRC__ === "string" && window.__SRC__.startsWith('<html lang="en">'),
  );
  await p.context().close();
  const blankFile = join(dir, "blank.html");
  writeFileSync(blankFile, "<!DOCTYPE html>\n<title>blank</title>\n");
  const blank = await openFile(pathToFileURL(blankFile).href);
  const base = new Set(await blank.p.evaluate(() => Object.keys(window)));
  await blank.p.context().close();
  assert.deepEqual(keys.filter((k) => !base.has(k)).sort(), ["TQ", "__SRC__"]);
  assert.ok(src);
});

test("_t.formulaToName gives what the converter shows for CuSO4.5H2O", async () => {
  const p = await h.open();
  await p.fill("#f2nIn", "CuSO4.5H2O");
  const { shown, want } = await p.evaluate(() => {
    // Markup as the document gives it back, for a like-for-like comparison.
    const norm = (s) => {
      const t = document.createElement("template");
      t.innerHTML = s;
      return t.innerHTML;
    };
    const out = document.querySelector("#f2nOut");
    const r = TQ._t.formulaToName("CuSO4.5H2O");
    return {
      shown: {
        name: out.querySelector(".res").innerHTML,
        steps: [...out.querySelectorAll("ol.steps > li")].map((li) => li.innerHTML),
      },
      want: { name: norm(r.name), steps: r.steps.map(norm), type: r.type },
    };
  });
  assert.equal(want.type, "hydrate");
  assert.equal(want.name, "copper(II) sulfate pentahydrate");
  assert.deepEqual(seen(shown), { name: want.name, steps: want.steps });
  await p.context().close();
});
