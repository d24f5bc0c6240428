// The script object for outside scripts: the engine's live operations and
// tables, the tab switch, the mistake coach and the practice marking, the very objects the page
// itself uses.
// This stays the last statement of the application block.

import { CATS, ANS } from "../data/derived.js";
import { ionicFormula, acidOf } from "../engine/notation.js";
import { formulaToName } from "../engine/formula-to-name.js";
import { nameToFormula } from "../engine/name-to-formula.js";
import { coach } from "../engine/coach/index.js";
import { mark } from "../engine/practice/index.js";
import { COV, ACIDS } from "../engine/quiz.js";
import { item, QG } from "../panes/quiz.js";
import { openTab } from "./navigation.js";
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
  coach,
  mark,
};
