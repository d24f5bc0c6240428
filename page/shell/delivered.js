/* global DELIVERED -- declared by the source capture, before this bundle (shell/capture.js) */
// The copy of the page as delivered (shell/capture.js) is made before the
// page first changes the document, which it does only in these ways:
// - in a handler of an event the page listens to: the copy is made first, by
//   a listener on the window in the capture phase, which runs before any of
//   the page's own handlers;
// - in its idle jobs, each of which goes through `whenIdle` and makes the copy first;
// - when a tab opens by the fragment at load or through the script object,
//   and when a card starts or stops scrolling sideways: these call `keep` themselves.
// A region whose events change only some areas of the page (the converter:
// its answers) hands those areas over as delivered (`keptApart`); its events
// make no copy, and the copy, whenever it is made, gets the areas back as
// they were delivered. The first idle spell after loading makes the copy
// anyway, so that the first event a student causes does not wait for it.

const EVENTS = [
  "click",
  "keydown",
  "input",
  "change",
  "focus",
  "focusout",
  "submit",
  "hashchange",
  "resize",
  "beforeprint",
  "afterprint",
];

const apart = [];

// Makes the copy, if it is not made yet; the listeners below are then done with.
let made = false;
export function keep() {
  if (made) return;
  made = true;
  DELIVERED.keep();
  for (const type of EVENTS) window.removeEventListener(type, first, true);
}

function first(e) {
  if (e.target === window && e.type === "focus") return; // the window itself taking the focus changes nothing
  if (e.target instanceof Node && apart.some((region) => region.contains(e.target))) return;
  keep();
}
for (const type of EVENTS) window.addEventListener(type, first, true);

const idle = window.requestIdleCallback || ((fn) => setTimeout(fn, 1));

// Runs `fn` in an idle spell (with the spell's deadline, where the browser gives one).
export function whenIdle(fn) {
  idle((deadline) => {
    keep();
    fn(deadline);
  });
}

// Events inside `region` change nothing but `areas`, which are kept as they are now.
export function keptApart(region, areas) {
  DELIVERED.own(areas);
  apart.push(region);
}

whenIdle(() => {});
