// One small driver interface over three browser engines, for tests that run
// the same student actions in each of them:
//
//   chromium  Debian's Chromium, headless, through playwright-core
//   firefox   Firefox ESR, headless, through puppeteer-core over WebDriver BiDi
//   webkit    WebKitGTK's MiniBrowser through WebKitWebDriver (classic
//             WebDriver, driven by selenium-webdriver) on a private Xvfb display
//
//   const b = await launch("webkit");
//   const p = await b.open("#quiz", { width: 375, height: 740 });
//   await p.click('.tab[data-tab="acids"]', { at: [0.5, 0.85] });
//   await p.type("#f2nIn", "NaCl");
//   const x = await p.evaluate((sel) => document.querySelector(sel).textContent, "#f2nOut");
//   const { name, text, via } = await p.download(["#dlBtn", "#dlOffline"]);
//   await p.errors(); // page errors, console errors and warnings, requests that left the file (not in WebKit)
//   await p.close();
//   await b.close(); // ends every process the engine started, also after a failure
//
// Every value handed to `evaluate` and back must be JSON-safe. Functions are
// shipped as source text, so they must be self-contained. Nothing is ever
// inserted into the page as a script element: everything runs through the
// driver's own evaluation.
//
// Browser paths can be overridden: CHROMIUM, FIREFOX, WEBKIT_DRIVER, MINIBROWSER, XVFB.

import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PAGE_PATH, PAGE_URL, LAUNCH_ARGS } from "../page/harness.mjs";

export { PAGE_PATH, PAGE_URL };
export const ENGINES = ["chromium", "firefox", "webkit"];
export const OFFLINE_NAME = "QVR_Tallowmere_Offline.html";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The first existing file among the environment override and the candidates
// (bare names are looked up on PATH).
function executable(envVar, candidates, hint) {
  const override = process.env[envVar];
  if (override) {
    if (!existsSync(override)) throw new Error(`${envVar}=${override} does not exist`);
    return override;
  }
  const dirs = (process.env.PATH || "").split(":").concat(["/usr/bin"]);
  for (const c of candidates) {
    if (c.includes("/")) {
      if (existsSync(c)) return c;
      continue;
    }
    for (const d of dirs) if (existsSync(join(d || ".", c))) return join(d || ".", c);
  }
  throw new Error(`${candidates[0]} not found (${hint}); set ${envVar} to its path`);
}

// Waits until `probe` gives a value other than undefined, or fails after `ms`.
async function until(probe, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await probe();
    if (v !== undefined) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// Waits for a finished download in `dir`: one file, no partial file beside
// it, and the same non-empty text at two looks in a row.
function finishedDownload(dir, what) {
  let last;
  return until(
    () => {
      const names = readdirSync(dir).filter((n) => !n.startsWith("."));
      if (names.length !== 1 || /\.(part|download)$/.test(names[0])) return undefined;
      const text = readFileSync(join(dir, names[0]), "utf8");
      const seen = last;
      last = text;
      return text !== "" && text === seen ? { name: names[0], text } : undefined;
    },
    15000,
    what,
  );
}
function emptyDir(dir) {
  for (const n of readdirSync(dir)) if (!n.startsWith(".")) rmSync(join(dir, n), { recursive: true, force: true });
}

// A request for anything but the page file itself: the page loads nothing.
const outside = (url) => !url.startsWith(PAGE_URL) && !url.startsWith("blob:") && !url.startsWith("data:");

// Source of a call of `fn` with `arg`, run in the page; the value goes back as
// JSON text so that every engine hands back exactly the same thing.
const callSource = (fn, arg) =>
  `return Promise.resolve((${fn})(${JSON.stringify(arg)})).then((v) => JSON.stringify(v === undefined ? null : v));`;

// Console messages that count as a fault: errors and warnings, under the
// names each protocol gives them.
const FAULTY_CONSOLE = new Set(["error", "warning", "warn"]);
const consoleFault = (m) => (FAULTY_CONSOLE.has(m.type()) ? `console.${m.type()}: ${m.text()}` : null);

// Page-side hooks that record uncaught errors, rejected promises and
// console.error and console.warn calls, for engines whose protocol reports
// none of them (messages of the browser's own, and anything before the hooks
// went in, stay unseen there).
function installErrorHooks() {
  if (window.__pageErrors) return;
  const list = (window.__pageErrors = []);
  window.addEventListener("error", (e) => list.push("error: " + (e.error ? e.error.stack || e.error : e.message)));
  window.addEventListener("unhandledrejection", (e) => list.push("unhandled rejection: " + e.reason));
  for (const level of ["error", "warn"]) {
    const orig = console[level];
    console[level] = function (...args) {
      list.push(`console.${level}: ` + args.map(String).join(" "));
      return orig.apply(this, args);
    };
  }
}

// The element's box in viewport pixels after scrolling it into view, and the
// point at fractions `at` of its width and height.
function pointIn([sel, at]) {
  const el = document.querySelector(sel);
  if (!el) return { missing: sel };
  el.scrollIntoView({ block: "center", inline: "center" });
  const r = el.getBoundingClientRect();
  return { x: Math.round(r.left + r.width * at[0]), y: Math.round(r.top + r.height * at[1]), w: r.width, h: r.height };
}

// Empties a text input through the keyboard: focus, select all, Backspace.
function focusAndSelect(sel) {
  const el = document.querySelector(sel);
  el.focus();
  el.select();
  return el.value;
}

// ---------------------------------------------------------------- Chromium

async function launchChromium() {
  const { chromium } = await import("playwright-core");
  const path = executable("CHROMIUM", ["chromium", "chromium-browser"], "Debian package chromium");
  const browser = await chromium.launch({ executablePath: path, headless: true, args: LAUNCH_ARGS });
  return {
    async open(fragment = "", { width = 1280, height = 800 } = {}) {
      const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
      const page = await context.newPage();
      const errors = [];
      page.on("pageerror", (e) => errors.push("error: " + e));
      page.on("console", (m) => consoleFault(m) && errors.push(consoleFault(m)));
      page.on("request", (r) => outside(r.url()) && errors.push("request: " + r.url()));
      await page.goto(PAGE_URL + fragment);
      return wrap({
        evalSource: async (src) => page.evaluate(new Function(src)),
        async click(sel, at) {
          const box = await page.locator(sel).boundingBox();
          await page.click(sel, { position: { x: box.width * at[0], y: box.height * at[1] } });
        },
        async type(sel, text) {
          await page.evaluate(focusAndSelect, sel);
          await page.keyboard.press("Backspace");
          await page.keyboard.type(text);
        },
        async download(clicks) {
          for (const sel of clicks.slice(0, -1)) await page.click(sel);
          const [dl] = await Promise.all([page.waitForEvent("download"), page.click(clicks.at(-1))]);
          return { name: dl.suggestedFilename(), text: readFileSync(await dl.path(), "utf8"), via: "download event" };
        },
        errors: () => errors.slice(),
        close: () => context.close(),
      });
    },
    close: () => browser.close(),
  };
}

// ---------------------------------------------------------------- Firefox

async function launchFirefox() {
  const puppeteer = (await import("puppeteer-core")).default;
  const path = executable("FIREFOX", ["firefox-esr", "firefox"], "Debian package firefox-esr");
  const dlDir = mkdtempSync(join(tmpdir(), "tallowmere-firefox-dl-"));
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: path,
      headless: true,
      timeout: 60000,
      extraPrefsFirefox: {
        "browser.download.dir": dlDir,
        "browser.download.folderList": 2,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.download.start_downloads_in_tmp_dir": false,
        "browser.download.alwaysOpenPanel": false,
        "browser.helperApps.neverAsk.saveToDisk": "text/html",
      },
    });
  } catch (e) {
    rmSync(dlDir, { recursive: true, force: true });
    throw e;
  }
  return {
    async open(fragment = "", { width = 1280, height = 800 } = {}) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      const errors = [];
      page.on("pageerror", (e) => errors.push("error: " + e));
      page.on("console", (m) => consoleFault(m) && errors.push(consoleFault(m)));
      page.on("request", (r) => outside(r.url()) && errors.push("request: " + r.url()));
      await page.goto(PAGE_URL + fragment);
      return wrap({
        evalSource: (src) => page.evaluate(new Function(src)),
        async click(sel, at) {
          const el = await page.$(sel);
          if (!el) throw new Error(`no element ${sel}`);
          await el.scrollIntoView();
          const box = await el.boundingBox();
          await el.click({ offset: { x: box.width * at[0], y: box.height * at[1] } });
        },
        async type(sel, text) {
          await page.evaluate(focusAndSelect, sel);
          await page.keyboard.press("Backspace");
          await page.keyboard.type(text);
        },
        async download(clicks) {
          emptyDir(dlDir);
          for (const sel of clicks) await page.click(sel);
          const got = await finishedDownload(dlDir, "the Firefox download");
          return { ...got, via: "file in the profile's download folder" };
        },
        errors: () => errors.slice(),
        close: () => page.close(),
      });
    },
    async close() {
      try {
        await browser.close();
      } finally {
        rmSync(dlDir, { recursive: true, force: true });
      }
    },
  };
}

// ---------------------------------------------------------------- WebKit

// Helper processes started here (Xvfb, WebKitWebDriver). They get SIGKILL
// when this process dies, however it dies: through the kernel's parent-death
// signal (setpriv) even after SIGKILL, and from the exit and signal handlers
// below otherwise. MiniBrowser, WebKitWebDriver's child, ends with its display.
const live = new Set();
const SETPRIV = ["/usr/bin/setpriv", "/bin/setpriv"].find((p) => existsSync(p));
function spawnTracked(cmd, args, options) {
  const proc = SETPRIV
    ? spawn(SETPRIV, ["--pdeathsig", "KILL", "--", cmd, ...args], options)
    : spawn(cmd, args, options);
  live.add(proc);
  proc.once("exit", () => live.delete(proc));
  hookExit();
  return proc;
}
let hooked = false;
function hookExit() {
  if (hooked) return;
  hooked = true;
  const killAll = () => {
    for (const p of live) p.kill("SIGKILL");
  };
  process.on("exit", killAll);
  for (const sig of ["SIGINT", "SIGTERM", "SIGHUP"]) {
    const onSignal = () => {
      killAll();
      process.removeListener(sig, onSignal);
      // Alone with this signal: let it do what it would have done.
      if (process.listenerCount(sig) === 0) process.kill(process.pid, sig);
    };
    process.on(sig, onSignal);
  }
}

// A free TCP port on the loopback interface.
function freePort() {
  return new Promise((resolve, reject) => {
    const srv = createServer();
    srv.unref();
    srv.on("error", reject);
    srv.listen(0, "127.0.0.1", () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
  });
}

// Starts Xvfb on a display number of its own choosing (-displayfd) and
// resolves to [process, ":N"].
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = executable("XVFB", ["Xvfb"], "Debian package xvfb");
    const proc = spawnTracked(xvfb, ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"], {
      stdio: ["ignore", "ignore", "pipe", "pipe"],
    });
    let out = "";
    let err = "";
    const timer = setTimeout(() => fail(new Error("Xvfb did not start: " + err)), 15000);
    const fail = (e) => {
      clearTimeout(timer);
      proc.kill("SIGKILL");
      reject(e);
    };
    proc.stderr.on("data", (d) => (err += d));
    proc.on("error", fail);
    proc.on("exit", (code) => fail(new Error(`Xvfb exited with ${code}: ${err}`)));
    proc.stdio[3].on("data", (d) => {
      out += d;
      if (out.includes("\n")) {
        clearTimeout(timer);
        proc.removeAllListeners("exit");
        proc.stdio[3].destroy();
        resolve([proc, ":" + out.trim()]);
      }
    });
  });
}

// Ends a child process: TERM, then KILL if it has not gone after a moment.
async function stop(proc) {
  if (!proc || proc.exitCode !== null || proc.signalCode !== null) return;
  const gone = new Promise((r) => proc.once("exit", r));
  proc.kill("SIGTERM");
  if (await Promise.race([gone.then(() => true), sleep(3000)])) return;
  proc.kill("SIGKILL");
  await Promise.race([gone, sleep(2000)]);
}

const MINIBROWSER_DIRS = [
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser",
  "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.0/MiniBrowser",
];

async function launchWebKit() {
  const { Builder, Key, Origin } = await import("selenium-webdriver");
  const driverPath = executable("WEBKIT_DRIVER", ["WebKitWebDriver"], "Debian package webkit2gtk-driver");
  const miniBrowser = executable("MINIBROWSER", MINIBROWSER_DIRS, "Debian package libwebkit2gtk-4.1-0");
  // A private home: MiniBrowser keeps its caches and settings there and
  // saves downloads into its download folder.
  const home = mkdtempSync(join(tmpdir(), "tallowmere-webkit-"));
  const dlDir = join(home, "Downloads");
  mkdirSync(dlDir);
  mkdirSync(join(home, ".config"));
  writeFileSync(join(home, ".config/user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${dlDir}"\n`);
  const procs = [];
  let session;
  const cleanup = async () => {
    if (session) await Promise.race([session.quit().catch(() => {}), sleep(10000)]);
    session = undefined;
    for (const p of procs.reverse()) await stop(p);
    procs.length = 0;
    // MiniBrowser's web process may still be writing its shader cache for a
    // moment after the driver has stopped: retry, and leave a stray temporary
    // folder rather than fail a run over it.
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch (e) {
      console.warn(`could not remove ${home}: ${e.message}`);
    }
  };

  try {
    const [xvfb, display] = await startXvfb();
    procs.push(xvfb);
    const env = {
      ...process.env,
      DISPLAY: display,
      HOME: home,
      XDG_CACHE_HOME: join(home, ".cache"),
      XDG_CONFIG_HOME: join(home, ".config"),
      XDG_DATA_HOME: join(home, ".local/share"),
    };
    delete env.WAYLAND_DISPLAY;
    let lastError;
    for (let attempt = 1; attempt <= 3 && !session; attempt++) {
      const port = await freePort();
      const driver = spawnTracked(driverPath, [`--port=${port}`], { env, stdio: ["ignore", "ignore", "pipe"] });
      let log = "";
      driver.stderr.on("data", (d) => (log = (log + d).slice(-2000)));
      procs.push(driver);
      try {
        const server = `http://127.0.0.1:${port}`;
        await until(() => fetchStatus(server), 10000, "WebKitWebDriver to listen");
        session = await new Builder()
          .usingServer(server)
          .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation", "--full-screen"] },
          })
          .build();
      } catch (e) {
        lastError = new Error(`WebKitWebDriver start ${attempt} failed: ${e.message}\n${log}`);
        await stop(procs.pop());
      }
    }
    if (!session) throw lastError;
  } catch (e) {
    await cleanup();
    throw e;
  }

  const exec = async (src) => JSON.parse(await session.executeScript(src));
  let pages = 0;
  return {
    async open(fragment = "", { width = 1280, height = 800 } = {}) {
      // One window serves every page: WebKitWebDriver drives a single browser window.
      if (pages++) await session.get("about:blank");
      await session.manage().window().setRect({ width, height });
      await session.get(PAGE_URL + fragment);
      await session.executeScript(`(${installErrorHooks})()`);
      const keys = async (text) => {
        const a = session.actions();
        for (const ch of text) a.keyDown(ch).keyUp(ch);
        await a.perform();
      };
      return wrap({
        evalSource: (src) => session.executeScript(src),
        async click(sel, at) {
          const pt = await exec(callSource(pointIn, [sel, at]));
          if (pt.missing) throw new Error(`no element ${sel}`);
          await session.actions().move({ origin: Origin.VIEWPORT, x: pt.x, y: pt.y }).press().release().perform();
        },
        async type(sel, text) {
          await exec(callSource(focusAndSelect, sel));
          await keys(Key.BACK_SPACE);
          await keys(text);
        },
        async download(clicks) {
          emptyDir(dlDir);
          for (const sel of clicks) await this.click(sel, [0.5, 0.5]);
          const got = await finishedDownload(dlDir, "the MiniBrowser download");
          return { ...got, via: "file saved by MiniBrowser" };
        },
        errors: () => [],
        async pageErrors() {
          return exec("return JSON.stringify(window.__pageErrors || ['error hooks missing: the page was reloaded']);");
        },
        close: async () => {},
      });
    },
    close: cleanup,
  };
}

async function fetchStatus(server) {
  try {
    const r = await fetch(server + "/status");
    return r.ok ? true : undefined;
  } catch {
    return undefined;
  }
}

// The engine-independent page interface over one engine's primitives.
function wrap(d) {
  const page = {
    // Runs `fn(arg)` in the page and gives back its (JSON-safe) value; a
    // promise is awaited.
    evaluate: async (fn, arg) => JSON.parse(await d.evalSource(callSource(fn, arg))),
    // A real pointer click at fractions `at` of the element's box (centre by default).
    click: (sel, { at = [0.5, 0.5] } = {}) => d.click(sel, at),
    // Empties the input with the keyboard, then types `text` one key at a time.
    type: (sel, text) => d.type(sel, text),
    text: (sel) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, sel),
    attr: (sel, name) => page.evaluate(([s, n]) => document.querySelector(s)?.getAttribute(n) ?? null, [sel, name]),
    // Clicks the selectors in turn; the last starts a download. Gives back
    // the saved file's name and text and how the download was observed.
    download: (clicks) => d.download.call(d, clicks),
    // Page errors, console errors and warnings recorded since the page opened,
    // and requests for anything but the page file (where the protocol reports them).
    errors: async () => (d.pageErrors ? [...d.errors(), ...(await d.pageErrors())] : d.errors()),
    close: () => d.close(),
  };
  return page;
}

const LAUNCHERS = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

// Starts one engine, trying once more if the first start fails (a busy
// machine can make a browser miss its start-up time). The result's `close`
// ends everything it started.
export async function launch(engine) {
  if (!existsSync(PAGE_PATH)) throw new Error(`${PAGE_PATH} is missing: run scripts/build first`);
  const start = LAUNCHERS[engine];
  if (!start) throw new Error(`unknown engine ${engine}`);
  try {
    return await start();
  } catch (first) {
    if (/not found|does not exist/.test(first.message)) throw first;
    try {
      return await start();
    } catch (second) {
      throw new Error(`${engine} did not start twice: ${first.message} / ${second.message}`);
    }
  }
}
