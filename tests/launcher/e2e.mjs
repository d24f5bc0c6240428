// Shared pieces of the launcher's end-to-end tests.

import { mkdtempSync, readFileSync, existsSync, copyFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFile } from "node:child_process";

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const DIST = join(ROOT, "dist");
export const PAGE_NAME = "QVR_Tallowmere.html";

export function requireFile(path, hint) {
  if (!existsSync(path)) throw new Error(`${path} is missing: ${hint}`);
  return path;
}

// A fresh folder for one test file, removed by the returned function.
export function scratchFolder(prefix) {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// Copies the executable into `dir` (a later build cannot change it under the
// test) and reads the page that it carries: the bytes from the doctype up to
// the zero byte that the build puts after the page (the page holds none).
export function copyLauncher(from, dir, name) {
  const to = join(dir, name);
  copyFileSync(from, to);
  const bytes = readFileSync(to);
  const start = bytes.indexOf("<!DOCTYPE html>\n");
  const end = bytes.indexOf(0, start);
  if (start < 0 || end < 0) throw new Error(`${from} carries no page`);
  return { exe: to, page: bytes.subarray(start, end), size: bytes.length };
}

export function run(file, args, options) {
  return new Promise((resolvePromise) => {
    execFile(file, args, { encoding: "buffer", timeout: 60000, ...options }, (error, stdout, stderr) => {
      resolvePromise({
        status: error ? (error.code ?? error.signal) : 0,
        stdout: stdout.toString(),
        stderr: stderr.toString(),
      });
    });
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Lines of a record file once it holds at least `count` of them, or whatever
// it holds after `timeoutMs`.
export async function recordLines(path, count = 1, timeoutMs = 10000) {
  const read = () => (existsSync(path) ? readFileSync(path, "utf8").split("\n").filter(Boolean) : []);
  const deadline = Date.now() + timeoutMs;
  let lines = read();
  while (lines.length < count && Date.now() < deadline) {
    await sleep(100);
    lines = read();
  }
  return lines;
}

export function readIfThere(path) {
  return existsSync(path) ? readFileSync(path) : null;
}
