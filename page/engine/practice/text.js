// The plain-text formulas live in notation.js beside their HTML forms; this
// path is kept for the modules and tests that import them from here.

export { formulaText, chargeText, ionText } from "../notation.js";
