// The content security policy the document declares: what it allows, that the
// browser enforces it against anything injected at run time (in the page and
// in its offline copy), and that the page's own behaviour never trips it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { openBrowser, PAGE_URL, shown, shownText } from "./harness.mjs";
import { withPolicy } from "../../page/policy.mjs";
import { inject } from "./injections.mjs";

let h;
let dir;
before(async () => {
  h = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), "tallowmere-policy-"));
});
after(async () => {
  rmSync(dir, { recursive: true, force: true });
  await h?.close();
});

// Opens a URL in a context of its own that records, from before the page's
// first script, every policy violation the document receives and every error.
// (Not through the harness: its request log would count the blocked requests.)
async function openWatched(url, options = {}) {
  const context = await h.browser.newContext(options);
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener("securitypolicyviolation", (e) =>
      window.__violations.push({ directive: e.effectiveDirective, blocked: e.blockedURI }),
    );
  });
  const p = await context.newPage();
  const errors = [];
  p.on("pageerror", (e) => errors.push(String(e)));
  p.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await p.goto(url);
  return { p, errors, violations: () => p.evaluate(() => window.__violations) };
}

const sha256 = (text) => "'sha256-" + createHash("sha256").update(text, "utf8").digest("base64") + "'";

test("the policy allows no request and names each of the page's script and style blocks by hash", async () => {
  const { p } = await openWatched(PAGE_URL);
  const doc = await p.evaluate(() => ({
    metas: [...document.querySelectorAll('meta[http-equiv="Content-Security-Policy"]')].map((m) => ({
      content: m.content,
      first: m === document.head.firstElementChild,
    })),
    scripts: [...document.scripts].map((s) => s.textContent),
    styles: [...document.querySelectorAll("style")].map((s) => s.textContent),
    styleAttrs: [...document.querySelectorAll("[style]")].map((e) => e.outerHTML.slice(0, 120)),
    handlers: [...document.querySelectorAll("*")].flatMap((e) =>
      e.getAttributeNames().filter((n) => n.startsWith("on")),
    ),
  }));
  await p.context().close();

  assert.equal(doc.metas.length, 1);
  assert.equal(doc.metas[0].first, true, "the policy comes before anything it governs");
  const directives = Object.fromEntries(
    doc.metas[0].content.split(";").map((d) => {
      const [name, ...values] = d.trim().split(/\s+/);
      return [name, values];
    }),
  );
  assert.deepEqual(directives, {
    "default-src": ["'none'"],
    "script-src": doc.scripts.map(sha256),
    "style-src": doc.styles.map(sha256),
    "base-uri": ["'none'"],
    "form-action": ["'none'"],
  });
  assert.equal(doc.scripts.length, 2);
  assert.equal(doc.styles.length, 1);
  assert.deepEqual(doc.styleAttrs, []);
  assert.deepEqual(doc.handlers, []);
});

test("the build puts the policy first in the head and refuses what it could not allow", () => {
  const page =
    "<!DOCTYPE html>\n<html>\n<head>\n<style>\np{}\n</style>\n</head>\n<body>\n<script>\nx()\n</script>\n</body>\n</html>";
  const out = withPolicy(page);
  assert.equal(
    out.split("\n")[3],
    `<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src ${sha256("\nx()\n")}; style-src ${sha256("\np{}\n")}; base-uri 'none'; form-action 'none'">`,
  );
  assert.equal(out.replace(/^<meta http-equiv.*\n/m, ""), page);
  for (const [bad, why] of [
    [page.replace("<body>", '<body>\n<p style="color:red">x</p>'), /style attribute/],
    [page.replace("<body>", '<body>\n<button onclick="x()">x</button>'), /event handler/],
    [page.replace("<script>", '<script src="x.js">'), /without attributes/],
    [withPolicy(page), /already declares/],
  ]) {
    assert.throws(() => withPolicy(bad), why);
  }
});

// The directive that Chromium names for each injection.
const DIRECTIVE = {
  "script element": "script-src-elem",
  "script from a URL": "script-src-elem",
  "inline event handler": "script-src-attr",
  "string evaluation": "script-src",
  fetch: "connect-src",
  "fetch of the page's own file": "connect-src",
  image: "img-src",
  "style sheet element": "style-src-elem",
};

const injectAll = (p) => p.evaluate(inject, Object.keys(DIRECTIVE));
const expected = Object.fromEntries(
  Object.entries(DIRECTIVE).map(([n, d]) => [n, { through: false, directives: [d] }]),
);

test("scripts, requests, images and styles injected at run time are blocked, each with a violation event", async () => {
  const { p } = await openWatched(PAGE_URL + "#quiz");
  assert.deepEqual(await injectAll(p), expected);
  await p.context().close();
});

test("the page's own behaviour raises no violation, and its offline copy enforces the same policy", async () => {
  const { p, errors, violations } = await openWatched(PAGE_URL, { acceptDownloads: true });
  for (const tab of ["ionic", "covalent", "acids", "hydrates", "flow", "mistakes", "quiz", "convert"]) {
    await p.click(`.tab[data-tab="${tab}"]`);
  }
  await p.fill("#f2nIn", "CuSO4.5H2O");
  await p.click('[data-n="lead(IV) oxide"]');
  assert.match(shownText(await p.innerHTML("#f2nOut .res")), /copper\(II\) sulfate pentahydrate/);
  assert.equal(shown(await p.innerHTML("#n2fOut .res")), "PbO<sub>2</sub>");
  await p.click('.tab[data-tab="quiz"]');
  for (let i = 0; i < 10; i++) {
    await p.locator("#quizBody .qo").first().click();
    await p.click("#quizBody .qfb button");
  }
  assert.match(await p.textContent("#quizBody h3"), /^Score: \d+ \/ 10$/);
  await p.click("#dlBtn");
  const [dl] = await Promise.all([p.waitForEvent("download"), p.click("#dlOffline")]);
  const copy = join(dir, "QVR_Tallowmere_Offline.html");
  writeFileSync(copy, readFileSync(await dl.path()));
  assert.deepEqual(await violations(), []);
  assert.deepEqual(errors, []);
  await p.context().close();

  const saved = await openWatched(pathToFileURL(copy).href);
  const state = await saved.p.evaluate(() => ({
    policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
    tables: [document.querySelector("#preTbl").rows.length, document.querySelector("#acidTbl").rows.length > 1],
    converted: document.querySelector("#f2nOut .res")?.innerHTML,
  }));
  const shipped = readFileSync(new URL(PAGE_URL), "utf8").match(
    /http-equiv="Content-Security-Policy" content="([^"]*)"/,
  )[1];
  assert.equal(state.policy, shipped);
  assert.deepEqual(state.tables, [11, true]);
  assert.equal(shownText(state.converted), "iron(III) sulfate");
  assert.deepEqual(await saved.violations(), []);
  assert.deepEqual(saved.errors, []);
  assert.deepEqual(await injectAll(saved.p), expected);
  await saved.p.context().close();
});
