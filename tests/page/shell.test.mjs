// The page frame: the file itself, head, header, panes, footer, style and navigation.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, pageSource } from "./harness.mjs";
import { menuPlace, misplaced } from "../browsers/menu-place.mjs";

let h;
before(async () => {
  h = await openBrowser();
});
after(async () => {
  await h?.close();
});

const TABS = [
  ["convert", "Converter"],
  ["ionic", "Ionic"],
  ["covalent", "Covalent"],
  ["acids", "Acids"],
  ["hydrates", "Hydrates"],
  ["flow", "Flowchart"],
  ["mistakes", "Mistakes"],
  ["quiz", "Quiz"],
];

// Which tab is marked on and which panes are shown, as the document holds them.
function navState(page) {
  return page.evaluate(() => ({
    on: [...document.querySelectorAll(".tab.on")].map((b) => b.dataset.tab),
    shown: [...document.querySelectorAll("section.pane")].filter((p) => !p.hidden).map((p) => p.id),
  }));
}

test("the file is one UTF-8 document with LF line ends, doctype first, </html> last", () => {
  const src = pageSource();
  assert.ok(src.startsWith('<!DOCTYPE html>\n<html lang="en">'));
  assert.ok(src.endsWith("</html>"), "ends with </html> and no line feed");
  assert.ok(!src.includes("\r"));
  assert.notEqual(src.charCodeAt(0), 0xfeff);
  // Nothing is loaded from outside: no src/href pointing at another resource
  // (a link may point into the document itself).
  assert.doesNotMatch(src, /<(script|img|iframe|link)[^>]*\s(src|href)=(?!"#)/i);
  const style = src.slice(src.indexOf("<style>"), src.indexOf("</style>"));
  assert.doesNotMatch(style, /@import|url\(/i);
});

test("head: content security policy, charset, viewport, title, description, one style element; nothing holds rendering", async () => {
  const page = await h.open();
  const head = await page.evaluate(() => ({
    children: [...document.head.children].map(
      (e) => e.tagName.toLowerCase() + (e.name ? ":" + e.name : "") + (e.httpEquiv ? ":" + e.httpEquiv : ""),
    ),
    charset: document.characterSet,
    viewport: document.querySelector('meta[name="viewport"]').content,
    title: document.title,
    description: document.querySelector('meta[name="description"]').content,
    lang: document.documentElement.lang,
    blocking: document.querySelectorAll("[blocking]").length,
  }));
  assert.deepEqual(head.children, [
    "meta:Content-Security-Policy",
    "meta",
    "meta:viewport",
    "title",
    "meta:description",
    "style",
  ]);
  assert.equal(head.charset, "UTF-8");
  assert.equal(head.viewport, "width=device-width, initial-scale=1");
  assert.equal(head.title, "Ortavell · Tallowmere (Nomenclature) | Quorvantelis Education");
  assert.equal(
    head.description,
    "How to name chemical compounds: ionic compounds, Roman numerals, polyatomic ions, covalent prefixes, acids and hydrates. Formula-to-name and name-to-formula converters with steps, flowchart and quiz.",
  );
  assert.equal(head.lang, "en");
  // The browser draws the page as its markup arrives: no element blocks rendering.
  assert.equal(head.blocking, 0);
  await page.context().close();
});

test("body: header, tab bar, download menu, eight panes, footer, two scripts", async () => {
  const page = await h.open();
  const body = await page.evaluate(() => {
    const hw = document.querySelector("header.top > div.hwrap");
    return {
      order: [...document.body.children].map((e) => e.tagName.toLowerCase()),
      hwrap: [...hw.children].map((e) => e.tagName.toLowerCase() + "." + e.className),
      h1: hw.querySelector("h1").innerHTML,
      nav: [hw.querySelector("nav").className, hw.querySelector("nav").getAttribute("aria-label")],
      tabs: [...hw.querySelectorAll("nav > button")].map((b) => [b.className, b.dataset.tab, b.textContent]),
      dl: hw.querySelector("div.dl").innerHTML.replace(/\n/g, ""),
      panes: [...document.querySelectorAll("main > section")].map((s) => [
        s.className,
        s.id,
        s.hidden,
        s.querySelector(":scope > div.sec") !== null,
      ]),
      footer: document.querySelector("footer").innerHTML.replace(/\n/g, ""),
    };
  });
  assert.deepEqual(body.order, ["header", "main", "footer", "script", "script"]);
  assert.deepEqual(body.hwrap, ["h1.", "nav.tabs", "div.dl"]);
  assert.equal(body.h1, "Ortavell <span>· Tallowmere</span>");
  assert.deepEqual(body.nav, ["tabs", "Sections"]);
  assert.deepEqual(
    body.tabs,
    TABS.map(([k, label], i) => [i === 0 ? "tab on" : "tab", k, label]),
  );
  assert.equal(
    body.dl,
    '<button id="dlBtn" class="btn pri" aria-haspopup="menu" aria-expanded="false" aria-controls="dlMenu">Download<span aria-hidden="true"> ▾</span></button>' +
      '<div id="dlMenu" class="dlmenu" hidden="" role="menu" aria-labelledby="dlBtn">' +
      '<button id="dlOffline" role="menuitem" tabindex="-1">Offline version (opens in any browser, no internet)</button></div>',
  );
  assert.deepEqual(
    body.panes,
    TABS.map(([k], i) => ["pane", "pane-" + k, i !== 0, true]),
  );
  assert.equal(
    body.footer,
    "<span>Names follow current IUPAC and ACS (Stock system) recommendations.</span>" +
      '<span class="brand"><span class="mark">QVR</span> Quorvantelis Education</span>',
  );
  await page.context().close();
});

test("style: colour tokens, font stack and a sample of rules", async () => {
  const page = await h.open("", { width: 1280 });
  const s = await page.evaluate(() => {
    const cs = (el, ...props) => {
      const c = getComputedStyle(el);
      return props.map((p) => c.getPropertyValue(p).trim());
    };
    const root = document.documentElement;
    const mk = (html) => {
      const d = document.createElement("div");
      d.innerHTML = html;
      document.querySelector("#pane-convert").append(d);
      return d.firstElementChild;
    };
    return {
      tokens: cs(root, "--ink", "--mut", "--line", "--bg", "--pri", "--pri2"),
      font: cs(root, "font-family")[0],
      body: cs(document.body, "margin-top", "background-color", "color", "font-size", "line-height", "overflow-x"),
      header: cs(
        document.querySelector("header.top"),
        "position",
        "top",
        "z-index",
        "background-color",
        "border-bottom-width",
      ),
      tabOn: cs(document.querySelector(".tab.on"), "background-color", "color", "font-weight"),
      tab: cs(document.querySelector(".tab:not(.on)"), "color", "font-size", "white-space", "padding-left"),
      pri: cs(document.querySelector("#dlBtn"), "background-color", "color", "border-radius"),
      menu: cs(document.querySelector("#dlMenu"), "position", "min-width", "z-index"),
      sec: cs(document.querySelector(".sec"), "border-radius", "padding-left", "overflow-x", "background-color"),
      sup: cs(mk("<sup>2</sup>"), "line-height"),
      err: cs(mk('<p class="err">x</p>'), "color"),
      pill: cs(mk('<span class="pill2">x</span>'), "display", "background-color", "font-size"),
      box: cs(mk("<p>x</p>"), "box-sizing"),
      foot: cs(document.querySelector("footer"), "display", "font-size", "color", "justify-content"),
      mark: cs(document.querySelector(".brand .mark"), "font-weight", "font-size", "border-top-color"),
    };
  });
  assert.deepEqual(s.tokens, ["#1d2330", "#5d6778", "#e3e7ee", "#f7f8fb", "#1f4fd1", "#e8eefc"]);
  assert.equal(s.font, 'Inter, "Segoe UI", system-ui, -apple-system, Roboto, Arial, sans-serif');
  assert.deepEqual(s.body, ["0px", "rgb(247, 248, 251)", "rgb(29, 35, 48)", "15px", "22.5px", "hidden"]);
  assert.deepEqual(s.header, ["sticky", "0px", "20", "rgb(255, 255, 255)", "1px"]);
  assert.deepEqual(s.tabOn, ["rgb(232, 238, 252)", "rgb(31, 79, 209)", "600"]);
  assert.deepEqual(s.tab, ["rgb(93, 103, 120)", "14px", "nowrap", "12px"]);
  assert.deepEqual(s.pri, ["rgb(31, 79, 209)", "rgb(255, 255, 255)", "8px"]);
  assert.deepEqual(s.menu, ["absolute", "270px", "30"]);
  assert.deepEqual(s.sec, ["12px", "20px", "auto", "rgb(255, 255, 255)"]);
  assert.equal(s.sup[0], "0px");
  assert.equal(s.err[0], "rgb(179, 38, 30)");
  assert.deepEqual(s.pill, ["inline-block", "rgb(238, 244, 255)", "12px"]);
  assert.equal(s.box[0], "border-box");
  assert.deepEqual(s.foot, ["flex", "12px", "rgb(93, 103, 120)", "space-between"]);
  assert.deepEqual(s.mark, ["700", "11px", "rgb(184, 192, 204)"]);
  await page.context().close();
});

// The two breakpoints, measured on the laid-out header.
async function headerAt(width) {
  const page = await h.open("", { width, height: 700 });
  const r = await page.evaluate(() => {
    const box = (sel) => document.querySelector(sel).getBoundingClientRect();
    const cs = (sel, p) => getComputedStyle(document.querySelector(sel)).getPropertyValue(p);
    const nav = box("nav.tabs");
    const h1 = box(".hwrap h1");
    const hw = box(".hwrap");
    return {
      spanDisplay: cs(".hwrap h1 span", "display"),
      h1Size: cs(".hwrap h1", "font-size"),
      navBelowTitle: nav.top >= h1.bottom - 1,
      navFullWidth: Math.abs(nav.width - (hw.width - parseFloat(cs(".hwrap", "padding-left")) * 2)) < 1,
      navWrap: cs("nav.tabs", "flex-wrap"),
      navOverflow: cs("nav.tabs", "overflow-x"),
      hwrapWrap: cs(".hwrap", "flex-wrap"),
      tabPad: cs(".tab", "padding-left"),
      mainPad: cs("main", "padding-left"),
      h1NoWrap: cs(".hwrap h1", "white-space"),
      navFlexGrow: cs("nav.tabs", "flex-grow"),
      dlNoWrap: cs("#dlBtn", "white-space"),
      // Side by side, whether or not the tabs take a second line in their bar.
      oneRow:
        nav.left >= h1.right && box("#dlBtn").left >= nav.right && nav.top < h1.bottom && box("#dlBtn").top < h1.bottom,
    };
  });
  await page.context().close();
  return r;
}

test("at 600 px the tab bar gets its own full-width row, wrapping so that every tab stays in sight, and the title's muted part goes", async () => {
  const r = await headerAt(600);
  assert.equal(r.spanDisplay, "none");
  assert.equal(r.h1Size, "16px");
  assert.ok(r.navBelowTitle, "tab bar below the title");
  assert.ok(r.navFullWidth, "tab bar spans the header row");
  assert.equal(r.navWrap, "wrap");
  assert.equal(r.navOverflow, "visible");
  assert.equal(r.tabPad, "10px");
  assert.equal(r.mainPad, "10px");
});

test("at 601 px the muted part is back and the narrow-screen rules are off", async () => {
  const r = await headerAt(601);
  assert.equal(r.spanDisplay, "inline");
  assert.equal(r.h1Size, "19px");
  assert.equal(r.tabPad, "12px");
  assert.equal(r.mainPad, "14px");
  assert.equal(r.hwrapWrap, "wrap");
  assert.equal(r.navWrap, "wrap", "tabs that do not fit take another line rather than scroll out of sight");
});

test("from 1000 px the header is one row: title, tab bar, download button", async () => {
  const wide = await headerAt(1000);
  assert.equal(wide.hwrapWrap, "nowrap");
  assert.equal(wide.h1NoWrap, "nowrap");
  assert.equal(wide.navFlexGrow, "1");
  assert.equal(wide.dlNoWrap, "nowrap");
  assert.ok(wide.oneRow);
  const below = await headerAt(999);
  assert.equal(below.hwrapWrap, "wrap");
  assert.equal(below.navFlexGrow, "0");
});

test("a fragment at load opens its tab, anything else leaves the Converter on", async () => {
  const cases = [
    ["", "convert"],
    ["#", "convert"],
    ["#acids", "acids"],
    ["#%61cids", "acids"],
    ["#Acids", "convert"],
    ["#acid", "convert"],
    ["#convert%20b", "convert"],
    ["#flow%20", "convert"],
    ["#%E0%A4%A", "convert"],
    ["#%", "convert"],
    ["#pane-acids", "convert"],
    ["#mistakes", "mistakes"],
  ];
  for (const [frag, key] of cases) {
    const page = await h.open(frag);
    assert.deepEqual(await navState(page), { on: [key], shown: ["pane-" + key] }, `fragment ${JSON.stringify(frag)}`);
    // A malformed fragment must not stop the rest of start-up.
    assert.equal(await page.evaluate(() => typeof window.TQ), "object", `TQ after ${frag}`);
    assert.deepEqual(h.problems(page).errors, [], `no uncaught error for ${frag}`);
    await page.context().close();
  }
});

test("a tab click switches the tab, writes the fragment without a history entry and scrolls to the top", async () => {
  const page = await h.open("", { width: 1280, height: 400 });
  await page.evaluate(() => {
    document.body.style.minHeight = "5000px";
    window.scrollTo(0, 1500);
  });
  const before = await page.evaluate(() => history.length);
  let hashChanges = 0;
  await page.exposeFunction("__countHash", () => hashChanges++);
  await page.evaluate(() => window.addEventListener("hashchange", () => window.__countHash()));
  await page.click('.tab[data-tab="hydrates"]');
  assert.deepEqual(await navState(page), { on: ["hydrates"], shown: ["pane-hydrates"] });
  const after = await page.evaluate(() => ({ href: location.href, len: history.length, y: window.scrollY }));
  assert.ok(after.href.endsWith("#hydrates"), after.href);
  assert.equal(after.len, before);
  assert.equal(after.y, 0);
  await page.waitForTimeout(50);
  assert.equal(hashChanges, 0);
  await page.context().close();
});

test("a changed fragment switches tabs without reloading; back and forward follow it", async () => {
  const page = await h.open("#ionic");
  await page.evaluate(() => (window.__marker = 1));
  await page.evaluate(() => (location.hash = "flow"));
  await page.waitForFunction(() => !document.querySelector("#pane-flow").hidden);
  assert.deepEqual(await navState(page), { on: ["flow"], shown: ["pane-flow"] });
  await page.evaluate(() => (location.hash = "nothing"));
  await page.waitForTimeout(50);
  assert.deepEqual(await navState(page), { on: ["flow"], shown: ["pane-flow"] }, "an unknown key changes nothing");
  await page.evaluate(() => history.go(-2));
  await page.waitForFunction(() => !document.querySelector("#pane-ionic").hidden);
  assert.deepEqual(await navState(page), { on: ["ionic"], shown: ["pane-ionic"] });
  assert.equal(await page.evaluate(() => window.__marker), 1, "no reload happened");
  await page.context().close();
});

test("opening a key that names no pane through the script object hides every pane", async () => {
  const page = await h.open();
  await page.evaluate(() => window.TQ.open("nothing"));
  assert.deepEqual(await navState(page), { on: [], shown: [] });
  await page.evaluate(() => window.TQ.open("covalent"));
  assert.deepEqual(await navState(page), { on: ["covalent"], shown: ["pane-covalent"] });
  await page.context().close();
});

test("every tab of the bar leaves exactly one tab on and one pane shown", async () => {
  const page = await h.open();
  for (const [key] of TABS) {
    await page.click(`.tab[data-tab="${key}"]`);
    assert.deepEqual(await navState(page), { on: [key], shown: ["pane-" + key] });
  }
  assert.deepEqual(h.problems(page).errors, []);
  assert.deepEqual(h.problems(page).requests, []);
  await page.context().close();
});

// Every 40 px from a phone to a wide desktop, and the widths around the header's
// breakpoints; 640 is a 1280-px window zoomed to 200 %.
const MENU_WIDTHS = [...Array.from({ length: 33 }, (_, i) => 320 + 40 * i), 599, 601, 999, 1001];

test("the open Download menu lies wholly in the window at every width from 320 to 1600 px", async () => {
  const page = await h.open("", { width: 1600, height: 700 });
  const faults = [];
  for (const width of MENU_WIDTHS) {
    await page.setViewportSize({ width, height: 700 });
    await page.click("#dlBtn");
    const place = await page.evaluate(menuPlace);
    faults.push(...misplaced(place).map((f) => `${width} px: ${f}`));
    await page.keyboard.press("Escape");
  }
  assert.deepEqual(faults, []);

  // Opened wide, then the window narrowed (or zoomed) while it is open; and back.
  await page.setViewportSize({ width: 1280, height: 700 });
  await page.click("#dlBtn");
  for (const width of [640, 320, 1280]) {
    await page.setViewportSize({ width, height: 700 });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
    assert.deepEqual(misplaced(await page.evaluate(menuPlace)), [], `resized to ${width} px while open`);
  }
  await page.context().close();
});

// Once the page has loaded and idled, the large hidden panes are laid out
// already: opening such a lesson tab the first time lays out no more than
// opening it again. (A pane of a few cards is laid out when first opened; the
// quiz builds its first quiz when first opened, so it is left out.)
test("after the page has idled, a large tab's first opening lays out no more than opening it again", async () => {
  const page = await h.open();
  for (let i = 0; i < 40; i++) await page.evaluate(() => new Promise((r) => requestIdleCallback(r)));
  const laidOut = async (key) => {
    await h.browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
    await page.click(`.tab[data-tab="${key}"]`);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
    const events = JSON.parse((await h.browser.stopTracing()).toString()).traceEvents;
    return events
      .filter((e) => e.name === "Layout" && e.ph === "X")
      .reduce((n, e) => n + e.args.beginData.dirtyObjects, 0);
  };
  const large = await page.evaluate(() =>
    [...document.querySelectorAll(".pane")].filter((p) => p.getElementsByTagName("*").length > 600).map((p) => p.id),
  );
  const lessons = TABS.map(([key]) => key).filter(
    (k) => k !== "convert" && k !== "quiz" && large.includes("pane-" + k),
  );
  assert.deepEqual(lessons, ["ionic"]);
  const first = {};
  for (const key of lessons) first[key] = await laidOut(key);
  await page.click('.tab[data-tab="convert"]');
  const again = {};
  for (const key of lessons) again[key] = await laidOut(key);
  for (const key of lessons)
    assert.ok(
      first[key] <= again[key] + 5,
      `${key}: ${first[key]} objects laid out at the first opening, ${again[key]} again`,
    );
  await page.context().close();
});
