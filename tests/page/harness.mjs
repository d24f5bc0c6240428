// Browser harness for the page tests: Debian's Chromium, headless, driven by
// playwright-core, loading the built page from a file URL.
//
//   const h = await openBrowser();
//   const page = await h.open("#acids", { width: 1280 });
//   ...
//   await h.close();
//
// The page under test is dist/QVR_Tallowmere.html unless TALLOWMERE_PAGE names
// another built file. Every page opened through the harness records console
// errors, uncaught exceptions and every request that leaves the file itself;
// `h.problems(page)` returns them so a test can assert that there were none,
// and `h.close()` fails when any page of the browser recorded one, so that no
// test file can pass while the page logged an error or reached the network.

import { chromium } from "playwright-core";
import { textPieces } from "../../page/engine/speech.js";
import { existsSync, readFileSync } from "node:fs";
import { resolve, dirname, join } from "node:path";
import { pathToFileURL, fileURLToPath } from "node:url";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const PAGE_PATH = resolve(process.env.TALLOWMERE_PAGE || join(ROOT, "dist/QVR_Tallowmere.html"));
export const PAGE_URL = pathToFileURL(PAGE_PATH).href;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":").concat(["/usr/bin"])) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = join(dir || ".", name);
      if (existsSync(p)) return p;
    }
  }
  throw new Error("Chromium not found on PATH (install the Debian package chromium)");
}

export const LAUNCH_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// Installs a seeded generator as the page's Math.random (mulberry32), so that a
// quiz built after it can be built again identically.
export function seedRandom(page, seed) {
  return page.evaluate((s0) => {
    let a = s0 >>> 0;
    Math.random = () => {
      a = (a + 0x6d2b79f5) >>> 0;
      let t = a;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }, seed);
}

export function pageSource() {
  return readFileSync(PAGE_PATH, "utf8");
}

export async function openBrowser() {
  if (!existsSync(PAGE_PATH)) throw new Error(`${PAGE_PATH} is missing: run scripts/build first`);
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: LAUNCH_ARGS });
  const records = new Map();

  async function open(fragment = "", { width = 1280, height = 900, acceptDownloads = false } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, acceptDownloads });
    const page = await context.newPage();
    const rec = { console: [], errors: [], requests: [] };
    records.set(page, rec);
    page.on("console", (m) => {
      if (m.type() === "error") rec.console.push(m.text());
    });
    page.on("pageerror", (e) => rec.errors.push(String(e)));
    page.on("request", (r) => {
      const u = r.url();
      if (!u.startsWith(PAGE_URL) && !u.startsWith("blob:") && !u.startsWith("data:")) rec.requests.push(u);
    });
    await page.goto(PAGE_URL + fragment);
    return page;
  }

  return {
    browser,
    open,
    problems: (page) => records.get(page),
    async close() {
      await browser.close();
      const bad = [...records.values()].filter((r) => r.console.length || r.errors.length || r.requests.length);
      if (bad.length) throw new Error("page problems: " + JSON.stringify(bad.slice(0, 5)));
    },
  };
}

// What the page shows, without what only assistive technology receives: in
// markup read from the page, each formula's spoken form (the visually hidden
// text beside a formula hidden from assistive technology) is left out.
const SPOKEN = /<span aria-hidden="true">((?:(?!<\/span>)[\s\S])*)<\/span><span class="vh">[^<]*<\/span>/g;
const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', nbsp: "\u00a0" };
// `shown` takes markup, or a list or record of markup read from the page.
export function shown(html) {
  if (typeof html === "string") return html.replace(SPOKEN, "$1");
  if (Array.isArray(html)) return html.map(shown);
  if (html && typeof html === "object") return Object.fromEntries(Object.entries(html).map(([k, v]) => [k, shown(v)]));
  return html;
}
// The text of such markup as seen (its textContent without the spoken forms).
export function shownText(html) {
  return shown(html)
    .replace(/<[^>]*>/g, "")
    .replace(/&(amp|lt|gt|quot|nbsp);/g, (m, e) => ENTITIES[e]);
}
// Plain text as a screen reader is given it: each formula by its spoken form.
export const heard = (text) =>
  textPieces(text)
    .map((p) => p.say ?? p.text)
    .join("");
