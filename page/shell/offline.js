// The Download menu and its one item, the offline copy: the page as delivered
// (captured before start-up changed anything), saved as a single file.

import { $ } from "./dom.js";

const dlMenu = $("#dlMenu");

$("#dlBtn").addEventListener("click", (e) => {
  e.stopPropagation(); // the button alone toggles; the document would hide the menu again
  dlMenu.hidden = !dlMenu.hidden;
});

document.addEventListener("click", () => {
  dlMenu.hidden = true;
});

$("#dlOffline").addEventListener("click", () => {
  const file = new Blob(["<!DOCTYPE html>\n" + window.__SRC__], { type: "text/html" });
  const a = document.createElement("a");
  a.href = URL.createObjectURL(file);
  a.download = "QVR_Tallowmere_Offline.html";
  document.body.appendChild(a);
  a.click();
  a.remove();
});
