// Where the open Download menu lies, read in any engine (the function is
// self-contained, so a driver can ship it into the page as source text), and
// what is wrong with it.

// Where the open Download menu lies: its box and its item's, the button's, and
// the width of the window's content (without a scrollbar).
export function menuPlace() {
  const box = (sel) => {
    const r = document.querySelector(sel).getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
  };
  return {
    open: !document.querySelector("#dlMenu").hidden,
    vw: document.documentElement.clientWidth,
    menu: box("#dlMenu"),
    item: box("#dlOffline"),
    button: box("#dlBtn"),
  };
}

// What is wrong with a menu placement: any part out of the window, an item
// not wholly inside its menu, or a menu moved from under the button's right
// edge where it would have been in sight there.
export function misplaced({ open, vw, menu, item, button }) {
  const faults = [];
  if (!open) return ["menu not open"];
  if (menu.left < 0 || menu.right > vw + 0.5) faults.push(`menu spans ${menu.left}..${menu.right} of ${vw}`);
  if (item.left < menu.left || item.right > menu.right + 0.5 || item.top < menu.top || item.bottom > menu.bottom + 0.5)
    faults.push("item outside its menu");
  if (button.right - menu.width >= 8 && Math.abs(menu.right - button.right) > 0.5)
    faults.push(`menu moved from under the button (menu ends at ${menu.right}, button at ${button.right})`);
  return faults;
}
