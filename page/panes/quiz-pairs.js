// The quiz's fixed pairs: the covalent compounds it asks about and the
// must-know anions with their acids, drawn from the question table by the
// engine's quiz. Pure tables, nothing from the document, so that tools outside
// the page (the generated test inputs) read them too.

export { COV, ACIDS, ACIDANS } from "../engine/quiz.js";
