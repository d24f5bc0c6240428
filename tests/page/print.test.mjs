// The page on paper: every tab printed alone from headless Chromium's PDF on
// A4 and US Letter (read back with poppler's pdftotext), black on white, with
// table headings repeated and no table row, step or worksheet question split
// between pages; and the quiz's worksheet with its answer key.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openBrowser, shownText } from "./harness.mjs";

const TABS = ["convert", "ionic", "covalent", "acids", "hydrates", "flow", "mistakes", "quiz"];
const FORMATS = ["A4", "Letter"];

let h;
let dir;
let pdfs = 0;
before(async () => {
  h = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), "tallowmere-print-"));
});
after(async () => {
  rmSync(dir, { recursive: true, force: true });
  await h?.close();
});

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", "#39": "'" };
const decode = (s) => s.replace(/&(amp|lt|gt|quot|apos|#39);/g, (_, e) => ENTITIES[e]);

// Prints the page as the browser does for paper and returns the pages, each as its list of words.
async function printed(p, format) {
  const file = join(dir, `page-${++pdfs}.pdf`);
  await p.pdf({ path: file, format });
  const xml = execFileSync("pdftotext", ["-bbox", file, "-"], { encoding: "utf8" });
  return xml
    .split("<page ")
    .slice(1)
    .map((page) => [...page.matchAll(/<word [^>]*>([^<]*)<\/word>/g)].map((m) => decode(m[1])));
}

const words = (text) => text.split(/\s+/).filter(Boolean);
// Text without white space: the PDF splits words at subscripts and superscripts.
const squash = (text) => text.replace(/\s+/g, "");
const printedText = (pages) => squash(pages.flat().join(""));

// Index of the first run of `seq` in `list`, or -1.
function indexOfRun(list, seq) {
  for (let i = 0; i + seq.length <= list.length; i++) if (seq.every((w, k) => list[i + k] === w)) return i;
  return -1;
}

// Puts a start and an end word ("QS<n>", "QE<n>") inside every block that must
// not be split across pages, and returns, per pane, its blocks' numbers and
// its tables' heading words with the numbers of their rows.
async function markBlocks(p) {
  // The ion table is built when the page is idle after loading.
  await p.waitForFunction(() => document.getElementById("ionCatTbl").rows.length > 0);
  return p.evaluate(() => {
    let n = 0;
    const mark = (first, last) => {
      n++;
      first.prepend(`QS${n} `);
      last.append(` QE${n}`);
      return n;
    };
    const panes = {};
    for (const pane of document.querySelectorAll("section.pane")) {
      const tables = [...pane.querySelectorAll("table")].map((t) => ({
        head: [...t.tHead.rows[0].cells].map((c) => c.textContent).join(" "),
        rows: [...t.tBodies].flatMap((b) => [...b.rows]).map((r) => mark(r.cells[0], r.cells[r.cells.length - 1])),
      }));
      const steps = [...pane.querySelectorAll(".steps li")].map((li) => mark(li, li));
      panes[pane.id.slice(5)] = { tables, blocks: tables.flatMap((t) => t.rows).concat(steps) };
    }
    return panes;
  });
}

// The page (1-based) of every marked block: fails when a block starts and ends on different pages.
function pagesOfBlocks(pages, blocks, label) {
  const where = (w) => pages.flatMap((ws, i) => ws.filter((x) => x === w).map(() => i + 1));
  const out = {};
  for (const n of blocks) {
    const s = where(`QS${n}`);
    const e = where(`QE${n}`);
    assert.equal(s.length, 1, `${label}: block ${n} printed once`);
    assert.deepEqual(e, s, `${label}: block ${n} kept on one page`);
    out[n] = s[0];
  }
  return out;
}

test("every tab prints its content alone on A4 and Letter, headings repeated, no row or step split", async () => {
  for (const format of FORMATS) {
    const p = await h.open("", { width: 1280 });
    const marked = await markBlocks(p);
    for (const tab of TABS) {
      await p.click(`.tab[data-tab="${tab}"]`);
      const heading = await p.$eval(`#pane-${tab} h2`, (e) => e.textContent);
      const pages = await printed(p, format);
      const label = `${tab} on ${format}`;
      const all = pages.flat();
      // The pane's heading first; nothing of the header, tab bar, menu or footer.
      assert.deepEqual(all.slice(0, words(heading).length), words(heading), label);
      for (const gone of ["Download", "Ortavell", "Quorvantelis", "Flowchart Mistakes Quiz", "Names follow current"]) {
        assert.equal(indexOfRun(all, words(gone)), -1, `${label}: ${gone}`);
      }
      assert.ok(
        pages.every((ws) => ws.length > 0),
        `${label}: no empty page`,
      );
      const pageOf = pagesOfBlocks(pages, marked[tab].blocks, label);
      // Each table's heading row is printed above its rows on every page it reaches.
      for (const t of marked[tab].tables) {
        for (const page of new Set(t.rows.map((n) => pageOf[n]))) {
          const ws = pages[page - 1];
          const above = ws.slice(0, ws.indexOf(`QS${t.rows.find((n) => pageOf[n] === page)}`));
          const missing = words(t.head).filter((w) => !above.includes(w));
          assert.deepEqual(missing, [], `${label}: heading on page ${page}`);
        }
      }
      // Nothing of the other panes.
      const others = TABS.filter((k) => k !== tab).flatMap((k) => marked[k].blocks);
      assert.ok(
        others.every((n) => !all.includes(`QS${n}`)),
        `${label}: other panes`,
      );
    }
    await p.context().close();
  }
});

test("long tables really do run over pages, so the checks above see repeated headings", async () => {
  const p = await h.open("#acids");
  const marked = await markBlocks(p);
  const pages = await printed(p, "A4");
  const pageOf = pagesOfBlocks(pages, marked.acids.tables[0].rows, "acids");
  assert.ok(new Set(Object.values(pageOf)).size >= 2);
  await p.context().close();
});

// Colours of every printed element of the shown pane under print media, and the chrome that print hides.
function printStyle(p) {
  return p.evaluate(() => {
    const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
    const pane = document.querySelector("section.pane:not([hidden])");
    const bad = [];
    for (const e of [pane, ...pane.querySelectorAll("*")]) {
      const s = getComputedStyle(e);
      if (e.getClientRects().length === 0) continue; // not printed
      const [r, g, b] = rgb(s.color);
      const bg = rgb(s.backgroundColor);
      const bgOk = bg.length === 4 ? bg[3] === 0 : bg.every((v) => v === 255);
      if (Math.max(r, g, b) > 0x33 || !bgOk) bad.push(`${e.tagName}.${e.className} ${s.color} on ${s.backgroundColor}`);
      if (e.matches("button") && s.borderTopStyle !== "none") bad.push(`${e.tagName}.${e.className} has a border`);
    }
    const shown = (sel) => [...document.querySelectorAll(sel)].filter((e) => e.getClientRects().length > 0).length;
    return {
      bad,
      body: [getComputedStyle(document.body).color, getComputedStyle(document.body).backgroundColor],
      chrome: ["header.top", "nav.tabs", "#dlBtn", "footer", ".ex", "#quizNew", "#quizPrint", ".qfb button"].map(shown),
    };
  });
}

test("print is black on white, without the header, tab bar, footer, example chips or quiz buttons", async () => {
  const p = await h.open("");
  for (const tab of TABS) {
    await p.click(`.tab[data-tab="${tab}"]`);
    if (tab === "quiz") await p.locator("#quizBody .qo").nth(1).click();
    await p.emulateMedia({ media: "print" });
    const s = await printStyle(p);
    assert.deepEqual(s.bad, [], tab);
    assert.deepEqual(s.body, ["rgb(0, 0, 0)", "rgb(255, 255, 255)"], tab);
    assert.deepEqual(s.chrome, [0, 0, 0, 0, 0, 0, 0, 0], tab);
    await p.emulateMedia({ media: "screen" });
  }
  await p.context().close();
});

test("the converter prints both inputs with their results and steps as worked examples", async () => {
  const p = await h.open("");
  const all = (await printed(p, "A4")).flat();
  const f2n = indexOfRun(all, ["Formula", "→", "name", "Fe2(SO4)3", "iron(III)", "sulfate", "Ionic", "compound", "1."]);
  const n2f = indexOfRun(all, ["Name", "→", "formula", "dinitrogen", "pentoxide", "N", "2", "O", "5"]);
  assert.ok(f2n >= 0 && n2f > f2n, all.slice(0, 80).join(" "));
  assert.equal(indexOfRun(all, ["calcium", "hydroxide"]), -1, "no example chips");
  await p.context().close();
});

test("the quiz tab prints the question on screen as a plain list, with the feedback once answered", async () => {
  const p = await h.open("#quiz");
  const screen = await p
    .evaluate(() => ({
      q: document.querySelector("#quizBody .qq").innerHTML,
      o: [...document.querySelectorAll("#quizBody .qo")].map((b) => b.innerHTML),
    }))
    .then(({ q, o }) => ({ q: shownText(q), o: o.map(shownText) }));
  const listed = (text) => text.includes(squash(screen.q + screen.o.map((o, i) => `${"abcd"[i]}) ${o}`).join("")));

  let text = printedText(await printed(p, "Letter"));
  assert.ok(listed(text), text);
  assert.ok(!text.includes("Correct.") && !text.includes("Notquite.") && !text.includes("Next"));

  await p.locator("#quizBody .qo").first().click();
  const fb = shownText(await p.innerHTML("#quizBody .qfb p"));
  text = printedText(await printed(p, "Letter"));
  assert.ok(text.includes(squash(fb)), fb);
  assert.ok(!text.includes("Next"));
  await p.context().close();
});

test("Print worksheet prints the quiz on screen with room to answer, then the answer key on a page of its own", async () => {
  for (const format of FORMATS) {
    const p = await h.open("#quiz");
    await p.locator("#quizBody .qo").first().click(); // the quiz is under way
    await p.evaluate(() => {
      window.__printed = 0;
      window.print = () => window.__printed++;
    });
    await p.hover("#quizPrint");
    const before = { shot: await p.screenshot(), body: await p.innerHTML("#quizBody") };
    await p.click("#quizPrint");
    assert.equal(await p.evaluate(() => window.__printed), 1);
    assert.equal(await p.innerHTML("#quizBody"), before.body, "the quiz is not touched");
    assert.ok((await p.screenshot()).equals(before.shot), "on screen nothing changes");

    const sheet = await p.evaluate(() => {
      let n = 0;
      for (const q of document.querySelectorAll(".wsq")) {
        n++;
        q.prepend(`QS${n} `);
        q.append(` QE${n}`);
      }
      return n;
    });
    assert.equal(sheet, 20, "ten questions and ten answers");
    const pages = await printed(p, format);
    const pageOf = pagesOfBlocks(
      pages,
      Array.from({ length: 20 }, (_, i) => i + 1),
      format,
    );
    const keyPage = pages.findIndex((ws) => ws[0] === "Answer" && ws[1] === "key") + 1;
    assert.ok(keyPage > 1, "the key starts a page");
    for (let n = 1; n <= 10; n++) assert.ok(pageOf[n] < keyPage && pageOf[n + 10] >= keyPage, `question ${n}`);
    const all = pages.flat();
    assert.deepEqual(all.slice(0, 4), ["Self-check", "quiz:", "worksheet", "Name:"]);
    assert.equal(all.filter((w) => w === "Answer:").length, 10, "a line to answer each question");
    assert.ok(!all.includes("Score") && !all.includes("Ortavell"), "the worksheet alone");

    // Played through on screen, the quiz is the one on the sheet, and the key names its right answers.
    const played = [];
    for (let i = 0; i < 10; i++) {
      if (i > 0) await p.locator("#quizBody .qo").first().click();
      const seen = await p.evaluate(() => ({
        q: document.querySelector("#quizBody .qq").innerHTML,
        o: [...document.querySelectorAll("#quizBody .qo")].map((b) => b.innerHTML),
        a: document.querySelector("#quizBody .qo.ok").innerHTML,
        why: document.querySelector("#quizBody .qfb p").innerHTML,
      }));
      played.push({
        q: shownText(seen.q),
        o: seen.o.map(shownText),
        a: shownText(seen.a),
        why: shownText(seen.why).replace(/^(Correct\.|Not quite\.) /, ""),
      });
      await p.click("#quizBody .qfb button");
    }
    const text = printedText(pages);
    for (const [i, q] of played.entries()) {
      const question = squash(
        `QS${i + 1} ${q.q} ${q.o.map((o, k) => `${"abcd"[k]}. ${o}`).join(" ")} Answer: QE${i + 1}`,
      );
      assert.ok(text.includes(question), `question ${i + 1}: ${question}`);
      const key = squash(`QS${i + 11} ${"abcd"[q.o.indexOf(q.a)]}) ${q.a} ${q.why} QE${i + 11}`);
      assert.ok(text.includes(key), `answer ${i + 1}: ${key}`);
    }
    // After printing, the tab prints as the quiz on screen again.
    await p.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    const after = (await printed(p, format)).flat();
    assert.deepEqual(after.slice(0, 2), ["Self-check", "quiz"]);
    assert.ok(after.includes("Score:") && !after.includes("worksheet"));
    await p.context().close();
  }
});
