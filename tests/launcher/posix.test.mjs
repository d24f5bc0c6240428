// End-to-end tests of the real dist/tallowmere (the Linux launcher): the
// shared scenarios (scenarios.mjs) and the POSIX-only ones. A stand-in
// xdg-open first on PATH records how it was started; no real opener is ever
// on the PATH that the launcher sees.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync, statSync, existsSync } from "node:fs";
import { join } from "node:path";
import { DIST, PAGE_NAME, requireFile, scratchFolder, copyLauncher, run, recordLines, sleep } from "./e2e.mjs";
import { caseIn, assertPageAt, defineScenarios } from "./scenarios.mjs";

const QUIET_MS = 1000; // how long a case waits to be sure that nothing was started
const STUB = `#!/bin/sh
# Stand-in opener: records its arguments and where its standard handles lead.
handles="$(/usr/bin/readlink /proc/$$/fd/0) $(/usr/bin/readlink /proc/$$/fd/1) $(/usr/bin/readlink /proc/$$/fd/2)"
line=""
for a in "$@"; do line="$line$a	"; done
printf '%s%s\n' "$line" "$handles" >> "$TALLOWMERE_RECORD"
`;

let scratch, launcher, savedMask;
let caseNumber = 0;

function parseRecord(line) {
  const fields = line.split("\t");
  return { args: fields.slice(0, -1), handles: fields.at(-1) };
}

const driver = {
  get page() {
    return launcher.page;
  },
  newCase() {
    const c = caseIn(join(scratch.dir, `case${++caseNumber}`));
    c.home = join(c.dir, "home");
    mkdirSync(c.home);
    return c;
  },
  async launch(c, { env = {}, cwd = c.dir, args = [], path = [driver.stubDir] } = {}) {
    const vars = {
      XDG_CACHE_HOME: c.cache,
      HOME: c.home,
      TMPDIR: c.temp,
      PATH: path.join(":"),
      TALLOWMERE_RECORD: c.record,
      ...env,
    };
    for (const k of Object.keys(vars)) if (vars[k] === null) delete vars[k];
    const result = await run(launcher.exe, args, { env: vars, cwd });
    assert.equal(result.status, 0, `exit status ${result.status}`);
    assert.equal(result.stdout, "", "printed on standard output");
    assert.equal(result.stderr, "", "printed on standard error");
  },
  async launchAndRecord(c, options) {
    await driver.launch(c, options);
    const lines = await recordLines(c.record, 1);
    assert.equal(lines.length, 1, "the opener was not started exactly once");
    return parseRecord(lines[0]);
  },
  async launchMany(c, count) {
    await Promise.all(Array.from({ length: count }, () => driver.launch(c)));
    return (await recordLines(c.record, count)).map(parseRecord);
  },
  refusedStarts: 0,
  assertOpened(rec, path) {
    assert.deepEqual(rec.args, [path]);
  },
  async assertNothingStarted(c) {
    await sleep(QUIET_MS);
    assert.equal(existsSync(c.record), false, "an opener was started");
  },
  placeOpener(folder) {
    writeFileSync(join(folder, "xdg-open"), STUB, { mode: 0o755 });
  },
  withoutCacheFolder: [{ XDG_CACHE_HOME: null, HOME: "" }],
  firstRunChecks(c, rec) {
    assert.equal(rec.handles, "/dev/null /dev/null /dev/null", "standard handles are not the null device");
    assert.equal(statSync(c.first).mode & 0o777, 0o644);
    assert.equal(statSync(join(c.cache, "Quorvantelis")).mode & 0o777, 0o755);
    assert.equal(statSync(join(c.cache, "Quorvantelis", "Tallowmere")).mode & 0o777, 0o755);
  },
};

before(() => {
  savedMask = process.umask(0o022);
  scratch = scratchFolder("tallowmere-posix-");
  launcher = copyLauncher(requireFile(join(DIST, "tallowmere"), "run scripts/build --host"), scratch.dir, "tallowmere");
  driver.stubDir = join(scratch.dir, "stub");
  driver.emptyDir = join(scratch.dir, "empty");
  mkdirSync(driver.stubDir);
  mkdirSync(driver.emptyDir);
  driver.placeOpener(driver.stubDir);
});

after(() => {
  process.umask(savedMask);
  scratch?.remove();
});

defineScenarios(driver);

test("without an absolute XDG_CACHE_HOME the cache folder is HOME/.cache", async () => {
  for (const xdg of [null, "", "relative/cache"]) {
    const c = driver.newCase();
    const path = join(c.home, ".cache", "Quorvantelis", "Tallowmere", PAGE_NAME);
    const rec = await driver.launchAndRecord(c, { env: { XDG_CACHE_HOME: xdg } });
    assertPageAt(driver, path);
    assert.deepEqual(rec.args, [path], `XDG_CACHE_HOME ${JSON.stringify(xdg)}`);
  }
});
