// The plain-text formulas live in notation.js beside their HTML forms; this
// module only passes them on to the practice marking, which imports them
// from here.

export { formulaText, chargeText, ionText } from "../notation.js";
