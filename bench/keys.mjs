// Keystroke cost in the converter against a bare text field, from traces.
//
// A word is typed key by key into the converter's input and, in the same run,
// into a page holding nothing but a text field of the same size and font. Each
// key is followed by a pause long enough for its frame to be produced. A key's
// cost is the renderer main thread's tasks that dispatched its events (keydown,
// keypress, the text insertion, the input event and its handler, keyup,
// selectionchange) plus the first frame produced after its input event (style,
// layout, paint, commit): the work a student waits for before seeing the key.
// With `against` (the file URL of another build of the page), that build is
// typed into in the same rounds too, for a before/after comparison.

import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { PAGE_URL } from "../tests/page/harness.mjs";
import { traced, mainTasks, dispatches, throttledTab } from "./trace.mjs";
import { FRAME_MS, fmt, interleaved, marked, median, spread } from "./stats.mjs";

export const WORDS = [
  { field: "#f2nIn", text: "Fe2(SO4)3" },
  { field: "#n2fIn", text: "iron(III) sulfate" },
];

// A page with two bare text fields styled like the converter's two inputs.
async function barePage(page, tmp) {
  const css = await page.evaluate(
    (sels) => {
      const keys = [
        "width",
        "height",
        "font-family",
        "font-size",
        "font-weight",
        "line-height",
        "padding",
        "border",
        "border-radius",
        "box-sizing",
        "letter-spacing",
      ];
      return sels.map((s) => {
        const cs = getComputedStyle(document.querySelector(s));
        return keys.map((k) => `${k}:${cs.getPropertyValue(k)}`).join(";");
      });
    },
    WORDS.map((w) => w.field),
  );
  const html =
    '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>bare field</title></head>' +
    '<body style="margin:0;padding:20px">' +
    WORDS.map((w, i) => `<p><input id="${w.field.slice(1)}" style="${css[i]}"></p>`).join("") +
    "</body></html>";
  const file = join(tmp, "bare-field.html");
  writeFileSync(file, html);
  return pathToFileURL(file).href;
}

// The events a typed key dispatches, in its own tasks.
const KEY_EVENTS = new Set(["keydown", "keypress", "beforeinput", "textInput", "input", "keyup", "selectionchange"]);

// Main-thread milliseconds of each key typed in one trace: the tasks that
// dispatched the key's events and the first frame produced after its input
// event, up to the next key.
function perKey(events) {
  const all = dispatches(events);
  const ds = all.filter((d) => KEY_EVENTS.has(d.type));
  const keys = ds.filter((d) => d.type === "keydown");
  if (!keys.length) throw new Error("no keydown in the trace");
  const tasks = mainTasks(events, keys[0].pid);
  const taskOf = (ts) => tasks.find((t) => t.a <= ts && ts <= t.b);
  const start = keys.map((k) => (taskOf(k.ts) || { a: k.ts }).a);
  // Moving to the next field ends a word: what follows belongs to no key.
  const focus = all.filter((d) => d.type === "focus").map((d) => (taskOf(d.ts) || { a: d.ts }).a);
  return keys.map((k, i) => {
    const next = i + 1 < keys.length ? start[i + 1] : Infinity;
    const end = Math.min(next, ...focus.filter((f) => f > start[i]));
    const mine = ds.filter((d) => d.ts >= start[i] && d.ts < end);
    const counted = new Set(mine.map((d) => taskOf(d.ts)).filter(Boolean));
    const input = mine.find((d) => d.type === "input") || k;
    const frame = tasks.find((t) => t.frame && t.a >= input.ts && t.a < end);
    if (frame) counted.add(frame);
    const ms = { wall: 0, cpu: 0 };
    for (const t of counted) {
      ms.wall += (t.b - t.a) / 1000;
      ms.cpu += t.cpu / 1000;
    }
    return ms;
  });
}

async function typeWords(browser, page, gap) {
  for (const word of WORDS) await page.fill(word.field, "");
  const events = await traced(browser, page, async () => {
    for (const word of WORDS) {
      await page.focus(word.field);
      await page.waitForTimeout(gap);
      for (const ch of word.text) {
        await page.keyboard.type(ch);
        await page.waitForTimeout(gap);
      }
    }
  });
  const keys = perKey(events);
  const out = [];
  for (const word of WORDS) out.push(keys.splice(0, word.text.length));
  return out;
}

export async function keystrokeSideBySide({ browser, tmp, rates, quick, report, against }) {
  const side = {};
  try {
    side.page = await throttledTab(browser, PAGE_URL);
    side.bare = await throttledTab(browser, await barePage(side.page.page, tmp));
    if (against) side.before = await throttledTab(browser, against);
    // The same page with an input handler that does nothing in place of the
    // converter's: what the document costs a key before any of its work.
    side.idle = await throttledTab(browser, PAGE_URL);
    await side.idle.page.evaluate(() => window.addEventListener("input", (e) => e.stopImmediatePropagation(), true));
    const rounds = quick ? 3 : 7;
    const ok = [];
    for (const rate of rates) {
      for (const s of Object.values(side)) await s.throttle(rate);
      const gap = 40 + 25 * rate;
      const all = await interleaved(Object.keys(side), rounds, 1, (name) => typeWords(browser, side[name].page, gap));
      for (const [w, word] of WORDS.entries())
        for (const variant of Object.keys(side).filter((n) => n !== "bare" && n !== "idle")) {
          const r = { page: all[variant].map((x) => x[w]), bare: all.bare.map((x) => x[w]) };
          const of = (name, k) => r[name].map((keys) => keys.map((key) => key[k]));
          const mean = (rounds) => rounds.map((keys) => keys.reduce((a, b) => a + b, 0) / keys.length);
          const worst = (rounds) => rounds.map((keys) => Math.max(...keys));
          for (const k of ["wall", "cpu"]) {
            const [pm, bm, pw, bw] = [
              mean(of("page", k)),
              mean(of("bare", k)),
              worst(of("page", k)),
              worst(of("bare", k)),
            ];
            const ratio = median(pm) / median(bm);
            const excess = pw.map((x, i) => x - bw[i]);
            const holds = ratio <= 1.2 && median(excess) <= FRAME_MS;
            if (k === "wall" && variant === "page") ok.push(holds); // thread time: the steadier reading of the same figure
            report(
              marked(
                variant,
                `keystroke main-thread ${k === "wall" ? "time" : "thread time"}, rate ${rate}, "${word.text}" in ${word.field}: ` +
                  `${spread(pm)} ms per key vs bare text field ${spread(bm)} ms, ratio ${fmt(ratio, 2)}; ` +
                  `worst key ${spread(pw)} ms vs ${spread(bw)} ms, ${fmt(median(excess), 1)} ms beyond the bare field's worst ` +
                  `[target ratio <= 1.2 and worst key <= bare + 16.7 ms: ${holds ? "holds" : "MISSED"}]`,
              ),
            );
          }
          if (variant === "page") {
            const per = (name) => all[name].map((x) => x[w].reduce((a, k) => a + k.wall, 0) / x[w].length);
            const over = median(per("page")) - median(per("idle"));
            const holds = rate !== 1 || over <= 1;
            if (rate === 1) ok.push(holds);
            report(
              `  per key over the same page with a do-nothing input handler, rate ${rate}: ${fmt(over, 2)} ms ` +
                `(${spread(per("idle"))} ms per key with it, ratio ${fmt(median(per("idle")) / median(per("bare")), 2)} to the bare field)` +
                (rate === 1 ? ` [target <= 1 ms: ${holds ? "holds" : "MISSED"}]` : ""),
            );
          }
          const keyMed = (name) => r[name][0].map((_, i) => median(r[name].map((keys) => keys[i].wall)));
          const pk = keyMed("page");
          const bk = keyMed("bare");
          report(
            marked(
              variant,
              `  per key, median of ${rounds} rounds (${variant}/bare ms): ` +
                [...word.text].map((ch, i) => `${ch} ${fmt(pk[i], 1)}/${fmt(bk[i], 1)}`).join(", "),
            ),
          );
        }
    }
    if (side.page.errors.length) report(`  [keystroke problems: ${[...new Set(side.page.errors)].join("; ")}]`);
    return ok.every(Boolean);
  } finally {
    for (const s of Object.values(side)) await s.ctx.close();
  }
}
