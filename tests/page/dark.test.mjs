// The dark scheme: with the system asking for dark colours, every state of
// every tab passes axe-core's contrast rules, the quiz marking is told in
// words as well as colours, control borders and focus rings stand out from
// their background, and paper still prints black on white.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { openBrowser, seedRandom } from "./harness.mjs";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const TABS = ["convert", "ionic", "covalent", "acids", "hydrates", "flow", "mistakes", "quiz"];

let h;
before(async () => {
  h = await openBrowser();
});
after(async () => {
  await h?.close();
});

async function openDark(fragment = "", width = 1280) {
  const p = await h.open(fragment, { width });
  await p.emulateMedia({ colorScheme: "dark" });
  // Evaluated, not added as a script element: the page's policy blocks foreign script elements.
  await p.evaluate(AXE);
  return p;
}

// Contrast failures in the document as it is now, one line each.
async function contrast(p, label) {
  const result = await p.evaluate(() =>
    window.axe.run(document, { runOnly: ["color-contrast", "link-in-text-block"], resultTypes: ["violations"] }),
  );
  return result.violations.flatMap((v) =>
    v.nodes.map((n) => `${label}: ${v.id} ${n.target.join(" ")} ${n.any.map((a) => a.message).join("; ")}`),
  );
}

// WCAG relative luminance contrast of two computed colours (opaque ones).
function ratio(a, b) {
  const lum = (c) => {
    const [r, g, bl] = c
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map((v) => {
        const s = v / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [lum(a), lum(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

test("the page follows the system's dark scheme, controls included", async () => {
  const p = await openDark();
  const s = await p.evaluate(() => {
    const cs = (sel) => getComputedStyle(document.querySelector(sel));
    return {
      body: [cs("body").color, cs("body").backgroundColor],
      card: cs(".sec").backgroundColor,
      scheme: cs(":root").colorScheme,
      input: [cs("#f2nIn").color, cs("#f2nIn").backgroundColor],
    };
  });
  assert.ok(ratio(s.body[1], "rgb(0, 0, 0)") < 1.5, `dark page background, got ${s.body[1]}`);
  assert.ok(ratio(s.card, "rgb(0, 0, 0)") < 1.7, `dark cards, got ${s.card}`);
  assert.ok(ratio(s.body[0], s.body[1]) >= 7, "body text");
  assert.equal(s.scheme, "dark");
  assert.ok(ratio(s.input[0], s.input[1]) >= 7, "typed text");
  await p.emulateMedia({ colorScheme: "light" });
  assert.equal(await p.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(247, 248, 251)");
  await p.context().close();
});

test("every state of every tab passes the contrast rules in the dark scheme", async () => {
  const failures = [];
  for (const width of [1280, 375]) {
    const p = await openDark("", width);
    const check = async (label) => failures.push(...(await contrast(p, `${label} @${width}`)));
    for (const tab of TABS) {
      await p.click(`.tab[data-tab="${tab}"]`);
      await check(tab);
    }
    // Tabs under the pointer, the Download menu open and its item under the pointer.
    await p.hover('.tab[data-tab="ionic"]');
    await check("tab hover");
    await p.click("#dlBtn");
    await p.hover("#dlOffline");
    await check("download menu");
    await p.click("#dlBtn");

    // Converter: worked examples, errors on both sides, empty inputs, a chip under the pointer.
    await p.click('.tab[data-tab="convert"]');
    await p.fill("#f2nIn", "Xx2");
    await p.fill("#n2fIn", "blue stuff");
    await check("converter errors");
    await p.fill("#f2nIn", "CaOH2");
    await p.fill("#n2fIn", "iron III oxide");
    await p.hover("#f2nCoach button");
    await check("converter coach hints and suggestions");
    await p.fill("#f2nIn", "CuSO4.5H2O");
    await p.fill("#n2fIn", "");
    await p.hover('[data-f="NaCl"]');
    await check("converter hydrate, empty name");

    // Quiz: a question, a right answer, a wrong answer, the score. The quiz is
    // drawn from a seeded random source, so that answering by position is sure
    // to hit both a right and a wrong answer.
    await seedRandom(p, 20261216);
    await p.click('.tab[data-tab="quiz"]');
    // The tab was opened above, with the page's own random source: a new quiz is the seeded one.
    await p.click("#quizNew");
    await p.hover("#quizBody .qo");
    await check("quiz question");
    // Answer by position until both a right and a wrong answer have been marked and checked.
    const marked = new Set();
    for (let i = 0; i < 10; i++) {
      await p
        .locator("#quizBody .qo")
        .nth(i % 3)
        .click();
      const mark = await p.evaluate(() => (document.querySelector("#quizBody .qo.bad") ? "wrong" : "right"));
      if (!marked.has(mark)) await check(`quiz answered ${mark}`);
      // The marking is also told in words, not by colour alone.
      const words = await p.evaluate(() =>
        ["ok", "bad"].map((m) => {
          const b = document.querySelector(`#quizBody .qo.${m}`);
          return b && getComputedStyle(b, "::after").content;
        }),
      );
      assert.deepEqual(words, ['"✓ Right answer"', mark === "wrong" ? '"✗ Your answer"' : null]);
      marked.add(mark);
      await p.click("#quizBody .qfb button");
    }
    assert.deepEqual([...marked].sort(), ["right", "wrong"]);
    await check("quiz score");
    await p.context().close();
  }
  assert.deepEqual(failures, []);
});

test("input borders and focus rings stand out from their background by at least 3:1", async () => {
  const p = await openDark();
  const field = await p.evaluate(() => {
    const s = getComputedStyle(document.querySelector("#f2nIn"));
    return [s.borderTopColor, getComputedStyle(document.querySelector(".sec")).backgroundColor];
  });
  assert.ok(ratio(...field) >= 3, `input border ${field}`);
  const rings = [];
  for (const sel of ['.tab[data-tab="ionic"]', "#dlBtn", "#f2nIn", '[data-f="NaCl"]']) {
    await p.focus(sel);
    await p.keyboard.press("Shift+Tab");
    await p.keyboard.press("Tab"); // focus by keyboard, so that the ring is shown
    rings.push(
      await p.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        let bg = "rgba(0, 0, 0, 0)";
        for (let a = e.parentElement; a && /rgba\(.*, 0\)|transparent/.test(bg); a = a.parentElement)
          bg = getComputedStyle(a).backgroundColor;
        return { el: e.id || e.className, style: s.outlineStyle, color: s.outlineColor, bg };
      }),
    );
  }
  for (const r of rings) {
    assert.notEqual(r.style, "none", `${r.el} shows a focus ring`);
    assert.ok(ratio(r.color, r.bg) >= 3, `${r.el}: ring ${r.color} on ${r.bg}`);
  }
  await p.context().close();
});

test("in the dark scheme paper still prints black on white", async () => {
  const p = await openDark("#mistakes");
  await p.emulateMedia({ media: "print", colorScheme: "dark" });
  const s = await p.evaluate(() => ({
    body: getComputedStyle(document.body).backgroundColor,
    cells: [...document.querySelectorAll("#pane-mistakes td, #pane-mistakes th")].map((c) => getComputedStyle(c).color),
  }));
  assert.equal(s.body, "rgb(255, 255, 255)");
  assert.deepEqual([...new Set(s.cells)], ["rgb(0, 0, 0)"]);
  await p.context().close();
});
