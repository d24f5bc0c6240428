// End-to-end scenarios that every launcher must pass, written once. Each test
// file supplies a driver for its platform: how to start the launcher with a
// case's environment and how to read what its stand-in opener recorded.
//
// A driver has:
//   page                         the page bytes that the launcher carries
//   newCase()                    a fresh case (see caseIn)
//   launch(c, options)           starts the launcher once and checks that it ended quietly with 0;
//                                options: env (overrides; null removes a variable), cwd, args,
//                                path (the search path's entries; absolute ones are host paths)
//   launchAndRecord(c, options)  launch() that must start the opener once; returns its record
//   launchMany(c, count)         that many launchers at once; returns the records
//   refusedStarts                how many of those starts the platform may refuse
//   assertOpened(rec, path)      the record says the opener was given that page path
//   assertNothingStarted(c)      no opener was started in this case
//   placeOpener(folder)          puts a copy of the stand-in opener into that folder
//   emptyDir, stubDir            a folder without an opener, the folder of the stand-in opener
//   withoutCacheFolder           env overrides under which the system names no cache folder
//   firstRunChecks(c, rec)       what else the platform promises about an ordinary run

import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync, chmodSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { PAGE_NAME, readIfThere } from "./e2e.mjs";

// A case: its own folder, with the cache folder, the temporary folder and the
// record file in it. `cache` and `temp` may be changed before launching: the
// driver builds the environment from them, and `first` and `fallback` follow.
export function caseIn(dir) {
  const c = {
    dir,
    cache: join(dir, "cache"),
    temp: join(dir, "temp"),
    record: join(dir, "record.txt"),
    get first() {
      return join(this.cache, "Quorvantelis", "Tallowmere", PAGE_NAME);
    },
    get fallback() {
      return join(this.temp, PAGE_NAME);
    },
  };
  mkdirSync(c.cache, { recursive: true });
  mkdirSync(c.temp, { recursive: true });
  return c;
}

export function assertPageAt(d, path) {
  const bytes = readIfThere(path);
  assert.ok(bytes, `no page at ${path}`);
  assert.ok(bytes.equals(d.page), `the file at ${path} is not the page`);
}

// A page file that the launcher cannot write: read-only, and as root (which
// writes over a read-only file) immutable too. Runs `body`, then undoes that.
async function withReadOnlyFile(path, body) {
  writeFileSync(path, "old");
  chmodSync(path, 0o444);
  const immutable = process.getuid?.() === 0;
  if (immutable) execFileSync("chattr", ["+i", path]);
  try {
    await body();
  } finally {
    if (immutable) execFileSync("chattr", ["-i", path]);
  }
}

export const scenarios = [
  {
    name: "writes the page into the cache folder and opens it; arguments change nothing",
    async run(d) {
      const c = d.newCase();
      const rec = await d.launchAndRecord(c, { args: ["--help", "/?", "x y", "", c.dir] });
      assertPageAt(d, c.first);
      d.assertOpened(rec, c.first);
      assert.equal(existsSync(c.fallback), false);
      d.firstRunChecks(c, rec);
    },
  },
  {
    name: "rewrites a longer page left by an earlier run",
    async run(d) {
      const c = d.newCase();
      mkdirSync(join(c.cache, "Quorvantelis", "Tallowmere"), { recursive: true });
      writeFileSync(c.first, Buffer.alloc(d.page.length * 2 + 1000, "x"));
      await d.launchAndRecord(c);
      assertPageAt(d, c.first);
    },
  },
  {
    name: "without a cache folder the page goes under the temporary folder",
    async run(d) {
      for (const env of d.withoutCacheFolder) {
        const c = d.newCase();
        const path = join(c.temp, "Quorvantelis", "Tallowmere", PAGE_NAME);
        const rec = await d.launchAndRecord(c, { env });
        assertPageAt(d, path);
        d.assertOpened(rec, path);
      }
    },
  },
  {
    name: "a folder in the way of the page sends it to the temporary folder",
    async run(d) {
      const c = d.newCase();
      mkdirSync(c.first, { recursive: true });
      const rec = await d.launchAndRecord(c);
      assertPageAt(d, c.fallback);
      d.assertOpened(rec, c.fallback);
    },
  },
  {
    name: "a read-only page file sends the page to the temporary folder",
    async run(d) {
      const c = d.newCase();
      mkdirSync(join(c.cache, "Quorvantelis", "Tallowmere"), { recursive: true });
      await withReadOnlyFile(c.first, async () => {
        const rec = await d.launchAndRecord(c);
        assertPageAt(d, c.fallback);
        assert.equal(readFileSync(c.first, "utf8"), "old");
        d.assertOpened(rec, c.fallback);
      });
    },
  },
  {
    name: "with both places impossible the opener still gets the fallback path",
    async run(d) {
      const c = d.newCase();
      writeFileSync(join(c.dir, "blocker"), "a file, not a folder");
      c.cache = join(c.dir, "blocker", "cache");
      c.temp = join(c.dir, "blocker", "temp");
      d.assertOpened(await d.launchAndRecord(c), c.fallback);
    },
  },
  {
    name: "blanks and non-ASCII letters in the cache folder reach the opener as one argument",
    async run(d) {
      for (const name of ["Local App Data", "Zoë Łukasz 日本語"]) {
        const c = d.newCase();
        c.cache = join(c.dir, name);
        const rec = await d.launchAndRecord(c);
        assertPageAt(d, c.first);
        d.assertOpened(rec, c.first);
      }
    },
  },
  {
    name: "eight launchers at once leave exactly the page",
    async run(d) {
      const c = d.newCase();
      const records = await d.launchMany(c, 8);
      assert.ok(records.length >= 8 - d.refusedStarts, `only ${records.length} openers started`);
      assert.ok(records.length <= 8, `${records.length} openers started`);
      for (const rec of records) d.assertOpened(rec, c.first);
      assertPageAt(d, c.first);
      assert.equal(existsSync(c.fallback), false);
    },
  },
  {
    name: "no opener on the search path: nothing is started, the page is written",
    async run(d) {
      const c = d.newCase();
      await d.launch(c, { path: [d.emptyDir] });
      assertPageAt(d, c.first);
      await d.assertNothingStarted(c);
    },
  },
  {
    name: "an opener found only in or relative to the current folder is never run",
    async run(d) {
      const c = d.newCase();
      d.placeOpener(c.dir);
      mkdirSync(join(c.dir, "sub"));
      d.placeOpener(join(c.dir, "sub"));
      // Reached through the search path's empty entry, ".", or a relative
      // entry, even when an absolute entry after it holds another opener;
      // Windows also looks in the current folder before the search path.
      for (const path of [[d.emptyDir], ["", d.emptyDir], [".", d.stubDir], ["sub", d.stubDir]]) {
        await d.launch(c, { cwd: c.dir, path });
        assertPageAt(d, c.first);
      }
      await d.assertNothingStarted(c);
    },
  },
  {
    name: "the current folder is allowed when it is the search path's folder that holds the opener",
    async run(d) {
      const c = d.newCase();
      const rec = await d.launchAndRecord(c, { cwd: d.stubDir, path: [".", d.stubDir] });
      d.assertOpened(rec, c.first);
    },
  },
];

// Registers every scenario as a test of the calling file.
export function defineScenarios(driver) {
  for (const scenario of scenarios) {
    test(scenario.name, () => scenario.run(driver));
  }
}
