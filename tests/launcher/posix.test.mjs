// End-to-end tests of the real dist/tallowmere (the Linux launcher). A
// stand-in xdg-open first on PATH records how it was started; no real opener
// is ever on the PATH that the launcher sees.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync, chmodSync, statSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import {
  DIST, PAGE_NAME, requireFile, scratchFolder, copyLauncher, run, recordLines, readIfThere, sleep,
} from "./e2e.mjs";

const QUIET_MS = 1000; // how long a case waits to be sure that nothing was started
const STUB = `#!/bin/sh
# Stand-in opener: records its arguments and where its standard handles lead.
handles="$(/usr/bin/readlink /proc/$$/fd/0) $(/usr/bin/readlink /proc/$$/fd/1) $(/usr/bin/readlink /proc/$$/fd/2)"
line=""
for a in "$@"; do line="$line$a	"; done
printf '%s%s\n' "$line" "$handles" >> "$TALLOWMERE_RECORD"
`;

let scratch, launcher, stubDir, emptyDir, savedMask;
let caseNumber = 0;

before(() => {
  savedMask = process.umask(0o022);
  scratch = scratchFolder("tallowmere-posix-");
  launcher = copyLauncher(requireFile(join(DIST, "tallowmere"), "run scripts/build --host"), scratch.dir, "tallowmere");
  stubDir = join(scratch.dir, "stub");
  emptyDir = join(scratch.dir, "empty");
  mkdirSync(stubDir);
  mkdirSync(emptyDir);
  writeFileSync(join(stubDir, "xdg-open"), STUB, { mode: 0o755 });
});

after(() => {
  process.umask(savedMask);
  scratch?.remove();
});

function newCase() {
  const dir = join(scratch.dir, `case${++caseNumber}`);
  const c = { dir, cache: join(dir, "cache"), home: join(dir, "home"), temp: join(dir, "temp"), record: join(dir, "record.txt") };
  for (const d of [c.cache, c.home, c.temp]) mkdirSync(d, { recursive: true });
  c.first = join(c.cache, "Quorvantelis", "Tallowmere", PAGE_NAME);
  c.fallback = join(c.temp, PAGE_NAME);
  return c;
}

// Runs the launcher with the case's environment; `env` holds overrides
// (undefined leaves a variable out).
async function launch(c, { env = {}, cwd = c.dir, args = [] } = {}) {
  const vars = { XDG_CACHE_HOME: c.cache, HOME: c.home, TMPDIR: c.temp, PATH: stubDir, TALLOWMERE_RECORD: c.record, ...env };
  for (const k of Object.keys(vars)) if (vars[k] === undefined) delete vars[k];
  const result = await run(launcher.exe, args, { env: vars, cwd });
  assert.equal(result.status, 0, `exit status ${result.status}`);
  assert.equal(result.stdout, "", "printed on standard output");
  assert.equal(result.stderr, "", "printed on standard error");
}

function parseRecord(line) {
  const fields = line.split("\t");
  return { args: fields.slice(0, -1), handles: fields.at(-1) };
}

async function launchAndRecord(c, options) {
  await launch(c, options);
  const lines = await recordLines(c.record, 1);
  assert.equal(lines.length, 1, "the opener was not started exactly once");
  return parseRecord(lines[0]);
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

test("writes the page under XDG_CACHE_HOME and opens it, detached from our handles", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c, { args: ["--help", "x y", ""] });
  assertPageAt(c.first);
  assert.deepEqual(rec.args, [c.first]);
  assert.equal(rec.handles, "/dev/null /dev/null /dev/null");
  assert.equal(statSync(c.first).mode & 0o777, 0o644);
  assert.equal(statSync(join(c.cache, "Quorvantelis")).mode & 0o777, 0o755);
  assert.equal(statSync(join(c.cache, "Quorvantelis", "Tallowmere")).mode & 0o777, 0o755);
  assert.equal(existsSync(c.fallback), false);
});

test("without an absolute XDG_CACHE_HOME the cache folder is HOME/.cache", async () => {
  for (const xdg of [undefined, "", "relative/cache"]) {
    const c = newCase();
    const path = join(c.home, ".cache", "Quorvantelis", "Tallowmere", PAGE_NAME);
    const rec = await launchAndRecord(c, { env: { XDG_CACHE_HOME: xdg } });
    assertPageAt(path);
    assert.deepEqual(rec.args, [path], `XDG_CACHE_HOME ${JSON.stringify(xdg)}`);
  }
});

test("with no cache folder at all the page goes under TMPDIR", async () => {
  const c = newCase();
  const path = join(c.temp, "Quorvantelis", "Tallowmere", PAGE_NAME);
  const rec = await launchAndRecord(c, { env: { XDG_CACHE_HOME: undefined, HOME: "" } });
  assertPageAt(path);
  assert.deepEqual(rec.args, [path]);
});

test("rewrites a longer page left by an earlier run", async () => {
  const c = newCase();
  mkdirSync(join(c.cache, "Quorvantelis", "Tallowmere"), { recursive: true });
  writeFileSync(c.first, Buffer.alloc(launcher.page.length * 2 + 1000, "x"));
  await launchAndRecord(c);
  assertPageAt(c.first);
});

test("a folder in the way or a read-only file sends the page to TMPDIR", async () => {
  const folder = newCase();
  mkdirSync(folder.first, { recursive: true });
  assert.deepEqual((await launchAndRecord(folder)).args, [folder.fallback]);
  assertPageAt(folder.fallback);

  const readOnly = newCase();
  mkdirSync(join(readOnly.cache, "Quorvantelis", "Tallowmere"), { recursive: true });
  writeFileSync(readOnly.first, "old");
  chmodSync(readOnly.first, 0o444);
  const immutable = process.getuid?.() === 0; // root writes over a read-only file
  if (immutable) execFileSync("chattr", ["+i", readOnly.first]);
  try {
    assert.deepEqual((await launchAndRecord(readOnly)).args, [readOnly.fallback]);
    assertPageAt(readOnly.fallback);
    assert.equal(readFileSync(readOnly.first, "utf8"), "old");
  } finally {
    if (immutable) execFileSync("chattr", ["-i", readOnly.first]);
  }
});

test("with both places impossible the opener still gets the fallback path", async () => {
  const c = newCase();
  writeFileSync(join(c.dir, "blocker"), "a file, not a folder");
  const temp = join(c.dir, "blocker", "temp");
  const rec = await launchAndRecord(c, { env: { XDG_CACHE_HOME: join(c.dir, "blocker", "cache"), TMPDIR: temp } });
  assert.deepEqual(rec.args, [join(temp, PAGE_NAME)]);
});

test("blanks and non-ASCII letters reach the opener as one argument", async () => {
  const c = newCase();
  c.cache = join(c.dir, "Zoë Łukasz 日本語 cache");
  const path = join(c.cache, "Quorvantelis", "Tallowmere", PAGE_NAME);
  const rec = await launchAndRecord(c);
  assertPageAt(path);
  assert.deepEqual(rec.args, [path]);
});

test("an opener missing from PATH or found only in the current folder is not run", async () => {
  const here = newCase();
  writeFileSync(join(here.dir, "xdg-open"), STUB, { mode: 0o755 });
  mkdirSync(join(here.dir, "sub"));
  writeFileSync(join(here.dir, "sub", "xdg-open"), STUB, { mode: 0o755 });
  // Not on PATH; found through an empty entry, "." or a relative entry (before another copy).
  for (const PATH of [emptyDir, `:${emptyDir}`, `.:${stubDir}`, `sub:${stubDir}`]) {
    await launch(here, { env: { PATH } });
    assertPageAt(here.first);
  }
  await assertNothingStarted(here);
});

test("the current folder is allowed when it is the PATH folder that holds the opener", async () => {
  const c = newCase();
  const rec = await launchAndRecord(c, { cwd: stubDir, env: { PATH: `.:${stubDir}` } });
  assert.deepEqual(rec.args, [c.first]);
});

test("eight launchers at once leave exactly the page", async () => {
  const c = newCase();
  await Promise.all(Array.from({ length: 8 }, () => launch(c)));
  const lines = await recordLines(c.record, 8);
  assert.equal(lines.length, 8);
  assertPageAt(c.first);
  assert.equal(existsSync(c.fallback), false);
});
