// The page as delivered, for the offline copy. This must stay the first statement
// of the application block: everything after it changes the document.
window.__SRC__ = document.documentElement.outerHTML;
