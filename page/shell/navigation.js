// Tabs and URL-fragment routing. The document is the only navigation state:
// the tab button with class "on" and the panes without the hidden attribute.

import { $$ } from "./dom.js";
import { QZ, newQuiz } from "../panes/quiz.js";

export function openTab(key) {
  for (const b of $$(".tab")) b.classList.toggle("on", b.dataset.tab === key);
  for (const p of $$(".pane")) p.hidden = p.id !== "pane-" + key;
  if (key === "quiz" && QZ.length === 0) newQuiz();
}

for (const b of $$(".tab")) {
  b.addEventListener("click", () => {
    const key = b.dataset.tab;
    openTab(key);
    history.replaceState(null, "", "#" + key);
    window.scrollTo({ top: 0, behavior: "instant" });
  });
}

function fromHash() {
  let key;
  try {
    key = decodeURIComponent(location.hash.slice(1));
  } catch {
    return; // malformed escapes name no tab
  }
  if (key !== "" && $$(".pane").some((p) => p.id === "pane-" + key)) openTab(key);
}

window.addEventListener("hashchange", fromHash);
fromHash();
