// The converter pane in the built page: its markup, the two opening examples,
// live rendering on real key events, every example chip, typed markup never
// becoming part of the document, in-place updates, the status lines that
// announce an answer once typing pauses, and the coach's block (on a page
// built with a stand-in coach).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync, rmSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { openBrowser, shown, shownText } from "./harness.mjs";
import { assemble } from "../../page/assemble.mjs";
import { markupPieces } from "../../page/engine/speech.js";

let h;
let page;
before(async () => {
  h = await openBrowser();
  page = await h.open("");
});
after(() => h.close());

// What an output area shows, in a comparable form.
async function readOut(id) {
  const o = await page.$eval(id, (o) => ({
    parts: [...o.children].map((c) => c.tagName.toLowerCase() + (c.className ? "." + c.className : "")),
    res: o.querySelector(".res") ? o.querySelector(".res").innerHTML : null,
    notes: [...o.querySelectorAll("p.muted")].map((p) => p.innerHTML),
    label: o.querySelector("p > span.pill2") ? o.querySelector("p > span.pill2").textContent : null,
    steps: [...o.querySelectorAll("ol.steps > li")].map((li) => li.innerHTML),
    err: o.querySelector("p.err") ? o.querySelector("p.err").innerHTML : null,
  }));
  return {
    ...o,
    res: o.res && shown(o.res),
    notes: o.notes.map(shown),
    steps: o.steps.map(shown),
    err: o.err && shownText(o.err),
  };
}
const sideState = (side) =>
  page.evaluate(
    (s) => ({ value: document.getElementById(s + "In").value, out: document.getElementById(s + "Out").innerHTML }),
    side,
  );

const NOT_RECOGNISED = "Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.";

test("the pane's markup: inputs, chips in order with their labels, output areas, the four-kinds table", async () => {
  const m = await page.evaluate(() => {
    const pane = document.getElementById("pane-convert");
    const [card, card2] = pane.querySelectorAll(":scope > .sec");
    const input = (id) => {
      const e = document.getElementById(id);
      return [
        e.type,
        e.getAttribute("autocomplete"),
        e.getAttribute("spellcheck"),
        e.getAttribute("aria-label"),
        e.hasAttribute("placeholder"),
      ];
    };
    const cols = [...card.querySelectorAll(":scope > .cv > *")];
    return {
      hidden: pane.hidden,
      cards: pane.querySelectorAll(":scope > .sec").length,
      h2: card.querySelector(":scope > h2").textContent,
      intro: card.querySelector(":scope > p.muted").innerHTML,
      cols: cols.map((c) =>
        [...c.children].map(
          (e) => e.tagName.toLowerCase() + (e.id ? "#" + e.id : "") + (e.className ? "." + e.className : ""),
        ),
      ),
      h3: cols.map((c) => c.querySelector("h3").textContent),
      inputs: [input("f2nIn"), input("n2fIn")],
      // The output areas are not live regions; each side's status line speaks for it.
      live: ["f2nOut", "n2fOut", "f2nCoach", "n2fCoach"].map((id) =>
        document.getElementById(id).getAttribute("aria-live"),
      ),
      status: ["f2nSay", "n2fSay"].map((id) => {
        const e = document.getElementById(id);
        const r = e.getBoundingClientRect();
        return [e.getAttribute("role"), e.textContent, r.width <= 1 && r.height <= 1];
      }),
      fChips: [...cols[0].querySelectorAll(".ex > button")].map((b) => [b.dataset.f, b.innerHTML]),
      nChips: [...cols[1].querySelectorAll(".ex > button")].map((b) => [b.dataset.n, b.innerHTML]),
      attrsInDoc: [document.querySelectorAll("[data-f]").length, document.querySelectorAll("[data-n]").length],
      h2b: card2.querySelector("h2").textContent,
      kinds: [...card2.querySelectorAll("table.kvt tr")].map((tr) =>
        [...tr.children].map((c) => c.tagName.toLowerCase() + ":" + c.innerHTML),
      ),
      kindsHeadFoot: [card2.querySelector("table").tHead?.rows.length, card2.querySelector("table").tFoot],
    };
  });
  assert.equal(m.hidden, false);
  assert.equal(m.cards, 2);
  assert.equal(m.h2, "Name ↔ formula converter");
  assert.equal(
    shownText(m.intro),
    "Type a formula or a name. The tool decides the compound type (ionic, covalent, acid, hydrate) and shows every step. Capital letters matter: Co is cobalt, CO is carbon monoxide. Write a hydrate with a dot, e.g. CuSO4.5H2O.",
  );
  assert.deepEqual(m.cols, [
    ["h3", "input#f2nIn", "div.ex", "div#f2nOut", "div#f2nCoach.coach", "div#f2nSay.vh", "div#f2nAbout"],
    ["h3", "input#n2fIn", "div.ex", "div#n2fOut", "div#n2fCoach.coach", "div#n2fSay.vh", "div#n2fAbout"],
  ]);
  assert.deepEqual(m.h3, ["Formula → name", "Name → formula"]);
  assert.deepEqual(m.inputs, [
    ["text", "off", "false", "Formula", false],
    ["text", "off", "false", "Name", false],
  ]);
  assert.deepEqual(m.live, [null, null, null, null]);
  assert.deepEqual(m.status, [
    ["status", "", true],
    ["status", "", true],
  ]);
  assert.deepEqual(
    m.fChips.map(([f, html]) => [f, shown(html)]),
    [
      ["NaCl", "NaCl"],
      ["FeCl3", "FeCl<sub>3</sub>"],
      ["Cu2O", "Cu<sub>2</sub>O"],
      ["Al2(SO4)3", "Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>"],
      ["(NH4)3PO4", "(NH<sub>4</sub>)<sub>3</sub>PO<sub>4</sub>"],
      ["N2O5", "N<sub>2</sub>O<sub>5</sub>"],
      ["CCl4", "CCl<sub>4</sub>"],
      ["H2SO4", "H<sub>2</sub>SO<sub>4</sub>"],
      ["HCl", "HCl"],
      ["HNO2", "HNO<sub>2</sub>"],
      ["CuSO4.5H2O", "CuSO<sub>4</sub>·5H<sub>2</sub>O"],
      ["Hg2Cl2", "Hg<sub>2</sub>Cl<sub>2</sub>"],
    ],
  );
  const names = [
    "iron(III) oxide",
    "calcium hydroxide",
    "ammonium sulfate",
    "sulfur hexafluoride",
    "phosphoric acid",
    "hydrobromic acid",
    "copper(II) sulfate pentahydrate",
    "lead(IV) oxide",
  ];
  assert.deepEqual(
    m.nChips.map(([n, html]) => [n, shown(html)]),
    names.map((n) => [n, n]),
  );
  assert.deepEqual(m.attrsInDoc, [12, 8], "only the chips carry data-f / data-n");
  assert.equal(m.h2b, "The four kinds of names at a glance");
  assert.deepEqual(m.kindsHeadFoot, [1, null], "the header row is the table head");
  assert.deepEqual(
    m.kinds.map((row) => row.map(shown)),
    [
      ["th:Kind", "th:How to recognise it", "th:How it is named", "th:Example"],
      [
        "td:<b>Ionic</b>",
        "td:Metal (or NH₄⁺) + nonmetal or polyatomic ion",
        "td:Cation name + anion name. Roman numeral only for metals with more than one charge. No prefixes.",
        "td:NaCl sodium chloride; FeCl₃ iron(III) chloride; (NH₄)₂SO₄ ammonium sulfate",
      ],
      [
        "td:<b>Covalent (molecular)</b>",
        "td:Two nonmetals",
        'td:Greek prefixes for the number of each atom; second element ends in -ide; no "mono-" on the first element',
        "td:CO₂ carbon dioxide; N₂O₅ dinitrogen pentoxide",
      ],
      [
        "td:<b>Acid</b>",
        "td:Formula begins with H (in water)",
        "td:-ide → hydro…ic acid; -ate → …ic acid; -ite → …ous acid",
        "td:HCl hydrochloric acid; H₂SO₄ sulfuric acid; HNO₂ nitrous acid",
      ],
      [
        "td:<b>Hydrate</b>",
        "td:Ionic formula · n H₂O",
        'td:Ionic name + Greek prefix + "hydrate"',
        "td:CuSO₄·5H₂O copper(II) sulfate pentahydrate",
      ],
    ],
  );
});

test("the pane opens with Fe2(SO4)3 and dinitrogen pentoxide worked out", async () => {
  assert.equal(await page.inputValue("#f2nIn"), "Fe2(SO4)3");
  assert.equal(await page.inputValue("#n2fIn"), "dinitrogen pentoxide");
  const f = await readOut("#f2nOut");
  assert.deepEqual(f.parts, ["div.res", "p", "ol.steps"]);
  assert.equal(f.res, "iron(III) sulfate");
  assert.equal(f.label, "Ionic compound");
  assert.deepEqual(f.steps, [
    "It starts with a metal, iron, so it is an ionic compound: name the cation, then the anion.",
    "Anion: SO<sub>4</sub><sup>2−</sup> = sulfate (3 of them, total charge −6).",
    "Cation charge must balance: 6 ÷ 2 → Fe<sup>3+</sup>; the metal has more than one possible charge, so add a Roman numeral: iron(III).",
  ]);
  const n = await readOut("#n2fOut");
  assert.deepEqual(n.parts, ["div.res", "p", "ol.steps"]);
  assert.equal(n.res, "N<sub>2</sub>O<sub>5</sub>");
  assert.equal(n.label, "Covalent (molecular) compound");
  assert.deepEqual(n.steps, [
    "Two nonmetals with Greek prefixes → covalent: 2 nitrogen and 5 oxygen.",
    "Write the prefixes as subscripts (do not reduce): N<sub>2</sub>O<sub>5</sub>.",
  ]);
});

// The answers are in the delivered markup; they must be what the page itself
// renders for the same two texts, in every voice (the spoken copies too).
test("the opening answers in the markup are the ones the page renders for the two examples", async () => {
  const p = await h.open();
  const areas = ["#f2nOut", "#f2nCoach", "#n2fOut", "#n2fCoach"];
  const markup = (sels) => p.evaluate((s) => s.map((x) => document.querySelector(x).innerHTML), sels);
  const delivered = await markup(areas);
  assert.ok(delivered[0].includes("iron(III) sulfate") && delivered[2].includes("N<sub>2</sub>O<sub>5</sub>"));
  for (const [field, text] of [
    ["#f2nIn", "Fe2(SO4)3"],
    ["#n2fIn", "dinitrogen pentoxide"],
  ]) {
    await p.fill(field, "");
    await p.fill(field, text);
  }
  assert.deepEqual(await markup(areas), delivered);
  await p.context().close();
});

test("typing Fe2(SO4)3 key by key answers at every key; deleting everything empties the output", async () => {
  await page.fill("#f2nIn", "");
  await page.focus("#f2nIn");
  const seen = [];
  for (const ch of "Fe2(SO4)3") {
    await page.keyboard.type(ch);
    const o = await readOut("#f2nOut");
    seen.push(o.err !== null ? o.err : "= " + o.res);
  }
  assert.deepEqual(seen, [
    "F is the element fluorine, not a compound.",
    "Fe is the element iron, not a compound.",
    "Fe2 is the element iron, not a compound.",
    ...Array(5).fill(NOT_RECOGNISED),
    "= iron(III) sulfate",
  ]);
  await page.keyboard.press("Backspace");
  assert.equal((await readOut("#f2nOut")).err, NOT_RECOGNISED);
  // An error shows one red paragraph and nothing else.
  assert.deepEqual((await readOut("#f2nOut")).parts, ["p.err"]);
  for (let i = 0; i < "Fe2(SO4)".length; i++) await page.keyboard.press("Backspace");
  assert.equal(await page.inputValue("#f2nIn"), "");
  assert.deepEqual(await page.$eval("#f2nOut", (o) => [o.childNodes.length, o.textContent]), [0, ""]);
  // Blanks only count as empty too, and the name side empties the same way.
  await page.keyboard.type("   ");
  assert.equal(await page.$eval("#f2nOut", (o) => o.childNodes.length), 0);
  await page.fill("#n2fIn", "");
  assert.equal(await page.$eval("#n2fOut", (o) => o.childNodes.length), 0);
});

test("each formula chip fills the input and shows its result; the name side stays as it was", async () => {
  await page.fill("#n2fIn", "lead(IV) oxide");
  const nameSide = await sideState("n2f");
  const ionic = "Ionic compound";
  const cases = [
    ["NaCl", "sodium chloride", ionic, 3, []],
    ["FeCl3", "iron(III) chloride", ionic, 3, []],
    ["Cu2O", "copper(I) oxide", ionic, 3, []],
    ["Al2(SO4)3", "aluminum sulfate", ionic, 3, []],
    ["(NH4)3PO4", "ammonium phosphate", ionic, 3, []],
    [
      "N2O5",
      "dinitrogen pentoxide",
      "Covalent (molecular) compound",
      3,
      ["Also correct (IUPAC 2005 form): dinitrogen pentaoxide"],
    ],
    ["CCl4", "carbon tetrachloride", "Covalent (molecular) compound", 3, []],
    ["H2SO4", "sulfuric acid", "Acid", 2, []],
    ["HCl", "hydrochloric acid", "Acid", 3, ["Pure (not in water): hydrogen chloride"]],
    ["HNO2", "nitrous acid", "Acid", 2, []],
    ["CuSO4.5H2O", "copper(II) sulfate pentahydrate", "Hydrate (ionic)", 4, []],
    ["Hg2Cl2", "mercury(I) chloride", ionic, 3, []],
  ];
  for (const [f, name, label, nSteps, notes] of cases) {
    await page.click(`[data-f="${f}"]`);
    assert.equal(await page.inputValue("#f2nIn"), f);
    const o = await readOut("#f2nOut");
    assert.deepEqual(
      [o.res, o.notes, o.label, o.steps.length, o.parts.slice(-2)],
      [name, notes, label, nSteps, ["p", "ol.steps"]],
      f,
    );
    if (f === "Hg2Cl2") {
      assert.equal(
        o.steps[2],
        "Cation charge must balance: 2 ÷ 1 Hg₂ unit → Hg<sub>2</sub><sup>2+</sup>; mercury(I): mercury(I).",
      );
    }
    assert.deepEqual(await sideState("n2f"), nameSide, `${f} left the name side alone`);
  }
});

test("each name chip fills the input and shows its formula; the formula side stays as it was", async () => {
  await page.fill("#f2nIn", "NaCl");
  const formulaSide = await sideState("f2n");
  const ionic = "Ionic compound";
  const cases = [
    ["iron(III) oxide", "Fe<sub>2</sub>O<sub>3</sub>", ionic],
    ["calcium hydroxide", "Ca(OH)<sub>2</sub>", ionic],
    ["ammonium sulfate", "(NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>", ionic],
    ["sulfur hexafluoride", "SF<sub>6</sub>", "Covalent (molecular) compound"],
    ["phosphoric acid", "H<sub>3</sub>PO<sub>4</sub>", "Acid"],
    ["hydrobromic acid", "HBr", "Acid"],
    ["copper(II) sulfate pentahydrate", "CuSO<sub>4</sub>·5H<sub>2</sub>O", "Hydrate (ionic)"],
    ["lead(IV) oxide", "PbO<sub>2</sub>", ionic],
  ];
  for (const [n, formula, label] of cases) {
    await page.click(`[data-n="${n}"]`);
    assert.equal(await page.inputValue("#n2fIn"), n);
    const o = await readOut("#n2fOut");
    assert.deepEqual([o.parts[0], o.res, o.notes, o.label], ["div.res", formula, [], label], n);
    assert.ok(o.steps.length >= 1, n);
    assert.deepEqual(await sideState("f2n"), formulaSide, `${n} left the formula side alone`);
  }
});

test("formula-side messages render their markup; an ion gets only the charge message", async () => {
  await page.fill("#f2nIn", "Na+");
  const ion = await readOut("#f2nOut");
  assert.deepEqual(ion.parts, ["p.err"]);
  assert.equal(
    ion.err,
    "This looks like an ion (it has a charge). Enter a neutral compound, or see the Brimvale table for ion names.",
  );
  await page.fill("#f2nIn", "NaCl2");
  assert.equal(
    shown(await page.$eval("#f2nOut p.err", (p) => p.innerHTML)),
    "The charges do not balance with the common ions in this tool. Sodium always forms Na<sup>+</sup>; check the subscripts (e.g. NaCl, not NaCl₂).",
  );
});

test("typed markup is never inserted as markup on either side", async () => {
  await page.evaluate(() => {
    window.__ran = 0;
  });
  const attack = "<img src=x onerror=window.__ran=1>";
  // The name side repeats typed text in one message: it must stay text.
  await page.fill("#n2fIn", "sodium(I) " + attack + " &amp;");
  const n = await readOut("#n2fOut");
  assert.deepEqual(n.parts, ["p.err"]);
  assert.ok(n.err.includes(attack + " &amp;"), n.err);
  await page.fill("#n2fIn", "");
  await page.focus("#n2fIn");
  await page.keyboard.type("<b>iron</b> & " + attack);
  for (const f of [attack, "<b>NaCl</b>", "NaCl" + attack, "<script>window.__ran=2</script>"]) {
    await page.fill("#f2nIn", f);
    assert.deepEqual((await readOut("#f2nOut")).parts, ["p.err"], f);
  }
  // Give a would-be image load a moment to fail and fire its handler.
  await page.waitForTimeout(200);
  const r = await page.evaluate(() => ({
    ran: window.__ran,
    injected: document.querySelectorAll(
      "#f2nOut img, #f2nOut b, #f2nOut script, #n2fOut img, #n2fOut b, #n2fOut script",
    ).length,
  }));
  assert.deepEqual(r, { ran: 0, injected: 0 });
});

// Every value an input passes through while each word is typed key by key
// and then deleted key by key.
function keyByKey(words) {
  const values = [];
  for (const w of words) {
    for (let i = 1; i <= w.length; i++) values.push(w.slice(0, i));
    for (let i = w.length - 1; i >= 0; i--) values.push(w.slice(0, i));
  }
  return values;
}

// Sets each value as an outside script would, reading each side's areas as
// soon as the input event returns. With `fresh`, the areas are emptied before
// each value, so that every answer is rendered from scratch.
function typeAll(p, values, fresh) {
  return p.evaluate(
    ({ values, fresh }) => {
      const rows = [];
      for (const id of ["f2n", "n2f"]) {
        const input = document.getElementById(id + "In");
        const areas = [document.getElementById(id + "Out"), document.getElementById(id + "Coach")];
        const seen = new MutationObserver(() => {});
        for (const a of areas)
          seen.observe(a, { subtree: true, childList: true, characterData: true, attributes: true });
        for (const v of values[id]) {
          if (fresh) for (const a of areas) a.replaceChildren();
          seen.takeRecords();
          input.value = v;
          input.dispatchEvent(new Event("input"));
          rows.push({ id, v, html: areas.map((a) => a.innerHTML), changes: seen.takeRecords().length });
        }
        seen.disconnect();
      }
      return rows;
    },
    { values, fresh },
  );
}

test("typed key by key, each side updates in place to exactly what a render from scratch gives, and a key that keeps the answer changes nothing", async () => {
  const values = {
    f2n: keyByKey(["Fe2(SO4)3  ", "HCl", "N2O5", "CuSO4.5H2O", "Hg2Cl2", "Na+", "NaCl2", "FeCl3"]),
    n2f: keyByKey([
      "dinitrogen pentoxide",
      "iron(III) oxide",
      "sodium(I) <b>x</b> &amp;",
      "copper(II) sulfate pentahydrate",
    ]),
  };
  const ref = await h.open("");
  const want = await typeAll(ref, values, true);
  await ref.context().close();
  const got = await typeAll(page, values, false);
  assert.equal(got.length, want.length);
  let unchanged = 0;
  for (let i = 0; i < got.length; i++) {
    assert.deepEqual(got[i].html, want[i].html, `${got[i].id} ${JSON.stringify(got[i].v)}`);
    if (i > 0 && got[i].id === got[i - 1].id && want[i].html.join() === want[i - 1].html.join()) {
      unchanged++;
      assert.equal(
        got[i].changes,
        0,
        `${got[i].id} ${JSON.stringify(got[i].v)} keeps the answer but changed the document`,
      );
    }
  }
  assert.ok(unchanged > 50, `${unchanged} keys that keep the answer`);

  // A new answer of the same shape keeps the elements and rewrites only what differs.
  const kept = await page.evaluate(() => {
    const input = document.getElementById("f2nIn");
    const out = document.getElementById("f2nOut");
    input.value = "FeCl3";
    input.dispatchEvent(new Event("input"));
    const frame = () => out.querySelectorAll(":scope > *, .pill2, li");
    const before = [...frame()];
    const stepNodes = [...out.querySelectorAll("li")].map((li) => li.firstChild);
    input.value = "FeCl2";
    input.dispatchEvent(new Event("input"));
    return {
      sameElements: before.length === frame().length && before.every((e, i) => frame()[i] === e),
      res: out.querySelector(".res").innerHTML,
      firstStepKept: out.querySelector("li").firstChild === stepNodes[0],
    };
  });
  assert.deepEqual(
    { ...kept, res: shown(kept.res) },
    { sameElements: true, res: "iron(II) chloride", firstStepKept: true },
  );
});

// A page whose clock moves only when the test says so.
async function pausedClock(p, url) {
  await p.clock.install();
  await p.goto(url);
  await p.clock.pauseAt(Date.now() + 60000);
}

// Records every text the status line of one side is given.
function listen(p, id) {
  return p.evaluate((id) => {
    const say = document.getElementById(id);
    window.__said = window.__said || {};
    const said = (window.__said[id] = []);
    new MutationObserver(() => said.push(say.textContent)).observe(say, {
      childList: true,
      characterData: true,
      subtree: true,
    });
  }, id);
}
const said = (p, id) => p.evaluate((id) => window.__said[id], id);

// Types into a field the way a student does: each [text, ms] is typed key by
// key, each key followed by ms of the page's clock ([text, within, after]: the
// last key of the text followed by `after` instead).
async function typeRun(p, id, run) {
  await p.fill("#" + id, "");
  await p.focus("#" + id);
  await p.clock.runFor(5000);
  for (const [text, within, after = within] of run) {
    for (let i = 0; i < text.length; i++) {
      await p.keyboard.type(text[i]);
      await p.clock.runFor(i === text.length - 1 ? after : within);
    }
  }
}

test("the status lines: an answer after 1.2 s without input, a message after 3 s or on Enter, nothing heard before", async () => {
  const p = await h.open();
  await pausedClock(p, p.url());
  await listen(p, "f2nSay");
  await listen(p, "n2fSay");
  // What a side said from the from-th text on, leaving out the emptied lines.
  const newly = async (id, from) => (await said(p, id)).slice(from).filter((t) => t !== "");

  // One key per 0.9 s: no pause is long enough until the last key; the
  // elements and the message met on the way are never said.
  await typeRun(p, "f2nIn", [["Fe2O3", 900, 0]]);
  assert.deepEqual(await newly("f2nSay", 0), []);
  await p.clock.runFor(1199);
  assert.deepEqual(await newly("f2nSay", 0), []);
  await p.clock.runFor(1);
  assert.deepEqual(await newly("f2nSay", 0), ["iron Roman 3 oxide. Ionic compound."]);
  // The output itself was there at every key, before any pause.
  assert.equal(shownText(await p.$eval("#f2nOut .res", (e) => e.innerHTML)), "iron(III) oxide");
  // Nothing after a right answer, and a key that keeps it says nothing.
  await p.keyboard.type(" ");
  await p.clock.runFor(10000);
  assert.equal((await newly("f2nSay", 0)).length, 1);

  // Word by word, 2 s after each word, the keys of a word quickly or slowly:
  // the name not recognised after "copper(II) " is never said, the two answers are.
  for (const within of [150, 800]) {
    const from = (await said(p, "n2fSay")).length;
    await typeRun(p, "n2fIn", [
      ["copper(II) ", within, 2000],
      ["sulfate ", within, 2000],
      ["pentahydrate", within, 2000],
    ]);
    await p.clock.runFor(10000);
    assert.deepEqual(await newly("n2fSay", from), [
      "cap C u cap S cap O sub 4. Ionic compound.",
      "cap C u cap S cap O sub 4, dot 5 cap H sub 2, cap O. Hydrate (ionic).",
    ]);
  }

  // A finished wrong name: told after 3 s without input, not before.
  const from = (await said(p, "n2fSay")).length;
  await typeRun(p, "n2fIn", [["coper sulfate", 100, 2999]]);
  assert.deepEqual(await newly("n2fSay", from), []);
  await p.clock.runFor(1);
  assert.deepEqual(await newly("n2fSay", from), [
    'Name not recognised. Check spelling and Roman numerals, e.g. "iron Roman 3 sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  ]);

  // Enter tells at once, the message and the coach's hint, each formula by its spoken form.
  await typeRun(p, "f2nIn", [["Fe2(SO4)", 100, 0]]);
  await p.keyboard.press("Enter");
  assert.deepEqual(await newly("f2nSay", 1), [
    "Not recognised. Check capital letters (cap C o = cobalt, cap C cap O = carbon monoxide) and subscripts. The charges do not balance: iron forms more than one ion, and the counts follow from the charge meant, e.g. cap F e cap S cap O sub 4 or cap F e sub 2, open bracket cap S cap O sub 4 close bracket sub 3.",
  ]);
  await p.clock.runFor(5000);
  assert.equal((await newly("f2nSay", 0)).length, 2, "no second telling after the pause");

  // A chip click is said after the same pause; emptying the input empties the line.
  const told = (await said(p, "f2nSay")).length;
  await p.click('[data-f="HCl"]');
  await p.clock.runFor(1200);
  await p.fill("#f2nIn", "");
  await p.clock.runFor(1200);
  assert.deepEqual((await said(p, "f2nSay")).slice(told), ["hydrochloric acid. Acid.", ""]);
  await p.context().close();
});

test("each field is described by its current answer, in its spoken form; an answer heard there is not said again", async () => {
  const p = await h.open();
  await pausedClock(p, p.url());
  await listen(p, "f2nSay");
  const about = (id) =>
    p.$eval("#" + id, (i) => {
      const d = document.getElementById(i.getAttribute("aria-describedby"));
      return [d.hidden, d.textContent];
    });
  // The opening examples, once the page has been idle.
  await p.clock.runFor(100);
  assert.deepEqual(await about("f2nIn"), [true, "iron Roman 3 sulfate. Ionic compound."]);
  assert.deepEqual(await about("n2fIn"), [true, "cap N sub 2, cap O sub 5. Covalent (molecular) compound."]);

  // Kept current through typing, messages included.
  await typeRun(p, "f2nIn", [["Mg3N", 100, 1200]]);
  assert.match(
    (await about("f2nIn"))[1],
    /^The charges do not balance with the common ions in this tool\. Magnesium always forms cap M g charge 2 plus;/,
  );
  await p.keyboard.type("2");
  await p.clock.runFor(1200);
  assert.deepEqual(await about("f2nIn"), [true, "magnesium nitride. Ionic compound."]);

  // A chip changes the answer away from the field; returning to the field
  // within the pause reads the new answer there, and the line does not repeat it.
  const before = (await said(p, "f2nSay")).length;
  await p.click('[data-f="NaCl"]');
  await p.focus("#f2nIn");
  assert.deepEqual(await about("f2nIn"), [true, "sodium chloride. Ionic compound."]);
  await p.clock.runFor(5000);
  assert.deepEqual((await said(p, "f2nSay")).slice(before), [""]);
  await p.context().close();
});

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const swapCoach = {
  name: "coach-fixture",
  setup(b) {
    b.onResolve({ filter: /\/coach\/index\.js$/ }, () => ({ path: join(ROOT, "tests/page/fixtures/coach.js") }));
  },
};

test("the coach's block: hint and suggestion after the output area; the suggestion fills its input, converts it and takes the focus", async () => {
  const dir = mkdtempSync(join(tmpdir(), "tallowmere-coach-"));
  const file = join(dir, "coach.html");
  writeFileSync(file, await assemble({ plugins: [swapCoach] }));
  const ctx = await h.browser.newContext({ viewport: { width: 1280, height: 900 } });
  const p = await ctx.newPage();
  const errors = [];
  p.on("pageerror", (e) => errors.push(String(e)));
  await pausedClock(p, pathToFileURL(file).href);
  await listen(p, "f2nSay");
  const block = async (id) => {
    const b = await p.$eval(id, (b) => ({
      parts: [...b.children].map((c) => c.tagName.toLowerCase() + (c.className ? "." + c.className : "")),
      html: [...b.children].map((c) => c.innerHTML),
      height: b.offsetHeight,
      button:
        b.querySelector("button") &&
        [b.querySelector("button").type, ...b.querySelector("button").getAttributeNames()].join(" "),
    }));
    return { ...b, text: b.html.map(shownText) };
  };

  // At start the coach has nothing to say about the examples: both blocks are empty and take no space.
  assert.deepEqual(await block("#f2nCoach"), { parts: [], html: [], text: [], height: 0, button: null });
  assert.deepEqual((await block("#n2fCoach")).height, 0);

  // Typed key by key: the block follows the input at every key; the output area keeps its own content.
  await p.fill("#f2nIn", "");
  await p.focus("#f2nIn");
  await p.keyboard.type("NaCL");
  const err = await p.evaluate(() => TQ._t.formulaToName("NaCL").err);
  assert.deepEqual(
    await p
      .$eval("#f2nOut", (o) => [o.children.length, o.querySelector("p.err").innerHTML])
      .then(([n, e]) => [n, shown(e)]),
    [1, err],
  );
  const got = await block("#f2nCoach");
  assert.deepEqual(got.parts, ["p.hint", "button.sug"]);
  assert.deepEqual(got.text, ["The second letter of a symbol is lower case: Cl, not CL.", "Did you mean NaCl?"]);
  assert.ok(got.height > 0);
  assert.equal(got.button, "button class type", "a plain button, without data-f or data-n");
  await p.clock.runFor(3000);
  // The message as spoken: its text with each formula by its spoken form.
  const spokenErr = markupPieces(err)
    .map((x) => (x.say !== null ? x.say : x.text.replace(/<[^>]*>/g, "")))
    .join("");
  assert.match(spokenErr, /; cap N eigh cap C l is sodium chloride\.$/);
  assert.deepEqual(await said(p, "f2nSay"), [
    `${spokenErr} The second letter of a symbol is lower case: cap C l, not cap C cap L. Did you mean cap N eigh cap C l?`,
  ]);

  // Same side: fills the formula input, converts, empties the block, focus back in the input.
  await p.click("#f2nCoach button");
  assert.deepEqual(
    await p
      .evaluate(() => [
        document.getElementById("f2nIn").value,
        document.querySelector("#f2nOut .res").innerHTML,
        document.getElementById("f2nCoach").childNodes.length,
        document.activeElement.id,
      ])
      .then((a) => a.map(shown)),
    ["NaCl", "sodium chloride", 0, "f2nIn"],
  );

  // A name typed into the formula box: the suggestion goes to the name side.
  await p.fill("#f2nIn", "sodium chloride");
  assert.deepEqual((await block("#f2nCoach")).text[1], "Did you mean sodium chloride?");
  await p.focus("#f2nCoach button");
  await p.keyboard.press("Enter");
  assert.deepEqual(
    await p
      .evaluate(() => [
        document.getElementById("f2nIn").value,
        document.getElementById("n2fIn").value,
        document.querySelector("#n2fOut .res").innerHTML,
        document.activeElement.id,
      ])
      .then((a) => a.map(shown)),
    ["sodium chloride", "sodium chloride", "NaCl", "n2fIn"],
  );

  // The name side: a suggestion for itself, and one for the formula side.
  await p.fill("#n2fIn", "iron 3 oxide");
  await p.click("#n2fCoach button");
  assert.deepEqual(
    await p
      .evaluate(() => [
        document.getElementById("n2fIn").value,
        document.querySelector("#n2fOut .res").innerHTML,
        document.activeElement.id,
      ])
      .then((a) => a.map(shown)),
    ["iron(III) oxide", "Fe<sub>2</sub>O<sub>3</sub>", "n2fIn"],
  );
  await p.fill("#n2fIn", "NaCl");
  await p.click("#n2fCoach button");
  assert.deepEqual(
    await p
      .evaluate(() => [
        document.getElementById("f2nIn").value,
        document.querySelector("#f2nOut .res").innerHTML,
        document.activeElement.id,
      ])
      .then((a) => a.map(shown)),
    ["NaCl", "sodium chloride", "f2nIn"],
  );

  // A hint alone; and hints and suggestions are text, never markup.
  await p.fill("#f2nIn", "H2O");
  assert.deepEqual((await block("#f2nCoach")).parts, ["p.hint"]);
  await p.fill("#f2nIn", "<i>x");
  await p.clock.runFor(200);
  assert.deepEqual(await block("#f2nCoach").then((b) => b.text), [
    "Typed <b>markup</b> & <img src=x onerror=window.__ran=3> stays text.",
    "Did you mean <b>NaCl</b>?",
  ]);
  // The only elements are the block's own and the two spans of a text that shows a formula.
  assert.deepEqual(
    await p.evaluate(() => [
      window.__ran,
      [...document.querySelectorAll("#f2nCoach *")].map(
        (e) => e.tagName.toLowerCase() + (e.className ? "." + e.className : ""),
      ),
      document.querySelector("#f2nCoach button .vh").textContent,
    ]),
    [undefined, ["p.hint", "button.sug", "span", "span.vh"], "Did you mean <b>cap N eigh cap C l</b>?"],
  );

  await ctx.close();
  rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, []);
});
