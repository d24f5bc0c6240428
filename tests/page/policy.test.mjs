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
import { openBrowser, PAGE_URL } from "./harness.mjs";
import { withPolicy } from "../../page/policy.mjs";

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
    styleAttrs: document.querySelectorAll("[style]").length,
    handlers: [...document.querySelectorAll("*")].flatMap((e) => e.getAttributeNames().filter((n) => n.startsWith("on"))),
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
  assert.equal(doc.styleAttrs, 0);
  assert.deepEqual(doc.handlers, []);
});

test("the build puts the policy first in the head and refuses what it could not allow", () => {
  const page = "<!DOCTYPE html>\n<html>\n<head>\n<style>\np{}\n</style>\n</head>\n<body>\n<script>\nx()\n</script>\n</body>\n</html>";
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

// Each injection, run inside the page: what the browser must block, the
// directive its violation event names, and whether it got through.
const INJECTIONS = {
  "script element": {
    directive: "script-src-elem",
    run: async () => {
      const s = document.createElement("script");
      s.textContent = "window.__injected = true";
      document.body.append(s);
      return window.__injected === true;
    },
  },
  "script from a URL": {
    directive: "script-src-elem",
    run: () =>
      new Promise((resolve) => {
        const s = document.createElement("script");
        s.src = "https://tallowmere.invalid/x.js";
        s.onload = () => resolve(true);
        s.onerror = () => resolve(false);
        document.body.append(s);
      }),
  },
  "inline event handler": {
    directive: "script-src-attr",
    run: async () => {
      const d = document.createElement("div");
      d.setAttribute("onclick", "window.__clicked = true");
      document.body.append(d);
      d.click();
      d.remove();
      return window.__clicked === true;
    },
  },
  "string evaluation": {
    directive: "script-src",
    run: () =>
      new Promise((resolve) => {
        setTimeout("window.__timer = true");
        setTimeout(() => resolve(window.__timer === true), 50);
      }),
  },
  fetch: {
    directive: "connect-src",
    run: () => fetch("https://tallowmere.invalid/data").then(() => true, () => false),
  },
  "fetch of the page's own file": {
    directive: "connect-src",
    run: () => fetch(location.href).then(() => true, () => false),
  },
  image: {
    directive: "img-src",
    run: () =>
      new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve(true);
        img.onerror = () => resolve(false);
        img.src = "https://tallowmere.invalid/pixel.png";
      }),
  },
  "style sheet element": {
    directive: "style-src-elem",
    run: async () => {
      const s = document.createElement("style");
      s.textContent = "body{margin:7px}";
      document.head.append(s);
      const applied = getComputedStyle(document.body).margin === "7px";
      s.remove();
      return applied;
    },
  },
};

async function injectAll(p) {
  const results = {};
  for (const [name, { run }] of Object.entries(INJECTIONS)) {
    await p.evaluate(() => (window.__violations.length = 0));
    const through = await p.evaluate(`(${run.toString()})()`);
    // Violation events are queued as tasks: give them a moment to arrive.
    await p.waitForFunction(() => window.__violations.length > 0, null, { timeout: 2000 }).catch(() => {});
    results[name] = { through, directives: [...new Set((await p.evaluate(() => window.__violations)).map((v) => v.directive))] };
  }
  return results;
}

const expected = Object.fromEntries(Object.entries(INJECTIONS).map(([n, { directive }]) => [n, { through: false, directives: [directive] }]));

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
  assert.match(await p.textContent("#f2nOut .res"), /copper\(II\) sulfate pentahydrate/);
  assert.equal(await p.innerHTML("#n2fOut .res"), "PbO<sub>2</sub>");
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
    converted: document.querySelector("#f2nOut .res")?.textContent,
  }));
  const shipped = readFileSync(new URL(PAGE_URL), "utf8").match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  assert.equal(state.policy, shipped);
  assert.deepEqual(state.tables, [11, true]);
  assert.equal(state.converted, "iron(III) sulfate");
  assert.deepEqual(await saved.violations(), []);
  assert.deepEqual(saved.errors, []);
  assert.deepEqual(await injectAll(saved.p), expected);
  await saved.p.context().close();
});
