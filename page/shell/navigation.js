// Tabs and URL-fragment routing. The document is the only navigation state:
// the tab button with class "on" and the panes without the hidden attribute.
// The bar is a tab list for assistive technology: the tab with class "on" is
// also the one with aria-selected "true" and the bar's only tab stop.
// A fragment names a tab by its key, a practice set (#quiz-<code>), or a card
// of a pane by the id of the card's heading: that card's tab opens, and its
// heading is scrolled to the top of the window, below the header, and takes
// the focus.

import { $, $$ } from "../dom/select.js";
import { QZ, newQuiz } from "../panes/quiz.js";
import { preparePractice, showPractice, startFromCode } from "../panes/practice.js";
import { keep, whenIdle } from "./delivered.js";

// Content a pane builds of its own, before it is first shown or laid out ahead.
const BUILD = { "pane-quiz": preparePractice };

export function openTab(key) {
  keep();
  BUILD["pane-" + key]?.();
  const tabs = $$(".tab");
  for (const b of tabs) {
    const on = b.dataset.tab === key;
    b.classList.toggle("on", on);
    b.setAttribute("aria-selected", String(on));
    b.tabIndex = on ? 0 : -1;
  }
  if (!tabs.some((b) => b.tabIndex === 0)) tabs[0].tabIndex = 0; // a key of no tab: the bar keeps a tab stop
  for (const p of $$(".pane")) p.hidden = p.id !== "pane-" + key;
  if (key === "quiz" && QZ.length === 0) newQuiz();
  if (key === "quiz") showPractice(openTab);
}

for (const b of $$(".tab")) {
  b.addEventListener("click", () => {
    const key = b.dataset.tab;
    // Read before the switch, while the layout is still clean: a page already
    // at the top is not scrolled, which would lay the new pane out at once.
    const atTop = window.scrollY === 0;
    openTab(key);
    history.replaceState(null, "", "#" + key);
    if (!atTop) window.scrollTo({ top: 0, behavior: "instant" });
  });
}

// Arrow keys, Home and End move the focus along the bar; Enter or Space then
// opens the focused tab through its click.
$("nav.tabs").addEventListener("keydown", (e) => {
  const tabs = $$(".tab");
  const at = tabs.indexOf(document.activeElement);
  if (at < 0 || e.altKey || e.ctrlKey || e.metaKey) return;
  const to = {
    ArrowLeft: (at + tabs.length - 1) % tabs.length,
    ArrowRight: (at + 1) % tabs.length,
    Home: 0,
    End: tabs.length - 1,
  }[e.key];
  if (to === undefined) return;
  e.preventDefault();
  tabs[to].focus();
});

// The skip link moves the focus to the content without touching the fragment,
// which names the open tab.
$("a.skip").addEventListener("click", (e) => {
  e.preventDefault();
  $("main").focus();
});

// A card whose content is wider than itself scrolls sideways (a wide table on
// a narrow screen). While it does, it is a region named by its heading and a
// stop in the tab order, so that the keyboard can scroll it too.
function markScroller(card) {
  const scrolls = card.scrollWidth > card.clientWidth;
  if (scrolls === card.hasAttribute("role")) return;
  keep();
  if (scrolls) {
    card.tabIndex = 0;
    card.setAttribute("role", "region");
    card.setAttribute("aria-label", $("h2", card).textContent);
  } else {
    for (const a of ["tabindex", "role", "aria-label"]) card.removeAttribute(a);
  }
}
const cardSizes = new ResizeObserver((seen) => {
  for (const e of seen) markScroller(e.target);
});
for (const card of $$(".sec")) cardSizes.observe(card);

function fromHash() {
  let key;
  try {
    key = decodeURIComponent(location.hash.slice(1));
  } catch {
    return; // malformed escapes name no tab
  }
  if (key !== "" && $$(".pane").some((p) => p.id === "pane-" + key)) openTab(key);
  // "#quiz-<code>" opens the Quiz tab and starts that practice set.
  const set = /^quiz-(.+)$/.exec(key);
  if (set) {
    openTab("quiz");
    startFromCode(set[1]);
  }
  const heading = key && document.getElementById(key);
  if (heading && heading.matches(".pane > .sec > h2")) showCard(heading);
}

// Opens the tab of a card, given the card's heading (which takes the focus:
// tabindex -1), scrolls the heading to the top of the window, below the
// sticky header by the page's scroll padding as when the browser scrolls to a
// fragment itself, and moves the focus to it, so that a link from another tab
// leaves neither the reader nor the keyboard in a hidden pane.
function showCard(heading) {
  openTab(heading.closest(".pane").id.slice("pane-".length));
  heading.scrollIntoView({ block: "start", behavior: "instant" });
  heading.focus({ preventScroll: true });
}

window.addEventListener("hashchange", fromHash);
fromHash();

// The large hidden panes are laid out ahead of time, one in each idle spell
// after the page has loaded, so that opening such a tab the first time costs
// what opening it again does. A pane of no more than SMALL_PANE elements is
// laid out at its first opening: that still answers the click well within
// a tenth of a second on a slow school laptop, and laying it out ahead would
// add its whole cost to every start-up. A hidden pane skips its content's style and layout
// (content-visibility: hidden) but keeps them once they are made. To make
// them, the pane is shown for a moment out of the flow and out of sight, at
// the width of the pane on show, and asked for its box; it then goes back to
// being skipped. (Asking for a box inside a skipped pane would make them too,
// but the browser reports every such forced rendering on its console.)
// Browsers without content-visibility keep hidden panes undisplayed, and the
// question costs them nothing. A pane that builds content of its own on its
// first opening builds it first (BUILD), so that it is laid out too.
const SMALL_PANE = 600;
function layOutAhead(panes) {
  if (!panes.length) return;
  whenIdle(() => {
    const pane = panes.shift();
    BUILD[pane.id]?.();
    const shown = $(".pane:not([hidden])");
    const large = pane.getElementsByTagName("*").length > SMALL_PANE;
    if (large && pane.hidden && shown && CSS.supports("content-visibility", "hidden")) {
      const width = shown.getBoundingClientRect().width;
      pane.style.cssText = `position: absolute; top: 0; width: ${width}px; content-visibility: visible`;
      pane.getBoundingClientRect();
      // Chromium writes a style set through the object model into the
      // attribute only when the attribute is next read, and an attribute
      // removed before then comes back empty: read, then remove.
      pane.getAttribute("style");
      pane.removeAttribute("style");
    }
    layOutAhead(panes);
  });
}
window.addEventListener("load", () => layOutAhead($$(".pane")), { once: true });
