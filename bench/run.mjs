#!/usr/bin/env node
// Benchmarks of the page and the launcher. Prints one line per figure (the
// median of several runs after warm-up) and writes the same lines, with the
// machine's core count and load average, to bench/results.txt. Figures, not
// pass/fail: the targets are reported as holding or missed.
//
//   1  engine throughput and single-call tail latency
//   2  keystroke cost: synchronous dispatch of the input event in the page, and
//      the first organic answer of twenty carbons
//   3  start-up against the script-free document and a blank page (traced)
//   4  launcher time, memory and size against cp
//   5  keystroke main-thread time against a bare text field (traced)
//   6  interaction latency: tabs, the quiz, the Download menu
//
// Figures 3, 5 and 6 are measured at each CPU throttling rate of --rates
// (default 1,6: the DevTools setting that slows the page's processor, as on a
// slow school laptop), each side by side with its baseline in interleaved rounds.
//
// Usage: node bench/run.mjs [--quick] [--only 1,2,3,4,5,6] [--rates 1,6] [--dist DIR]
//        [--against OLD.html]
//   The page is dist/QVR_Tallowmere.html unless TALLOWMERE_PAGE names another.
//   --against names another build of the page (an earlier commit's, say): figures
//   3, 5 and 6 then measure it in the same interleaved rounds as the page and
//   report it on lines marked "before:", for a before/after comparison.

import { execFileSync, spawnSync } from "node:child_process";
import { cpus, loadavg } from "node:os";
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { openBrowser, PAGE_PATH } from "../tests/page/harness.mjs";
import { tableInputs, withTypos } from "./corpus.mjs";
import { FRAME_MS, fmt, median } from "./stats.mjs";
import { startUpSideBySide } from "./startup.mjs";
import { keystrokeSideBySide } from "./keys.mjs";
import { interactions } from "./interactions.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "..");

const args = process.argv.slice(2);
const quick = args.includes("--quick");
const onlyArg = args.indexOf("--only");
const only = onlyArg >= 0 ? new Set(args[onlyArg + 1].split(",").map(Number)) : new Set([1, 2, 3, 4, 5, 6]);
const ratesArg = args.indexOf("--rates");
const rates = ratesArg >= 0 ? args[ratesArg + 1].split(",").map(Number) : [1, 6];
const distArg = args.indexOf("--dist");
const DIST = resolve(distArg >= 0 ? args[distArg + 1] : join(ROOT, "dist"));
const againstArg = args.indexOf("--against");
const AGAINST = againstArg >= 0 ? pathToFileURL(resolve(args[againstArg + 1])).href : undefined;

const lines = [];
function report(line) {
  lines.push(line);
  console.log(line);
}

const pct = (x) => (x * 100).toFixed(2) + "%";
const holds = (ok) => (ok ? "holds" : "MISSED");

// ---------------------------------------------------------------- figure 1

async function engineThroughput(page) {
  const base = await page.evaluate(tableInputs);
  const size = 6000;
  const corpus = {
    formulaToName: withTypos({ base: base.formulas, size, seed: 0x5eed1 }),
    nameToFormula: withTypos({ base: base.names, size, seed: 0x5eed2 }),
  };
  await page.evaluate((c) => {
    window.__benchCorpus = c;
  }, corpus);

  const clock = await page.evaluate(() => {
    const ds = [];
    for (let i = 0; i < 30; i++) {
      const a = performance.now();
      let b;
      while ((b = performance.now()) === a);
      ds.push(b - a);
    }
    return ds.sort((x, y) => x - y)[15];
  });
  const runs = quick ? 3 : 9;
  // Per-input timing: the clock of a file page is coarse (about 0.1 ms), so
  // each input is timed over `reps` consecutive calls with that same input and
  // the span divided by `reps`, with `reps` chosen so that an average call
  // spans about ten clock steps; the 99th percentile is taken over the inputs.
  const tailRuns = quick ? 1 : 3;

  for (const which of ["formulaToName", "nameToFormula"]) {
    const r = await page.evaluate(
      ({ which, runs, clock, tailRuns }) => {
        const fn = window.TQ._t[which];
        const c = window.__benchCorpus[which];
        let sink = 0;
        for (let w = 0; w < 3; w++) for (const x of c) if (fn(x)) sink++;
        const rates = [];
        for (let k = 0; k < runs; k++) {
          const t0 = performance.now();
          for (const x of c) if (fn(x)) sink++;
          rates.push(c.length / ((performance.now() - t0) / 1000));
        }
        const sorted = [...rates].sort((a, b) => a - b);
        const meanMs = 1000 / sorted[sorted.length >> 1];
        const reps = clock > 0.005 ? Math.min(400, Math.max(1, Math.ceil((10 * clock) / meanMs))) : 1;
        const tails = [];
        for (let k = 0; k < tailRuns; k++) {
          const per = [];
          for (const x of c) {
            const t0 = performance.now();
            for (let i = 0; i < reps; i++) if (fn(x)) sink++;
            per.push((performance.now() - t0) / reps);
          }
          per.sort((a, b) => a - b);
          tails.push({
            p50: per[Math.floor(per.length * 0.5)],
            p99: per[Math.floor(per.length * 0.99)],
            max: per[per.length - 1],
          });
        }
        const answered = c.filter((x) => fn(x) && !fn(x).err).length;
        return { n: c.length, rates, tails, sink, answered, reps };
      },
      { which, runs, clock, tailRuns },
    );
    const mid = (k) => median(r.tails.map((t) => t[k]));
    report(
      `${which} throughput: ${Math.round(median(r.rates))} calls/s ` +
        `(corpus ${r.n} inputs, ${r.answered} of them answered with a result; median of ${runs} passes after 3 warm-up passes)`,
    );
    report(
      `${which} single call p99: ${fmt(mid("p99"))} ms (p50 ${fmt(mid("p50"))} ms, max ${fmt(mid("max"))} ms; ` +
        (r.reps > 1
          ? `clock step ${fmt(clock, 4)} ms, so each input is timed over ${r.reps} consecutive calls of that input and divided; `
          : "each call timed singly; ") +
        `median of ${tailRuns} passes)`,
    );
  }
}

// ---------------------------------------------------------------- figure 2

const TYPICAL = {
  f2nIn: [
    "NaCl",
    "FeCl3",
    "Cu2O",
    "Al2(SO4)3",
    "(NH4)3PO4",
    "N2O5",
    "CCl4",
    "H2SO4",
    "HCl",
    "HNO2",
    "CuSO4.5H2O",
    "Hg2Cl2",
    "Fe2(SO4)3",
    "Fe2(SO",
    "Nacl",
    "K4[Fe(CN)6]",
    "Co",
  ],
  n2fIn: [
    "iron(III) oxide",
    "calcium hydroxide",
    "ammonium sulfate",
    "sulfur hexafluoride",
    "phosphoric acid",
    "hydrobromic acid",
    "copper(II) sulfate pentahydrate",
    "lead(IV) oxide",
    "dinitrogen pentoxide",
    "iron(III) ox",
    "sodium chloride",
    "potassium hexacyanidoferrate(II)",
    "platinum(IV) chloride",
  ],
};

async function keystrokeCost(page) {
  const reps = quick ? 50 : 200;
  const runs = quick ? 3 : 7;
  const all = await page.evaluate(
    ({ typical, reps, runs }) => {
      const out = {};
      for (const [id, inputs] of Object.entries(typical)) {
        const el = document.getElementById(id);
        const outEl = document.getElementById(id.replace("In", "Out"));
        const fire = (x, layout) => {
          el.value = x;
          el.dispatchEvent(new Event("input"));
          if (layout) void outEl.offsetHeight;
        };
        out[id] = inputs.map((x) => {
          for (let i = 0; i < 20; i++) fire(x, true);
          const sync = [];
          const laid = [];
          for (let k = 0; k < runs; k++) {
            let t0 = performance.now();
            for (let i = 0; i < reps; i++) fire(x, false);
            sync.push((performance.now() - t0) / reps);
            t0 = performance.now();
            for (let i = 0; i < reps; i++) fire(x, true);
            laid.push((performance.now() - t0) / reps);
          }
          return { x, sync, laid };
        });
      }
      return out;
    },
    { typical: TYPICAL, reps, runs },
  );
  let allHold = true;
  for (const [id, rows] of Object.entries(all)) {
    const per = rows.map((r) => ({ x: r.x, sync: median(r.sync), laid: median(r.laid) }));
    const worst = per.reduce((a, b) => (b.sync > a.sync ? b : a));
    const worstLaid = per.reduce((a, b) => (b.laid > a.laid ? b : a));
    const ok = worst.sync / FRAME_MS < 0.05;
    allHold &&= ok;
    report(
      `keystroke #${id}: ${fmt(worst.sync)} ms = ${pct(worst.sync / FRAME_MS)} of a 16.7 ms frame ` +
        `(worst of ${per.length} typical inputs, ${JSON.stringify(worst.x)}; median input ${fmt(median(per.map((p) => p.sync)))} ms; ` +
        `synchronous dispatch of one input event incl. setting the value, mean of ${reps} dispatches, median of ${runs} runs) ` +
        `[target < 5%: ${holds(ok)}]`,
    );
    report(
      `keystroke #${id} per input (ms, sync / with layout): ` +
        per.map((p) => `${JSON.stringify(p.x)} ${fmt(p.sync)}/${fmt(p.laid)}`).join(", "),
    );
    report(
      `keystroke #${id} with forced layout: ${fmt(worstLaid.laid)} ms = ${pct(worstLaid.laid / FRAME_MS)} of a frame ` +
        `(worst input ${JSON.stringify(worstLaid.x)}; dispatch plus reading the output's offsetHeight; for information)`,
    );
  }
  return allHold;
}

// Organic answers of twenty carbons: each typed into a page just loaded (its
// first answer, with the organic engine run for the first time) and then again
// (warm), from the input event to the output laid out, against one frame.
const TWENTY = {
  f2nIn: ["CH3(CH2)18CH3", "CH3CH(CH3)(CH2)15CH(CH2CH3)CH3", "CH2=CH(CH2)17CH3"],
  n2fIn: ["icosane", "2,3,4,5,6,7,8,9-octamethylicosane", "10-ethyl-2-methylicosane"],
};

async function twentyCarbons(page, url) {
  const runs = quick ? 3 : 7;
  let allHold = true;
  for (const [id, inputs] of Object.entries(TWENTY)) {
    const rows = [];
    for (const x of inputs) {
      const cold = [];
      const warm = [];
      for (let k = 0; k < runs; k++) {
        await page.goto(url);
        const [c, w] = await page.evaluate(
          ({ id, x }) => {
            const el = document.getElementById(id);
            const out = document.getElementById(id.replace("In", "Out"));
            const fire = () => {
              const t0 = performance.now();
              el.value = x;
              el.dispatchEvent(new Event("input"));
              void out.offsetHeight;
              return performance.now() - t0;
            };
            const first = fire();
            el.value = "";
            el.dispatchEvent(new Event("input"));
            return [first, fire()];
          },
          { id, x },
        );
        cold.push(c);
        warm.push(w);
      }
      rows.push({ x, cold: median(cold), warm: median(warm) });
    }
    const worst = rows.reduce((a, b) => (b.cold > a.cold ? b : a));
    const ok = worst.cold <= FRAME_MS;
    allHold &&= ok;
    report(
      `twenty carbons #${id}: first answer ${fmt(worst.cold)} ms for ${JSON.stringify(worst.x)} (worst of ${rows.length}; ` +
        rows.map((r) => `${JSON.stringify(r.x)} ${fmt(r.cold)}/${fmt(r.warm)}`).join(", ") +
        ` ms first/again; input event to the output laid out, median of ${runs} fresh pages) [target within a 16.7 ms frame: ${holds(ok)}]`,
    );
  }
  return allHold;
}

// ---------------------------------------------------------------- figure 4

function launcher(tmp) {
  const host = join(DIST, "tallowmere");
  const exe = join(DIST, "Tallowmere.exe");
  const pageFile = existsSync(join(DIST, "QVR_Tallowmere.html")) ? join(DIST, "QVR_Tallowmere.html") : PAGE_PATH;
  const pageSize = statSync(pageFile).size;
  let ok = { time: null, size: null };

  if (existsSync(exe)) {
    const exeSize = statSync(exe).size;
    ok.size = exeSize <= pageSize + 65536;
    report(
      `Tallowmere.exe size: ${exeSize} bytes vs page ${pageSize} bytes: page + ${exeSize - pageSize} bytes ` +
        `(${fmt((exeSize - pageSize) / 1024, 1)} KiB) [target <= page + 64 KiB: ${holds(ok.size)}]`,
    );
  } else report(`Tallowmere.exe size: n/a (${exe} missing: run scripts/build)`);

  if (!existsSync(host)) {
    report(`launcher wall time: n/a (${host} missing: run scripts/build)`);
    return ok;
  }
  const runstat = join(tmp, "runstat");
  execFileSync("cc", ["-O2", "-o", runstat, join(ROOT, "bench/runstat.c")]);
  const stub = join(tmp, "bin");
  mkdirSync(stub);
  const opened = join(tmp, "opened.txt");
  writeFileSync(join(stub, "xdg-open"), `#!/bin/sh\nprintf '%s\\n' "$*" >> '${opened}'\n`);
  chmodSync(join(stub, "xdg-open"), 0o755);
  const cache = join(tmp, "cache");
  const tdir = join(tmp, "tmp");
  mkdirSync(cache);
  mkdirSync(tdir);
  const env = { ...process.env, PATH: `${stub}:${process.env.PATH}`, XDG_CACHE_HOME: cache, TMPDIR: tdir };
  const target = join(cache, "Quorvantelis", "Tallowmere", "QVR_Tallowmere.html");

  const measure = (cmd, argv) => {
    const r = spawnSync(runstat, [cmd, ...argv], { env, encoding: "utf8" });
    const [ns, rss, status] = r.stdout.trim().split(" ").map(Number);
    if (r.status !== 0 || Number.isNaN(ns)) throw new Error(`runstat failed: ${r.stderr}`);
    return { ms: ns / 1e6, rss, status };
  };
  const runs = quick ? 9 : 41;
  const res = { launcher: [], cp: [] };
  for (let i = -5; i < runs; i++) {
    const order = i % 2 ? ["launcher", "cp"] : ["cp", "launcher"];
    for (const which of order) {
      const m = which === "launcher" ? measure(host, []) : measure("cp", [pageFile, target]);
      if (i >= 0) res[which].push(m);
    }
  }
  // The opener runs detached: give the last one a moment before counting.
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 300);
  const written = existsSync(target) && readFileSync(target).equals(readFileSync(pageFile));
  const launched = existsSync(opened) ? readFileSync(opened, "utf8").trim().split("\n") : [];
  const lt = median(res.launcher.map((m) => m.ms));
  const ct = median(res.cp.map((m) => m.ms));
  ok.time = lt <= 2 * ct;
  const sane =
    `exit statuses ${[...new Set(res.launcher.map((m) => m.status))].join(",")}; ` +
    `page written intact: ${written ? "yes" : "NO"}; opener started ${launched.length} times` +
    (launched.length ? ` with "${launched[0]}"` : "");
  report(
    `launcher wall time: ${fmt(lt)} ms vs cp of the page to the same place ${fmt(ct)} ms, ratio ${fmt(lt / ct, 2)} ` +
      `(whole process, posix_spawn to wait4, median of ${runs} alternating runs after 5 warm-up rounds; ${sane}) ` +
      `[target launcher <= 2 x cp: ${holds(ok.time)}]`,
  );
  const lr = median(res.launcher.map((m) => m.rss));
  const cr = median(res.cp.map((m) => m.rss));
  report(`launcher peak memory: ${lr} KiB vs cp ${cr} KiB, ratio ${fmt(lr / cr, 2)} (ru_maxrss from wait4, median)`);
  return ok;
}

// ---------------------------------------------------------------- main

async function main() {
  const tmp = mkdtempSync(join(tmpdir(), "tallowmere-bench-"));
  let rev = "";
  try {
    rev = execFileSync("git", ["-C", ROOT, "rev-parse", "--short", "HEAD"], { encoding: "utf8" }).trim();
  } catch {
    rev = "unknown";
  }
  // Other work on this machine moves every figure: the load average says how much there was.
  const load = () =>
    loadavg()
      .map((x) => x.toFixed(2))
      .join(" ");
  report(
    `bench ${new Date().toISOString()} at ${rev}; cores: ${cpus().length}; load average ${load()}; page ${PAGE_PATH}${AGAINST ? `; before: ${fileURLToPath(AGAINST)}` : ""}${quick ? " (quick)" : ""}`,
  );
  const targets = {};
  try {
    if ([1, 2, 3, 5, 6].some((k) => only.has(k))) {
      const h = await openBrowser();
      const side = { browser: h.browser, tmp, rates, quick, report, against: AGAINST };
      try {
        const page = await h.open("");
        if (only.has(1)) await engineThroughput(page);
        if (only.has(2)) targets.keystroke = await keystrokeCost(page);
        if (only.has(2)) targets.twentyCarbons = await twentyCarbons(page, page.url().split("#")[0]);
        await page.context().close();
        if (only.has(3)) targets.startUp = await startUpSideBySide(side);
        if (only.has(5)) targets.keystrokeTraced = await keystrokeSideBySide(side);
        if (only.has(6)) targets.interactions = await interactions(side);
      } finally {
        await h.close();
      }
    }
    if (only.has(4)) {
      const r = launcher(tmp);
      targets.exeSize = r.size;
      targets.launcherTime = r.time;
    }
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
  const summary = Object.entries(targets)
    .map(([k, v]) => `${k} ${v === null || v === undefined ? "n/a" : holds(v)}`)
    .join(", ");
  report(`targets: ${summary || "none measured in this run"}`);
  report(`load average at the end: ${load()}`);
  writeFileSync(join(ROOT, quick ? "bench/results-quick.txt" : "bench/results.txt"), lines.join("\n") + "\n");
}

await main();
