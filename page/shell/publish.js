// The script object for outside scripts: the engine's live operations and
// tables and the tab switch, the very objects the page itself uses.
// This stays the last statement of the application block.
window.TQ = {
  _t: {
    formulaToName,
    nameToFormula,
    item,
    COV,
    ACIDS,
    QG,
    acidOf,
    ANS,
    CATS,
    ionicFormula,
  },
  open: openTab,
};
