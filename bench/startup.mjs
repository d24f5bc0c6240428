// Start-up of the page against the same document without its scripts and
// against a blank page of the same size, loaded in turn in one tab. With
// `against` (the file URL of another build of the page), that build and its
// own script-free document are loaded in the same rounds, for a before/after
// comparison that a change of load on the machine cannot skew.
//
// Each load is traced: main-thread busy time is the renderer main thread's
// task time from the navigation's start to the end of its load event.
// DOMContentLoaded (the end of its handlers), the load event's end and first
// contentful paint come from the document's own navigation and paint timing.
// With `against`, two figures that count what start-up leaves past the load
// event: the busy time in the first 3 s, and the time to the first answer.

import { readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { PAGE_PATH, PAGE_URL } from "../tests/page/harness.mjs";
import { traced, mainTasks, busyMs, navigationMarks, throttledTab } from "./trace.mjs";
import { fmt, interleaved, marked, median, spread } from "./stats.mjs";

// The page with both script blocks removed: its markup and style alone. A
// render-blocking link in the head goes too: it would hold the script-free
// document's first paint as it holds the page's, and the baseline is the
// markup drawn as soon as the browser can.
export function withoutScripts(html) {
  const out = html.replace(/<script>[\s\S]*?<\/script>\n?/g, "").replace(/<link rel="expect"[^>]*>\n?/g, "");
  if (/<script/i.test(out)) throw new Error("a script element was left in the script-free document");
  if (/blocking=/i.test(out)) throw new Error("a render-blocking element was left in the script-free document");
  return out;
}

function documents(tmp, against) {
  const html = readFileSync(PAGE_PATH, "utf8");
  const size = statSync(PAGE_PATH).size;
  const bare = join(tmp, "script-free.html");
  writeFileSync(bare, withoutScripts(html));
  const docs = { page: PAGE_URL, "script-free": pathToFileURL(bare).href };
  if (against) {
    const before = join(tmp, "before-script-free.html");
    writeFileSync(before, withoutScripts(readFileSync(fileURLToPath(against), "utf8")));
    Object.assign(docs, { before: against, "before script-free": pathToFileURL(before).href });
  }
  const head = '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>blank</title></head><body><!--';
  const tail = "--></body></html>";
  const blank = join(tmp, "blank.html");
  writeFileSync(blank, head + "x".repeat(Math.max(0, size - head.length - tail.length)) + tail);
  return { ...docs, blank: pathToFileURL(blank).href };
}

async function load(browser, p, url, errors) {
  const events = await traced(browser, p, async () => {
    await p.goto(url, { waitUntil: "load" });
  });
  const t = await p.evaluate(
    () =>
      new Promise((resolve) => {
        // First contentful paint may be reported after the load event; a blank page has none.
        const done = () => {
          const n = performance.getEntriesByType("navigation")[0];
          const fcp = performance.getEntriesByName("first-contentful-paint")[0];
          resolve({ dcl: n.domContentLoadedEventEnd, load: n.loadEventEnd, fcp: fcp ? fcp.startTime : null });
        };
        if (performance.getEntriesByName("first-contentful-paint").length || document.body.textContent.trim() === "")
          done();
        else {
          new PerformanceObserver(done).observe({ type: "paint" });
          setTimeout(done, 2000);
        }
      }),
  );
  const marks = navigationMarks(events);
  const start = marks.find((m) => m.name === "navigationStart" && url.startsWith(m.url.split("#")[0]));
  const end = marks.find((m) => m.name === "loadEventEnd" && start && m.ts >= start.ts);
  if (!start || !end) errors.push(`no navigation marks in the trace of ${url}`);
  else {
    const busy = busyMs(mainTasks(events, end.pid), start.ts, end.ts);
    t.busy = busy.wall;
    t.cpu = busy.cpu;
  }
  return t;
}

// Main-thread busy time in the first 3 s after the navigation's start, with
// nothing done on the page: what start-up costs in all, wherever it falls
// (before the load event or in the idle spells after it).
const FIRST_MS = 3000;
async function firstSeconds(browser, p, url, errors) {
  const events = await traced(browser, p, async () => {
    await p.goto(url, { waitUntil: "load" });
    const since = await p.evaluate(() => performance.now());
    await p.waitForTimeout(Math.max(0, FIRST_MS - since) + 200);
  });
  const marks = navigationMarks(events);
  const start = marks.find((m) => m.name === "navigationStart" && url.startsWith(m.url.split("#")[0]));
  if (!start) {
    errors.push(`no navigation start in the trace of ${url}`);
    return null;
  }
  const end = marks.find((m) => m.name === "loadEventEnd" && m.ts >= start.ts);
  return busyMs(mainTasks(events, (end || start).pid), start.ts, start.ts + FIRST_MS * 1000).wall;
}

// The first converter answer: from a formula put into the field right after
// the load event to the end of the frame that shows its answer (the input
// event, the handler, the frame's style, layout and paint), in the page's own clock.
async function firstAnswer(p, url) {
  await p.goto(url, { waitUntil: "load" });
  return p.evaluate(
    () =>
      new Promise((resolve) => {
        const input = document.getElementById("f2nIn");
        const t0 = performance.now();
        input.value = "CuSO4.5H2O";
        input.dispatchEvent(new Event("input"));
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0));
      }),
  );
}

// Both figures for the page and the earlier build (the script-free document's
// first seconds beside them), in interleaved rounds.
async function afterLoad({ browser, p, docs, rate, rounds, report, errors }) {
  const names = ["page", "before"];
  const busy = await interleaved([...names, "script-free"], rounds, 1, (n) =>
    firstSeconds(browser, p, docs[n], errors),
  );
  const answer = await interleaved(names, rounds, 1, (n) => firstAnswer(p, docs[n]));
  const ok = [];
  for (const [label, r, bare] of [
    [`main-thread busy time in the first ${FIRST_MS / 1000} s`, busy, busy["script-free"]],
    ["time to the first converter answer (a formula put in right after the load event, to its frame)", answer, null],
  ]) {
    const [a, b] = names.map((n) => r[n].filter((x) => x !== null));
    const holds = median(a) <= median(b);
    ok.push(holds);
    report(
      `start-up ${label}, rate ${rate}: page ${spread(a)} ms vs before ${spread(b)} ms, ratio ${fmt(median(a) / median(b), 2)}` +
        (bare ? `; script-free document ${spread(bare.filter((x) => x !== null))} ms` : "") +
        ` [target no higher than the earlier build: ${holds ? "holds" : "MISSED"}]`,
    );
  }
  return ok;
}

export async function startUpSideBySide({ browser, tmp, rates, quick, report, against }) {
  const docs = documents(tmp, against);
  const tab = await throttledTab(browser, docs.blank);
  const { page: p, errors } = tab;
  const ok = [];
  try {
    const rounds = quick ? 5 : 15;
    for (const rate of rates) {
      await tab.throttle(rate);
      const r = await interleaved(Object.keys(docs), rounds, 2, (name) => load(browser, p, docs[name], errors));
      const col = (name, k) => r[name].map((x) => x[k]).filter((x) => x !== null && x !== undefined);
      // The page against its script-free document; the earlier build against its own.
      const pairs = [["page", "script-free"], ...(against ? [["before", "before script-free"]] : [])];
      for (const [pageName, bareName] of pairs) {
        const line = (label, k, target) => {
          const [a, b, c] = [pageName, bareName, "blank"].map((n) => col(n, k));
          const ratio = median(a) / median(b);
          const holds = target === "no later" ? median(a) <= median(b) : ratio <= target;
          if (k !== "cpu" && pageName === "page") ok.push(holds); // thread time: the steadier reading of the same figure
          report(
            marked(
              pageName,
              `start-up ${label}, rate ${rate}: ${pageName} ${spread(a)} ms vs ${bareName} document ${spread(b)} ms, ratio ${fmt(ratio, 2)}` +
                (c.length ? `; blank page ${spread(c)} ms` : "; blank page: none") +
                ` [target ${target === "no later" ? "no later than the script-free document" : "ratio <= " + target}: ${holds ? "holds" : "MISSED"}]`,
            ),
          );
        };
        line("DOMContentLoaded (end of its handlers)", "dcl", 1.2);
        line("main-thread busy time to the end of the load event", "busy", 1.2);
        line("main-thread busy time to the end of the load event, in thread time", "cpu", 1.2);
        line("first contentful paint", "fcp", "no later");
      }
      report(
        `  (load event end: page ${spread(col("page", "load"))} ms, script-free ${spread(col("script-free", "load"))} ms; ` +
          `median [min–max] of ${rounds} rounds in turn after 2 warm-up rounds)`,
      );
      if (against) ok.push(...(await afterLoad({ browser, p, docs, rate, rounds: quick ? 3 : 7, report, errors })));
    }
  } finally {
    await tab.ctx.close();
  }
  if (errors.length) report(`  [start-up problems: ${[...new Set(errors)].join("; ")}]`);
  return ok.every(Boolean);
}
