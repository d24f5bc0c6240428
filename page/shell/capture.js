// The page as delivered, for the offline copy. This must stay the first statement
// of the application block. Start-up changes nothing in the document (the
// opening examples and the lesson tables are written into it when the page
// is assembled), so the copy need not be made during loading:
// `DELIVERED.keep()` makes it, and the page calls it before it first changes
// the document (shell/delivered.js); reading __SRC__ makes it too. Parts of
// the page that change often, and only in themselves (the converter's
// answers), are kept apart as they are delivered (`DELIVERED.own`) and put
// back into the copy, so that changing them needs no copy. The copy is
// written out as text the first time it is read: serialising the whole page
// is the costliest single step of start-up, and most visits never download
// the copy.
/* exported DELIVERED */
const DELIVERED = (function () {
  let delivered = null;
  let text;
  const owned = [];
  // The document as the parser leaves it after this block: the blank text
  // after the block's end tag, which the parser puts in the body once the
  // block has run, is not part of the page as delivered.
  function keep() {
    if (delivered !== null || text !== undefined) return;
    delivered = document.documentElement.cloneNode(true);
    const body = delivered.querySelector("body");
    while (body.lastChild && body.lastChild.nodeType === 3 && body.lastChild.data.trim() === "")
      body.lastChild.remove();
    for (const el of owned) delivered.querySelector("#" + el.id).replaceWith(el.cloneNode(true));
  }
  function own(elements) {
    for (const el of elements) owned.push(el.cloneNode(true));
  }
  Object.defineProperty(window, "__SRC__", {
    enumerable: true,
    get: function () {
      if (text === undefined) {
        keep();
        text = delivered.outerHTML;
        delivered = null;
      }
      return text;
    },
  });
  return { keep: keep, own: own };
})();
