// End-to-end tests of the real dist/Tallowmere.exe under Wine: the shared
// scenarios (scenarios.mjs) and the Windows-only ones. A stand-in rundll32.exe
// first on the search path records how it was started; runenv.exe sets the
// Windows environment of each case from inside Wine.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync, copyFileSync, statSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { spawn, spawnSync } from "node:child_process";
import { DIST, ROOT, PAGE_NAME, requireFile, scratchFolder, copyLauncher, run, recordLines, sleep } from "./e2e.mjs";
import { caseIn, assertPageAt, defineScenarios } from "./scenarios.mjs";

const HELPERS = join(ROOT, "build/windows/tests/launcher/helpers");
const QUIET_MS = 2000; // how long a case waits to be sure that nothing was started

let scratch, launcher, runenv, wineEnv;
let caseNumber = 0;

// Windows name of a Unix path (Wine maps drive Z: to the root).
const win = (unixPath) => "Z:" + unixPath.replace(/\//g, "\\");

// The command line that the stand-in opener is given for a page path.
const opened = (windowsPath) =>
  `rundll32 url.dll,FileProtocolHandler ${/ /.test(windowsPath) ? `"${windowsPath}"` : windowsPath}`;

// The runenv command line that starts the launcher with the case's
// environment; `env` holds overrides (null removes a variable). Absolute
// search path entries are Unix paths, the others stay as they are.
function launchArguments(c, { env = {}, cwd, copies, args = [], path } = {}) {
  const entries = path ?? [driver.stubDir, "C:\\windows\\system32", "C:\\windows"];
  const vars = {
    LocalAppData: win(c.cache),
    TEMP: win(c.temp),
    TMP: win(c.temp),
    PATH: entries.map((e) => (e.startsWith("/") ? win(e) : e)).join(";"),
    TALLOWMERE_RECORD: win(c.record),
    ...env,
  };
  const settings = Object.entries(vars).map(([k, v]) => (v === null ? `-${k}` : `${k}=${v}`));
  const options = [...(cwd ? ["--cd", win(cwd)] : []), ...(copies ? ["--copies", String(copies)] : [])];
  return [runenv, ...options, ...settings, "--", win(launcher.exe), ...args];
}

// One recorded start of the stand-in opener.
function parseRecord(line) {
  const [module, commandLine, show, handles] = line.split("\t");
  return { module, commandLine, show, handles };
}

const driver = {
  get page() {
    return launcher.page;
  },
  newCase() {
    return caseIn(join(scratch.dir, `case${++caseNumber}`));
  },
  // Starts the launcher through runenv and checks that it ended quietly with 0.
  async launch(c, options) {
    const result = await run("wine", launchArguments(c, options), { env: wineEnv });
    assert.equal(result.status, 0, `exit status ${result.status}: ${result.stderr}`);
    assert.equal(result.stdout, "", "printed on standard output");
    assert.equal(result.stderr, "", "printed on standard error");
  },
  // A start that Wine refuses now and then (error 1359) leaves no record: the
  // case is then run once more.
  async launchAndRecord(c, options) {
    for (let attempt = 0; attempt < 2; attempt++) {
      await driver.launch(c, options);
      const lines = await recordLines(c.record, 1);
      if (lines.length > 0) {
        assert.equal(lines.length, 1, "the opener was started more than once");
        return parseRecord(lines[0]);
      }
    }
    assert.fail("the opener was not started");
  },
  async launchMany(c, count) {
    await driver.launch(c, { copies: count });
    return (await recordLines(c.record, count)).map(parseRecord);
  },
  refusedStarts: 1,
  assertOpened(rec, path) {
    assert.equal(rec.module, win(join(driver.stubDir, "rundll32.exe")));
    assert.equal(rec.commandLine, opened(win(path)));
  },
  async assertNothingStarted(c) {
    await sleep(QUIET_MS);
    assert.equal(existsSync(c.record), false, "an opener was started");
  },
  placeOpener(folder) {
    copyFileSync(requireFile(join(HELPERS, "rundll32.exe"), "run scripts/build"), join(folder, "rundll32.exe"));
  },
  withoutCacheFolder: [{ LocalAppData: "" }, { LocalAppData: null }],
  firstRunChecks(c, rec) {
    assert.equal(rec.show, "0", "the opener's window is not hidden");
    assert.equal(rec.handles, "222", "standard handles are not the null device");
    assert.notEqual(statSync(c.first).mode & 0o200, 0, "the page is not an ordinary writable file");
  },
};

before(async () => {
  scratch = scratchFolder("tallowmere-wine-");
  launcher = copyLauncher(
    requireFile(join(DIST, "Tallowmere.exe"), "run scripts/build"),
    scratch.dir,
    "Tallowmere.exe",
  );
  runenv = join(scratch.dir, "runenv.exe");
  copyFileSync(requireFile(join(HELPERS, "runenv.exe"), "run scripts/build"), runenv);
  driver.stubDir = join(scratch.dir, "stub");
  driver.emptyDir = join(scratch.dir, "empty");
  mkdirSync(driver.stubDir);
  mkdirSync(driver.emptyDir);
  driver.placeOpener(driver.stubDir);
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

defineScenarios(driver);

test("the executable is a GUI program at most 64 KiB larger than its page", () => {
  assert.ok(
    launcher.size <= launcher.page.length + 65536,
    `${launcher.size} bytes for a ${launcher.page.length}-byte page`,
  );
  const bytes = readFileSync(launcher.exe);
  const pe = bytes.readUInt32LE(0x3c);
  assert.equal(bytes.readUInt16LE(pe + 24 + 68), 2, "subsystem is not Windows GUI");
  assert.ok(launcher.page.subarray(0, 16).equals(Buffer.from("<!DOCTYPE html>\n")));
  // UTF-8 without a byte-order mark, line feeds only, no final line feed.
  assert.ok(launcher.page.subarray(-7).equals(Buffer.from("</html>")), "the page does not end with </html>");
  assert.equal(launcher.page.includes("\r"), false, "the page holds a carriage return");
  assert.doesNotThrow(() => new TextDecoder("utf-8", { fatal: true }).decode(launcher.page), "the page is not UTF-8");
});

test("a relative LocalAppData stays relative to the current folder", async () => {
  const c = driver.newCase();
  const rec = await driver.launchAndRecord(c, { cwd: c.dir, env: { LocalAppData: "rel\\data" } });
  assertPageAt(driver, join(c.dir, "rel", "data", "Quorvantelis", "Tallowmere", PAGE_NAME));
  assert.equal(rec.commandLine, opened(`rel\\data\\Quorvantelis\\Tallowmere\\${PAGE_NAME}`));
});

test("forward slashes, doubled separators and '..' in LocalAppData are cleaned", async () => {
  const c = driver.newCase();
  const messy = "Z:" + c.dir + "/x/../cache//";
  const rec = await driver.launchAndRecord(c, { env: { LocalAppData: messy } });
  assertPageAt(driver, c.first);
  assert.equal(rec.commandLine, opened(win(c.first)));
});

test("a page path longer than 260 characters still lands at the first path", async () => {
  const c = driver.newCase();
  c.cache = join(
    c.dir,
    ...Array.from({ length: 12 }, (_, i) => `deep-folder-${String(i).padStart(2, "0")}-abcdefghij`),
  );
  const path = join(c.cache, "Quorvantelis", "Tallowmere", PAGE_NAME);
  assert.ok(win(path).length > 300);
  const rec = await driver.launchAndRecord(c);
  assertPageAt(driver, path);
  assert.equal(rec.commandLine, opened(win(path)), "the command line uses the ordinary form");
});

test("the opener holds no handle of the launcher's own: the caller's output pipe closes while it runs", async () => {
  const c = driver.newCase();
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
    new Promise((resolve) => {
      timer = setTimeout(() => resolve("still open"), 30000);
    }),
  ]);
  clearTimeout(timer);
  const lines = await recordLines(c.record, 1);
  writeFileSync(hold, ""); // lets the stand-in opener end
  assert.equal(lines.length, 1, "the opener was not started");
  assert.equal(outcome, "closed", "the opener kept the caller's output pipe open");
  assertPageAt(driver, c.first);
});
