// The lesson tables built from the engine's own data, so that they always
// agree with the converter and the quiz: the Greek prefixes (covalent lesson),
// the common acids (acids lesson), and the ion table at the end of the ionic
// lesson (every ion of the engine's ion table and the further anions it
// accepts in compounds). Their text is static: the assembler writes it into
// the panes' markup (assemble.mjs), so start-up builds nothing.

import { ANS, XAN } from "../data/derived.js";
import { IONS } from "../data/ions.js";
import { PRE } from "../data/vocabulary.js";
import { fHTML, ionHTML, bare, acidOf } from "../engine/notation.js";
import { spokenMarkup } from "../engine/spoken-markup.js";

// Example compound for each prefix 1 to 10 (none is common for 8 and 9).
const PRE_EXAMPLE = [
  "",
  "carbon monoxide, CO",
  "carbon dioxide, CO₂",
  "sulfur trioxide, SO₃",
  "carbon tetrachloride, CCl₄",
  "dinitrogen pentoxide, N₂O₅",
  "sulfur hexafluoride, SF₆",
  "iodine heptafluoride, IF₇",
  "—",
  "—",
  "tetraphosphorus decoxide, P₄O₁₀",
];

// Acids of anions that are not must-know but belong in the table all the same.
const ACID_TABLE_EXTRA = ["bromate", "iodate", "hypobromite"];

// A table's content: a header row and data rows. The header row sits in the
// table head, so that a printed table repeats it on every page; the data rows
// go straight into the table and the parser supplies the table body. Each
// formula in a cell is spoken by its spoken form.
function tableHTML(head, rows) {
  const tr = (cells, tag) => "<tr>" + cells.map((c) => `<${tag}>${spokenMarkup(c)}</${tag}>`).join("") + "</tr>";
  return "<thead>" + tr(head, "th") + "</thead>" + rows.map((r) => tr(r, "td")).join("");
}

// The content of each table, by the table's id.
export function lessonTables() {
  const prefixRows = [];
  for (let k = 1; k <= 10; k++) prefixRows.push([String(k), "<b>" + PRE[k] + "-</b>", PRE_EXAMPLE[k]]);
  const tables = { preTbl: tableHTML(["Number", "Prefix", "Example"], prefixRows) };

  const acidRows = [];
  for (const an of ANS) {
    const name = bare(an.n);
    if (!(an.core || ACID_TABLE_EXTRA.includes(name))) continue;
    const acid = acidOf(an);
    if (!acid) continue;
    acidRows.push([ionHTML(an) + " " + name, "-" + name.slice(-3), fHTML(acid.f), "<b>" + acid.name + "</b>"]);
  }
  tables.acidTbl = tableHTML(["Anion", "Anion ending", "Acid", "Acid name"], acidRows);

  const head = ["Name", "Formula", "Charge"];
  const ionRows = (ions) => ions.map((ion) => [bare(ion.n), ionHTML(ion), signed(ion.q)]);
  tables.ionCatTbl = tableHTML(head, ionRows(IONS.filter((ion) => ion.t === "cation")));
  tables.ionAnTbl = tableHTML(head, ionRows(IONS.filter((ion) => ion.t === "anion")));
  tables.ionXanTbl = tableHTML(head, ionRows(XAN));
  return tables;
}

// A signed charge as the lessons write one: +3, −2.
const signed = (q) => (q > 0 ? "+" : "−") + Math.abs(q);
