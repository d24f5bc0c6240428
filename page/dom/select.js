// Element look-ups by selector, within `root` (the document by default).
export function $(sel, root) {
  return (root || document).querySelector(sel);
}
export function $$(sel, root) {
  return Array.from((root || document).querySelectorAll(sel));
}
