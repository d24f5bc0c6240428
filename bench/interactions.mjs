// Interaction latency: from a click to the frame that shows its result.
//
// The page's own Event Timing entries give each interaction's duration (the
// browser's measure: from the input event's time stamp to the presentation of
// the next frame after its handlers, in steps of 8 ms). Interactions quicker
// than 16 ms produce no entry and count as 16 ms. Each round loads the page
// afresh, so that "first time" is the first opening since the page loaded.
// With `against` (the file URL of another build of the page), that build is
// put through the same steps in the same rounds, for a before/after comparison.

import { PAGE_URL } from "../tests/page/harness.mjs";
import { fmt, interleaved, marked, median, spread } from "./stats.mjs";
import { throttledTab } from "./trace.mjs";

const TARGET_MS = 100;
const FLOOR_MS = 16;

// What is clicked, in order, and under which label it is reported.
const LESSONS = ["ionic", "covalent", "acids", "hydrates", "flow", "mistakes"];
export const STEPS = [
  ...LESSONS.map((t) => ({ label: `open ${t} tab, first time`, sel: `.tab[data-tab="${t}"]` })),
  { label: "open quiz tab, first time (builds the quiz)", sel: '.tab[data-tab="quiz"]' },
  { label: "open converter tab again", sel: '.tab[data-tab="convert"]' },
  ...LESSONS.map((t) => ({ label: `open ${t} tab again`, sel: `.tab[data-tab="${t}"]` })),
  { label: "open quiz tab again", sel: '.tab[data-tab="quiz"]' },
  { label: "start a new quiz", sel: "#quizNew" },
  { label: "answer a question", sel: "#quizBody .qo" },
  { label: "next question", sel: "#quizBody .qfb button" },
  { label: "open the Download menu", sel: "#dlBtn" },
  { label: "close the Download menu", sel: "#dlBtn" },
  { label: "open the Download menu again", sel: "#dlBtn" },
  { label: '"Offline version" (saves the page)', sel: "#dlOffline" },
];

async function round(p, gap, url) {
  await p.goto(url);
  await p.evaluate((floor) => {
    window.__benchEvents = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (e.interactionId) window.__benchEvents.push(e.duration);
    }).observe({ type: "event", durationThreshold: floor, buffered: false });
  }, FLOOR_MS);
  await p.waitForTimeout(gap);
  const out = [];
  for (const s of STEPS) {
    await p.click(s.sel);
    await p.waitForTimeout(gap);
    // Entries arrive after the frame is presented: wait for one more frame and a task.
    const d = await p.evaluate(
      () =>
        new Promise((resolve) =>
          requestAnimationFrame(() => setTimeout(() => resolve(window.__benchEvents.splice(0)), 0)),
        ),
    );
    out.push(Math.max(FLOOR_MS, ...d));
  }
  return out;
}

export async function interactions({ browser, rates, quick, report, against }) {
  const urls = { page: PAGE_URL, ...(against ? { before: against } : {}) };
  const tab = await throttledTab(browser, PAGE_URL);
  const { page: p, errors } = tab;
  const ok = [];
  try {
    const rounds = quick ? 3 : 7;
    for (const rate of rates) {
      await tab.throttle(rate);
      const all = await interleaved(Object.keys(urls), rounds, 1, (name) => round(p, 40 + 40 * rate, urls[name]));
      for (const [name, r] of Object.entries(all)) {
        const rows = STEPS.map((s, i) => ({ label: s.label, xs: r.map((x) => x[i]) }));
        const worst = rows.reduce((a, b) => (median(b.xs) > median(a.xs) ? b : a));
        const holds = rows.every((row) => median(row.xs) <= TARGET_MS);
        if (name === "page") ok.push(holds);
        report(
          marked(
            name,
            `interactions, rate ${rate}: slowest "${worst.label}" ${spread(worst.xs, 0)} ms vs a ${TARGET_MS} ms response ` +
              `[target every interaction <= ${TARGET_MS} ms: ${holds ? "holds" : "MISSED"}] ` +
              `(click to presented frame, Event Timing, entries under ${FLOOR_MS} ms count as ${FLOOR_MS}; median [min–max] of ${rounds} page loads)`,
          ),
        );
        report(marked(name, "  " + rows.map((row) => `${row.label} ${fmt(median(row.xs), 0)}`).join("; ") + " (ms)"));
      }
    }
  } finally {
    await tab.ctx.close();
  }
  if (errors.length) report(`  [interaction problems: ${[...new Set(errors)].join("; ")}]`);
  return ok.every(Boolean);
}
