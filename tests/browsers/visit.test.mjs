// A student's visit, in Chromium, Firefox and WebKit, at a desktop and at a
// phone width: every tab through the tab bar, both converters typed into key
// by key, an example chip on each side, the link from an ion message to the
// ion table, a whole quiz, and the offline copy,
// with not one console error or warning from loading the page to the end.
// What the converters showed after every key and the offline copy are
// compared with Chromium's, so an engine that renders the page's answers
// differently is caught here.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ENGINES, OFFLINE_NAME, launch } from "./drivers.mjs";
import { menuPlace, misplaced } from "./menu-place.mjs";

const TABS = ["convert", "ionic", "covalent", "acids", "hydrates", "flow", "mistakes", "quiz"];
const WIDTHS = [
  { label: "desktop", width: 1280, height: 800 },
  { label: "phone", width: 375, height: 740 },
];
const FORMULA = "Fe2(SO4)3";
const NAME = "iron(III) oxide";

// Chromium's record of each visit, by width label, for the other engines.
const reference = {};

const navState = (p) =>
  p.evaluate(() => ({
    on: [...document.querySelectorAll("nav.tabs > button.tab.on")].map((b) => b.dataset.tab),
    shown: [...document.querySelectorAll("section.pane")].filter((s) => !s.hidden).map((s) => s.id),
    hash: location.hash,
  }));

// Records, after the page's own input handler, the value and the output area
// at every input event of both converter inputs.
function recordKeys() {
  window.__keys = { f2n: [], n2f: [] };
  for (const side of ["f2n", "n2f"]) {
    const input = document.querySelector(`#${side}In`);
    const out = document.querySelector(`#${side}Out`);
    input.addEventListener("input", () => window.__keys[side].push({ value: input.value, html: out.innerHTML }));
  }
}

// What one converter side shows: the result line or the message, as text
// (without the spoken copy of a formula, which is visually hidden).
function shown(side) {
  const out = document.querySelector(`#${side}Out`);
  const first = out.querySelector(".res, .err");
  const seen = first && first.cloneNode(true);
  if (seen) for (const e of seen.querySelectorAll(".vh")) e.remove();
  return {
    value: document.querySelector(`#${side}In`).value,
    text: seen ? seen.textContent : "",
    html: out.innerHTML,
  };
}

// What assistive technology receives of a sample of the places that show a
// formula: the text less what is hidden from it, and whether each spoken copy
// is visually hidden (1 px, clipped) and each formula as seen is hidden from
// assistive technology.
function heard() {
  const text = (sel) => {
    const c = document.querySelector(sel).cloneNode(true);
    for (const e of c.querySelectorAll('[aria-hidden="true"]')) e.remove();
    return c.textContent;
  };
  const copies = [...document.querySelectorAll("main .vh:not([role])")];
  return {
    chip: text('[data-f="Al2(SO4)3"]'),
    step: text("#f2nOut li:nth-child(2)"),
    result: text("#n2fOut .res"),
    cell: text("#pane-hydrates table tbody td"),
    lesson: text("#pane-ionic .rule:nth-child(2) p"),
    copies: copies.length,
    hiddenCopies: copies.filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width <= 1 && r.height <= 1 && e.previousElementSibling?.getAttribute("aria-hidden") === "true";
    }).length,
  };
}

// TQ's answer for a text, as the converter would show it: the name (formula
// side) or the formula (name side), or the message.
function answer([side, text]) {
  const r = side === "f2n" ? TQ._t.formulaToName(text) : TQ._t.nameToFormula(text);
  if (r == null) return "";
  const t = document.createElement("template");
  t.innerHTML = "err" in r ? r.err : side === "f2n" ? r.name : r.f;
  return t.content.textContent;
}

async function convertKeyByKey(p) {
  await p.evaluate(recordKeys);
  await p.type("#f2nIn", FORMULA);
  await p.type("#n2fIn", NAME);
  const keys = await p.evaluate(() => window.__keys);
  const prefixes = (s) => ["", ...[...s].map((_, i) => s.slice(0, i + 1))];
  // One input event per key: the Backspace that emptied the field, then every character.
  assert.deepEqual(
    keys.f2n.map((k) => k.value),
    prefixes(FORMULA),
  );
  assert.deepEqual(
    keys.n2f.map((k) => k.value),
    prefixes(NAME),
  );
  const f2n = await p.evaluate(shown, "f2n");
  const n2f = await p.evaluate(shown, "n2f");
  assert.equal(f2n.text, "iron(III) sulfate");
  assert.equal(f2n.text, await p.evaluate(answer, ["f2n", FORMULA]));
  assert.equal(n2f.text, "Fe2O3");
  assert.equal(n2f.text, await p.evaluate(answer, ["n2f", NAME]));
  assert.equal(keys.f2n.at(-1).html, f2n.html);
  assert.deepEqual(await p.evaluate(heard), {
    chip: "cap Eigh l sub 2, open bracket cap S cap O sub 4 close bracket sub 3",
    step: "Anion: cap S cap O sub 4 charge 2 minus = sulfate (3 of them, total charge minus 6).",
    result: "cap F e sub 2, cap O sub 3",
    cell: "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O",
    lesson:
      "A cation made of one atom simply takes the name of its element: cap N eigh charge 1 plus, sodium, cap M g charge 2 plus, magnesium, cap Eigh l charge 3 plus, aluminum.",
    copies: await p.evaluate(() => document.querySelectorAll("main .vh:not([role])").length),
    hiddenCopies: await p.evaluate(() => document.querySelectorAll("main .vh:not([role])").length),
  });
  return { f2n: keys.f2n.map((k) => k.html), n2f: keys.n2f.map((k) => k.html) };
}

// An organic formula typed key by key: its name, its drawing described by its
// text alternative, and the displayed formula chosen by a click on its label.
async function organicDrawing(p) {
  await p.type("#f2nIn", "CH3CH(OH)CH3");
  const drawing = () => {
    const svg = document.querySelector("#f2nOut .mol svg");
    return {
      name: document.querySelector("#f2nOut .res").textContent,
      label: svg && svg.getAttribute("aria-label"),
      about: svg && document.getElementById(svg.getAttribute("aria-describedby")).textContent,
      html: document.getElementById("f2nOut").innerHTML,
    };
  };
  const skeletal = await p.evaluate(drawing);
  assert.equal(skeletal.name, "propan-2-ol");
  assert.equal(skeletal.label, "Skeletal formula of propan-2-ol");
  assert.match(skeletal.about, /^Skeletal formula of propan-2-ol: a chain of 3 carbon atoms/);
  await p.click("#f2nOut .mol label:nth-of-type(2)");
  const displayed = await p.evaluate(drawing);
  assert.equal(displayed.label, "Displayed formula of propan-2-ol");
  return [skeletal.html, displayed.html];
}

async function chips(p) {
  const out = {};
  for (const [side, attr] of [
    ["f2n", "data-f"],
    ["n2f", "data-n"],
  ]) {
    // The last chip of the side: the one furthest down the pane.
    const values = await p.evaluate(
      (a) => [...document.querySelectorAll(`[${a}]`)].map((c) => c.getAttribute(a)),
      attr,
    );
    assert.ok(values.length > 1, `${attr} chips`);
    const text = values.at(-1);
    const chip = `[${attr}="${text}"]`;
    await p.click(chip);
    const got = await p.evaluate(shown, side);
    assert.equal(got.value, text, `${attr} chip fills the input`);
    assert.notEqual(got.text, "");
    assert.equal(got.text, await p.evaluate(answer, [side, text]));
    out[side] = got.html;
  }
  return out;
}

// The converter's ion message links to the ion table: following it opens the
// Ionic tab with the fragment of the table's heading, which takes the focus
// and stands in the window below the header.
async function ionLink(p) {
  await p.type("#f2nIn", "Na+");
  await p.click("#f2nOut p.err a");
  let state;
  for (let tries = 0; tries < 50; tries++) {
    state = await p.evaluate(() => {
      const heading = document.getElementById("ion-table");
      const top = heading.getBoundingClientRect().top;
      return {
        focus: document.activeElement.id,
        inSight: top >= document.querySelector("header.top").getBoundingClientRect().bottom && top < innerHeight / 2,
        rows: document.querySelectorAll("#pane-ionic tbody tr").length,
      };
    });
    if (state.focus === "ion-table") break;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.deepEqual(state, { focus: "ion-table", inSight: true, rows: 104 });
  assert.deepEqual(await navState(p), { on: ["ionic"], shown: ["pane-ionic"], hash: "#ion-table" });
  await p.click('nav.tabs > button.tab[data-tab="convert"]');
}

const quizState = (p) =>
  p.evaluate(() => {
    const body = document.querySelector("#quizBody");
    const opts = [...body.querySelectorAll(".qo")];
    const fb = body.querySelector(".qfb");
    return {
      progress: body.querySelector("p.muted")?.textContent ?? null,
      options: opts.length,
      disabled: opts.filter((o) => o.disabled).length,
      ok: opts.map((o, i) => (o.classList.contains("ok") ? i : -1)).filter((i) => i >= 0),
      bad: opts.map((o, i) => (o.classList.contains("bad") ? i : -1)).filter((i) => i >= 0),
      verdict: fb?.querySelector("p")?.className ?? null,
      next: fb?.querySelector("button")?.textContent ?? null,
      heading: body.querySelector("h3:not(.qq)")?.textContent ?? null,
      again: body.querySelector("#qAgain")?.textContent ?? null,
    };
  });

async function playQuiz(p) {
  await p.click('nav.tabs > button.tab[data-tab="quiz"]');
  let score = 0;
  for (let q = 0; q < 10; q++) {
    const before = await quizState(p);
    assert.equal(before.progress, `Question ${q + 1} of 10 · Score ${score}`);
    assert.ok(before.options >= 1 && before.disabled === 0, `question ${q + 1} options`);
    const pick = q % before.options;
    await p.click(`#quizBody .qo:nth-child(${pick + 1})`);
    const after = await quizState(p);
    assert.equal(after.disabled, before.options, "every option is disabled once answered");
    assert.ok(after.ok.length >= 1, "the right option is marked");
    const right = after.ok.includes(pick);
    assert.deepEqual(after.bad, right ? [] : [pick]);
    assert.equal(after.verdict, right ? "okt" : "badt");
    assert.equal(after.next, q < 9 ? "Next question →" : "See score");
    if (right) score++;
    await p.click("#quizBody .qfb button");
  }
  const end = await quizState(p);
  assert.equal(end.heading, `Score: ${score} / 10`);
  assert.equal(end.again, "New quiz");
  await p.click("#qAgain");
  assert.equal((await quizState(p)).progress, "Question 1 of 10 · Score 0");
}

// What the pointer meets at fractions `at` of a tab's box (for the report of a missed click).
function hitAt([key, at]) {
  const r = document.querySelector(`nav.tabs > button.tab[data-tab="${key}"]`).getBoundingClientRect();
  const e = document.elementFromPoint(r.left + r.width * at[0], r.top + r.height * at[1]);
  return e ? `${e.tagName.toLowerCase()}.${[...e.classList].join(".")}` : null;
}

// The tabs through the tab bar, starting from the Converter (on at load) and
// ending on it again; `at` is where in each tab's box the pointer goes down.
async function everyTab(p, at) {
  const found = await p.evaluate(() =>
    [...document.querySelectorAll("nav.tabs > button.tab[data-tab]")].map((b) => b.dataset.tab),
  );
  assert.deepEqual(found, TABS);
  const missed = [];
  for (const key of [...TABS.slice(1), TABS[0]]) {
    await p.click(`nav.tabs > button.tab[data-tab="${key}"]`, { at });
    const state = await navState(p);
    const want = { on: [key], shown: [`pane-${key}`], hash: `#${key}` };
    if (JSON.stringify(state) !== JSON.stringify(want))
      missed.push(`${key}: the pointer met ${await p.evaluate(hitAt, [key, at])}; ${JSON.stringify(state)}`);
  }
  assert.deepEqual(missed, [], "every tab click opens its pane");
}

async function visit(t, b, engine, { label, width, height }) {
  const p = await b.open("", { width, height });
  const phone = width < 600;
  try {
    assert.equal(await p.evaluate(() => typeof TQ === "object" && typeof TQ.open), "function", "start-up completed");
    assert.deepEqual(await navState(p), { on: ["convert"], shown: ["pane-convert"], hash: "" });

    // At phone width the pointer goes down in the lower third of each tab:
    // where the overlay scrollbar of a sideways-scrolling tab bar would sit.
    await everyTab(p, phone ? [0.5, 0.85] : [0.5, 0.5]);

    const record = { label, keys: await convertKeyByKey(p) };
    record.chips = await chips(p);
    record.organic = await organicDrawing(p);
    await ionLink(p);
    await playQuiz(p);

    const dl = await p.download(["#dlBtn", "#dlOffline"]);
    t.diagnostic(`${engine} ${label}: offline copy observed as ${dl.via}`);
    assert.equal(dl.name, OFFLINE_NAME);
    assert.equal(dl.text, await p.evaluate(() => "<!DOCTYPE html>\n" + window.__SRC__));
    assert.equal(await p.evaluate(() => document.querySelector("#dlMenu").hidden), true);
    record.offline = dl.text;

    assert.deepEqual(await p.errors(), [], "no page error, console error or console warning during the visit");

    if (engine === "chromium") reference[label] = record;
    else if (!reference[label])
      t.diagnostic("no Chromium record to compare with (the Chromium visit did not run or did not finish)");
    else {
      const ref = reference[label];
      assert.deepEqual(record.keys, ref.keys, "converter output after every key, as in Chromium");
      assert.deepEqual(record.chips, ref.chips, "chip output, as in Chromium");
      assert.deepEqual(record.organic, ref.organic, "an organic answer and its drawings, as in Chromium");
      assert.ok(record.offline === ref.offline, "offline copy identical to Chromium's");
    }
  } finally {
    await p.close();
  }
}

// Widths at which the header wraps the Download button to the left of the
// window (640: a 1280-px window zoomed to 200 %), and one where it does not.
const MENU_WIDTHS = [480, 640, 800, 1280];

async function menuInSight(b) {
  const faults = [];
  for (const width of MENU_WIDTHS) {
    const p = await b.open("", { width, height: 700 });
    try {
      await p.click("#dlBtn");
      faults.push(...misplaced(await p.evaluate(menuPlace)).map((f) => `${width} px: ${f}`));
      assert.deepEqual(await p.errors(), []);
    } finally {
      await p.close();
    }
  }
  assert.deepEqual(faults, []);
}

for (const engine of ENGINES) {
  test(`a student's visit in ${engine}`, async (t) => {
    const b = await launch(engine);
    try {
      for (const w of WIDTHS) await t.test(`${w.label}, ${w.width} px`, (tt) => visit(tt, b, engine, w));
      await t.test(`the open Download menu in sight at ${MENU_WIDTHS.join(", ")} px`, () => menuInSight(b));
    } finally {
      await b.close();
    }
  });
}
