// The application block's entry: importing the panes and the shell in this
// order runs the page's start-up in this order (each module runs after the
// modules it imports): the keeping of the delivered copy, tables and engine,
// converter, quiz, the quiz's worksheet, practice, navigation, the Download
// menu, and last the script object for outside scripts.
import "./shell/delivered.js";
import "./panes/convert.js";
import "./panes/quiz.js";
import "./panes/worksheet.js";
import "./panes/practice.js";
import "./shell/navigation.js";
import "./shell/offline.js";
import "./shell/publish.js";
