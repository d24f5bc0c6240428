// End-to-end tests of the real dist/Tallowmere.exe under Wine. A stand-in
// rundll32.exe first on the search path records how it was started; runenv.exe
// sets the Windows environment of each case from inside Wine.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync, chmodSync, copyFileSync, statSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import {
  DIST, ROOT, PAGE_NAME, requireFile, scratchFolder, copyLauncher, run, recordLines, readIfThere, sleep,
} from "./e2e.mjs";

const HELPERS = join(ROOT, "build/windows/tests/launcher/helpers");
const QUIET_MS = 2000; // how long a case waits to be sure that nothing was started

let scratch, launcher, runenv, stubDir, emptyDir, wineEnv;
let caseNumber = 0;

// Windows name of a Unix path (Wine maps drive Z: to the root).
const win = (unixPath) => "Z:" + unixPath.replace(/\//g, "\\");

before(async () => {
  scratch = scratchFolder("tallowmere-wine-");
  launcher = copyLauncher(requireFile(join(DIST, "Tallowmere.exe"), "run scripts/build"), scratch.dir, "Tallowmere.exe");
  runenv = join(scratch.dir, "runenv.exe");
  copyFileSync(requireFile(join(HELPERS, "runenv.exe"), "run scripts/build"), runenv);
  stubDir = join(scratch.dir, "stub");
  emptyDir = join(scratch.dir, "empty");
  mkdirSync(stubDir);
  mkdirSync(emptyDir);
  copyFileSync(requireFile(join(HELPERS, "rundll32.exe"), "run scripts/build"), join(stubDir, "rundll32.exe"));
  wineEnv = {
    ...process.env,
    WINEPREFIX: join(scratch.dir, "prefix"),
    WINEDEBUG: "-all",
    WINEDLLOVERRIDES: "mscoree,mshtml=",
    LC_ALL: "C.UTF-8",
  };
  delete wineEnv.DISPLAY;
  // This prefix's server and Wine's own services stay up for the whole file
  // (ended in after()). They are started with no standard handles of ours:
  // one holding a pipe of a case open would make that case wait for it.
  spawnSync("wineserver", ["-p"], { env: wineEnv, stdio: "ignore" });
  const boot = spawnSync("wineboot", ["-i"], { env: wineEnv, stdio: "ignore", timeout: 180000 });
  assert.equal(boot.status, 0, "wineboot failed");
});

after(() => {
  // Only this file's own prefix; its server may have ended by itself already.
  if (wineEnv) spawnSync("wineserver", ["-k"], { env: wineEnv, stdio: "ignore" });
  scratch?.remove();
});

// A fresh folder for one case, with the usual places in it.
function newCase() {
  const dir = join(scratch.dir, `case${++caseNumber}`);
  const c = { dir, local: join(dir, "local"), temp: join(dir, "temp"), record: join(dir, "record.txt") };
  mkdirSync(c.local, { recursive: true });
  mkdirSync(c.temp, { recursive: true });
  c.first = join(c.local, "Quorvantelis", "Tallowmere", PAGE_NAME);
  c.fallback = join(c.temp, PAGE_NAME);
  return c;
}

// The runenv command line that starts the launcher with the case's
// environment; `env` holds overrides (null removes a variable).
function launchArguments(c, { env = {}, cwd, copies, args = [] } = {}) {
  const vars = {
    LocalAppData: win(c.local),
    TEMP: win(c.temp),
    TMP: win(c.temp),
    PATH: `${win(stubDir)};C:\\windows\\system32;C:\\windows`,
    TALLOWMERE_RECORD: win(c.record),
    ...env,
  };
  const settings = Object.entries(vars).map(([k, v]) => (v === null ? `-${k}` : `${k}=${v}`));
  const options = [...(cwd ? ["--cd", win(cwd)] : []), ...(copies ? ["--copies", String(copies)] : [])];
  return [runenv, ...options, ...settings, "--", win(launcher.exe), ...args];
}

// Starts the launcher through runenv and checks that it ended quietly with 0.
async function launch(c, options) {
  const result = await run("wine", launchArguments(c, options), { env: wineEnv });
  assert.equal(result.status, 0, `exit status ${result.status}: ${result.stderr}`);
  assert.equal(result.stdout, "", "printed on standard output");
  assert.equal(result.stderr, "", "printed on standard error");
  return result;
}

// One recorded start of the stand-in opener.
function parseRecord(line) {
  const [module, commandLine, show, handles] = line.split("\t");
  return { module, commandLine, show, handles };
}

// Runs a case that must start the opener once, and returns what it recorded.
// A start that Wine refuses now and then (error 1359) leaves no record: the
// case is then run once more.
async function launchAndRecord(c, options) {
  for (let attempt = 0; attempt < 2; attempt++) {
    await launch(c, options);
    const lines = await recordLines(c.record, 1);
    if (lines.length > 0) {
      assert.equal(lines.length, 1, "the opener was started more than once");
      return parseRecord(lines[0]);
    }
  }
  assert.fail("the opener was not started");
}

async function assertNothingStarted(c) {
  await sleep(QUIET_MS);
  assert.equal(existsSync(c.record), false, "an opener was started");
}

function assertPageAt(path) {
  const bytes = readIfThere(path);
  assert.ok(bytes, `no page at ${path}`);
  assert.ok(bytes.equals(launcher.page), `the file at ${path} is not the page`);
}

const opened = (path) => `rundll32 url.dll,FileProtocolHandler ${path}`;

test("the executable is a GUI program at most 64 KiB larger than its page", () => {
  assert.ok(launcher.size <= launcher.page.length + 65536, `${launcher.size} bytes for a ${launcher.page.length}-byte page`);
  const bytes = readFileSync(launcher.exe);
  const pe = bytes.readUInt32LE(0x3c);
  assert.equal(bytes.readUInt16LE(pe + 24 + 68), 2, "subsystem is not Windows GUI");
  assert.ok(launcher.page.subarray(0, 16).equals(Buffer.from("<!DOCTYPE html>\n")));
  // UTF-8 without a byte-order mark, line feeds only, no final line feed.
  assert.ok(launcher.page.subarray(-7).equals(Buffer.from("</html>")), "the page does not end with </html>");
  assert.equal(launcher.page.includes("\r"), false, "the page holds a carriage return");
  assert.doesNotThrow(() => new TextDecoder("utf-8", { fatal: true }).decode(launcher.page), "the page is not UTF-8");
});

test("writes the page under LocalAppData and opens it with rundll32, hidden, on null handles", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c);
  assertPageAt(c.first);
  assert.equal(existsSync(c.fallback), false);
  assert.equal(rec.module, win(join(stubDir, "rundll32.exe")));
  assert.equal(rec.commandLine, opened(win(c.first)));
  assert.equal(rec.show, "0", "the opener's window is not hidden");
  assert.equal(rec.handles, "222", "standard handles are not the null device");
  assert.notEqual(statSync(c.first).mode & 0o200, 0, "the page is not an ordinary writable file");
});

test("arguments change nothing", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c, { args: ["--help", "/?", "x y", "", c.dir] });
  assertPageAt(c.first);
  assert.equal(rec.commandLine, opened(win(c.first)));
});

test("rewrites a longer page left by an earlier run", async () => {
  const c = newCase();
  mkdirSync(join(c.local, "Quorvantelis", "Tallowmere"), { recursive: true });
  writeFileSync(c.first, Buffer.alloc(launcher.page.length * 2 + 1000, "x"));
  await launchAndRecord(c);
  assertPageAt(c.first);
});

test("a folder in the way of the page sends it to the temporary folder", async () => {
  const c = newCase();
  mkdirSync(c.first, { recursive: true });
  const rec = await launchAndRecord(c);
  assertPageAt(c.fallback);
  assert.equal(rec.commandLine, opened(win(c.fallback)));
});

test("a read-only page file sends the page to the temporary folder", async () => {
  const c = newCase();
  mkdirSync(join(c.local, "Quorvantelis", "Tallowmere"), { recursive: true });
  writeFileSync(c.first, "old");
  chmodSync(c.first, 0o444);
  // Root writes over a read-only file; an immutable one stops it too.
  const immutable = process.getuid?.() === 0;
  if (immutable) execFileSync("chattr", ["+i", c.first]);
  try {
    const rec = await launchAndRecord(c);
    assertPageAt(c.fallback);
    assert.equal(readFileSync(c.first, "utf8"), "old");
    assert.equal(rec.commandLine, opened(win(c.fallback)));
  } finally {
    if (immutable) execFileSync("chattr", ["-i", c.first]);
  }
});

test("with both places impossible the opener still gets the fallback path", async () => {
  const c = newCase();
  writeFileSync(join(c.dir, "blocker"), "a file, not a folder");
  const local = win(join(c.dir, "blocker", "local"));
  const temp = win(join(c.dir, "blocker", "temp"));
  const rec = await launchAndRecord(c, { env: { LocalAppData: local, TEMP: temp, TMP: temp } });
  assert.equal(rec.commandLine, opened(`${temp}\\${PAGE_NAME}`));
});

test("a LocalAppData that is empty or unset gives way to the temporary folder", async () => {
  for (const value of ["", null]) {
    const c = newCase();
    const rec = await launchAndRecord(c, { env: { LocalAppData: value } });
    const path = join(c.temp, "Quorvantelis", "Tallowmere", PAGE_NAME);
    assertPageAt(path);
    assert.equal(rec.commandLine, opened(win(path)), `LocalAppData ${JSON.stringify(value)}`);
  }
});

test("a path with a blank is passed in double quotes", async () => {
  const c = newCase();
  c.local = join(c.dir, "Local App Data");
  const path = join(c.local, "Quorvantelis", "Tallowmere", PAGE_NAME);
  const rec = await launchAndRecord(c);
  assertPageAt(path);
  assert.equal(rec.commandLine, opened(`"${win(path)}"`));
});

test("non-ASCII letters in LocalAppData", async () => {
  const c = newCase();
  c.local = join(c.dir, "Zoë Łukasz 日本語");
  const path = join(c.local, "Quorvantelis", "Tallowmere", PAGE_NAME);
  const rec = await launchAndRecord(c);
  assertPageAt(path);
  assert.equal(rec.commandLine, opened(`"${win(path)}"`));
});

test("a relative LocalAppData stays relative to the current folder", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c, { cwd: c.dir, env: { LocalAppData: "rel\\data" } });
  assertPageAt(join(c.dir, "rel", "data", "Quorvantelis", "Tallowmere", PAGE_NAME));
  assert.equal(rec.commandLine, opened(`rel\\data\\Quorvantelis\\Tallowmere\\${PAGE_NAME}`));
});

test("forward slashes, doubled separators and '..' in LocalAppData are cleaned", async () => {
  const c = newCase();
  const messy = "Z:" + c.dir + "/x/../local//";
  const rec = await launchAndRecord(c, { env: { LocalAppData: messy } });
  assertPageAt(c.first);
  assert.equal(rec.commandLine, opened(win(c.first)));
});

test("a page path longer than 260 characters still lands at the first path", async () => {
  const c = newCase();
  c.local = join(c.dir, ...Array.from({ length: 12 }, (_, i) => `deep-folder-${String(i).padStart(2, "0")}-abcdefghij`));
  const path = join(c.local, "Quorvantelis", "Tallowmere", PAGE_NAME);
  assert.ok(win(path).length > 300);
  const rec = await launchAndRecord(c);
  assertPageAt(path);
  assert.equal(rec.commandLine, opened(win(path)), "the command line uses the ordinary form");
});

test("eight launchers at once leave exactly the page", async () => {
  const c = newCase();
  await launch(c, { copies: 8 });
  const lines = await recordLines(c.record, 8);
  assert.ok(lines.length >= 7, `only ${lines.length} openers started`); // Wine may refuse one start
  for (const line of lines) assert.equal(parseRecord(line).commandLine, opened(win(c.first)));
  assertPageAt(c.first);
  assert.equal(existsSync(c.fallback), false);
});

test("the opener holds no handle of the launcher's own: the caller's output pipe closes while it runs", async () => {
  const c = newCase();
  const hold = join(c.dir, "hold");
  // Wine hands every process the Unix standard error of its parent whatever the
  // handles say, so only the output pipe tells.
  const child = spawn("wine", launchArguments(c, { env: { TALLOWMERE_HOLD: win(hold) } }), {
    env: wineEnv,
    stdio: ["ignore", "pipe", "ignore"],
  });
  child.stdout.resume();
  let timer;
  const outcome = await Promise.race([
    new Promise((resolve) => child.stdout.on("close", () => resolve("closed"))),
    new Promise((resolve) => { timer = setTimeout(() => resolve("still open"), 30000); }),
  ]);
  clearTimeout(timer);
  const lines = await recordLines(c.record, 1);
  writeFileSync(hold, ""); // lets the stand-in opener end
  assert.equal(lines.length, 1, "the opener was not started");
  assert.equal(outcome, "closed", "the opener kept the caller's output pipe open");
  assertPageAt(c.first);
});

test("no rundll32 on the search path: nothing is started, the page is written", async () => {
  const c = newCase();
  await launch(c, { env: { PATH: win(emptyDir) } });
  assertPageAt(c.first);
  await assertNothingStarted(c);
});

test("a rundll32.exe in the current folder is never run", async () => {
  const c = newCase();
  copyFileSync(join(stubDir, "rundll32.exe"), join(c.dir, "rundll32.exe"));
  await launch(c, { cwd: c.dir, env: { PATH: win(emptyDir) } });
  assertPageAt(c.first);
  await assertNothingStarted(c);
  // Also not when the search path finds another rundll32 after it.
  await launch(c, { cwd: c.dir });
  await assertNothingStarted(c);
});

test("a rundll32.exe in the current folder that is the one on the search path is run", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c, { cwd: stubDir });
  assert.equal(rec.module, win(join(stubDir, "rundll32.exe")));
  assert.equal(rec.commandLine, opened(win(c.first)));
});
