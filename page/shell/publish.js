// The script object for outside scripts: the engine's live operations and
// tables, and the tab switch. Last statement of the application block.
window.TQ = {
  _t: {},
  open: openTab,
};
