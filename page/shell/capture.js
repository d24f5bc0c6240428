// The page as delivered, for the offline copy. This must stay the first statement
// of the application block: everything after it changes the document. The
// document is copied now, as it stands, and written out as text the first time
// the copy is read: serialising the whole page is the costliest single step of
// start-up, and most visits never download the copy.
(function (delivered) {
  let text;
  Object.defineProperty(window, "__SRC__", {
    enumerable: true,
    get: function () {
      if (text === undefined) {
        text = delivered.outerHTML;
        delivered = null;
      }
      return text;
    },
  });
})(document.documentElement.cloneNode(true));
