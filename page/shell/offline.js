// The Download menu and its one item, the offline copy: the page as delivered
// (captured before start-up changed anything), saved as a single file.
// The menu follows the menu-button pattern: the button tells whether the menu
// is open, the keyboard opens it onto its item, Escape and leaving it close it,
// and closing it from inside hands the focus back to the button.
// The menu hangs from the button's right edge; where the header has wrapped
// the button to the left of the window (a narrow or zoomed window), the open
// menu is moved right until it is wholly in sight.

import { $ } from "../dom/select.js";
import { whenIdle } from "./delivered.js";

const dlBtn = $("#dlBtn");
const dlMenu = $("#dlMenu");

// Space kept between the open menu and the window's sides, in CSS pixels.
const MENU_MARGIN = 8;

// Moves the open menu sideways into the window: it starts right-aligned with
// the button (the stylesheet's place for it) and moves right by as much as its
// left edge lies beyond the window's; its width never exceeds the window's.
function placeMenu() {
  if (dlMenu.hidden) return;
  dlMenu.style.right = "";
  const left = dlMenu.getBoundingClientRect().left;
  if (left < MENU_MARGIN) dlMenu.style.right = `${left - MENU_MARGIN}px`;
}

function showMenu(open) {
  dlMenu.hidden = !open;
  dlBtn.setAttribute("aria-expanded", String(open));
  placeMenu();
}

// A window resized or zoomed while the menu is open.
window.addEventListener("resize", placeMenu);

// Writing the page out as text is the costliest step of saving it: it is
// done in the first idle spell after the menu opens, while the student moves
// to the item, so that the item's click only hands the text over.
const writeOut = () => window.__SRC__;

// Opens the menu with the focus on its item.
function openMenu() {
  showMenu(true);
  $("#dlOffline").focus();
  whenIdle(writeOut);
}

dlBtn.addEventListener("click", (e) => {
  e.stopPropagation(); // the button alone toggles; the document would hide the menu again
  if (dlMenu.hidden) openMenu();
  else showMenu(false);
});

dlBtn.addEventListener("keydown", (e) => {
  if (e.key !== "ArrowDown" && e.key !== "ArrowUp") return;
  e.preventDefault();
  openMenu();
});

$(".dl").addEventListener("keydown", (e) => {
  if (e.key === "Escape" && !dlMenu.hidden) {
    e.preventDefault();
    showMenu(false);
    dlBtn.focus();
  } else if (dlMenu.contains(e.target) && ["ArrowDown", "ArrowUp", "Home", "End"].includes(e.key)) {
    e.preventDefault(); // one item: it keeps the focus
  }
});

// Focus that moves on to an element outside the menu and its button closes the
// menu. Focus that goes nowhere (a click on a spot that takes no focus, the
// window left) is not counted: a click closes the menu through the document.
$(".dl").addEventListener("focusout", (e) => {
  if (e.relatedTarget && !$(".dl").contains(e.relatedTarget)) showMenu(false);
});

document.addEventListener("click", () => {
  showMenu(false);
});

$("#dlOffline").addEventListener("click", () => {
  const file = new Blob(["<!DOCTYPE html>\n" + window.__SRC__], { type: "text/html" });
  const a = document.createElement("a");
  a.href = URL.createObjectURL(file);
  a.download = "QVR_Tallowmere_Offline.html";
  document.body.appendChild(a);
  a.click();
  a.remove();
  dlBtn.focus();
});
