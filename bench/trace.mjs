// Performance traces of the page's renderer, read for main-thread time.
//
// A trace is recorded through the browser's tracing (the same recording as the
// DevTools performance panel). The renderer's main thread is the thread named
// CrRendererMain of the process that dispatched the page's events; its work is
// the list of top-level tasks the scheduler ran (ThreadControllerImpl::RunTask),
// each of which holds everything done in it: script, style, layout, paint, the
// commit to the compositor and garbage collection.

export const CATEGORIES = [
  "toplevel",
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "blink.user_timing",
  "loading",
];

// Records a trace around `fn()` and returns its events.
export async function traced(browser, page, fn) {
  await browser.startTracing(page, { categories: CATEGORIES });
  let failure = null;
  try {
    await fn();
  } catch (e) {
    failure = e;
  }
  const buf = await browser.stopTracing();
  if (failure) throw failure;
  return JSON.parse(buf.toString()).traceEvents;
}

// The renderer main threads of a trace: Map "pid" -> tid.
function mainThreads(events) {
  const m = new Map();
  for (const e of events) if (e.name === "thread_name" && e.args.name === "CrRendererMain") m.set(e.pid, e.tid);
  return m;
}

// Top-level tasks of the main thread of process `pid`, as { a, b, cpu, frame }:
// start and end in microseconds of the trace clock, the thread's own time in
// the task in microseconds, and whether the task produces a frame (the
// compositor's begin-main-frame: animation frame callbacks, style, layout,
// paint and the commit). Sorted; nested tasks are merged into their parent.
//
// Wall time (b - a) is what a student waits for; thread time leaves out the
// spells in which other processes of a loaded machine had the processor (the
// CPU throttling still counts in it), so it is the steadier of the two here.
export function mainTasks(events, pid) {
  const tid = mainThreads(events).get(pid);
  const spans = events
    .filter((e) => e.pid === pid && e.tid === tid && e.ph === "X" && e.name === "ThreadControllerImpl::RunTask")
    .map((e) => ({
      a: e.ts,
      b: e.ts + (e.dur || 0),
      cpu: e.tdur ?? e.dur ?? 0,
      frame: e.args?.src_func === "ScheduledActionSendBeginMainFrame",
    }))
    .sort((x, y) => x.a - y.a);
  const out = [];
  for (const s of spans) {
    const last = out[out.length - 1];
    if (last && s.a < last.b) {
      last.b = Math.max(last.b, s.b);
      last.frame ||= s.frame;
    } else out.push(s);
  }
  return out;
}

// Busy time of `tasks` between t0 and t1 (microseconds), cut at both ends, as
// { wall, cpu } in milliseconds; a cut task's thread time is cut in proportion.
export function busyMs(tasks, t0, t1) {
  let wall = 0;
  let cpu = 0;
  for (const t of tasks) {
    const part = Math.max(0, Math.min(t.b, t1) - Math.max(t.a, t0));
    wall += part;
    if (part) cpu += (t.cpu * part) / Math.max(1, t.b - t.a);
  }
  return { wall: wall / 1000, cpu: cpu / 1000 };
}

// The DOM events dispatched on renderer main threads, in time order:
// { pid, ts, dur, type } (microseconds).
export function dispatches(events) {
  const main = mainThreads(events);
  return events
    .filter((e) => e.name === "EventDispatch" && e.ph === "X" && main.get(e.pid) === e.tid)
    .map((e) => ({ pid: e.pid, ts: e.ts, dur: e.dur || 0, type: e.args.data.type }))
    .sort((a, b) => a.ts - b.ts);
}

// Navigation-timing marks of the trace ("navigationStart", "domContentLoadedEventEnd",
// "loadEventEnd", ...), in time order: { pid, ts, name, url }.
export function navigationMarks(events) {
  return events
    .filter((e) => e.cat === "blink.user_timing" && e.ph !== "M")
    .map((e) => ({ pid: e.pid, ts: e.ts, name: e.name, url: e.args?.data?.documentLoaderURL || "" }))
    .sort((a, b) => a.ts - b.ts);
}

// A tab of its own (1280 × 900) at `url`, with the page's uncaught errors
// collected and the DevTools CPU throttling at hand: `throttle(rate)` slows the
// renderer's processor `rate` times (1 = full speed).
export async function throttledTab(browser, url) {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await ctx.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url);
  const cdp = await ctx.newCDPSession(page);
  return { ctx, page, errors, throttle: (rate) => cdp.send("Emulation.setCPUThrottlingRate", { rate }) };
}
