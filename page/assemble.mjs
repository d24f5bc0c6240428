#!/usr/bin/env node
// Assembles the page's sources into the one delivered file.
//
// The page is one HTML document with two script blocks. Its sources are kept
// one concern per file; this script concatenates them in document order:
//
//   markup   head, stylesheet (screen rules, then the print and dark-scheme
//            rules, in the one style element), header, the eight panes, footer
//   data     the element and ion tables (top-level constants shared by both blocks)
//   app      the source capture, then one private scope holding the tables,
//            the engine, the panes and the navigation, closing with the
//            publication of the script object
//
// The finished document then gets its content security policy (policy.mjs),
// computed from the exact text of its script and style blocks.
//
// Every application source is preceded by a marker line `// == <path> ==` so
// that a reader of the built page (and the test seam) can tell the parts apart.
//
// Usage: node page/assemble.mjs [--out FILE]   (default dist/QVR_Tallowmere.html)

import { readFileSync, writeFileSync, renameSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { withPolicy } from "./policy.mjs";

const PAGE = dirname(fileURLToPath(import.meta.url));

export const MARKUP = [
  "shell/head.html",
  "shell/style.css",
  "shell/print.css",
  "shell/dark.css",
  "shell/header.html",
  "panes/convert.html",
  "panes/ionic.html",
  "panes/covalent.html",
  "panes/acids.html",
  "panes/hydrates.html",
  "panes/flow.html",
  "panes/mistakes.html",
  "panes/quiz.html",
  "shell/footer.html",
];

export const DATA = ["data/elements.js", "data/ions.js"];

// Runs before the private scope opens: the capture must be the block's first statement.
export const CAPTURE = "shell/capture.js";

// Inside the private scope, in start-up order.
export const APP = [
  "shell/dom.js",
  "data/derived.js",
  "data/vocabulary.js",
  "engine/notation.js",
  "engine/ionic.js",
  "engine/formula-to-name.js",
  "engine/name-to-formula.js",
  "panes/convert.js",
  "panes/lessons.js",
  "panes/quiz.js",
  "panes/worksheet.js",
  "shell/navigation.js",
  "shell/offline.js",
  "shell/publish.js",
];

function read(rel) {
  const text = readFileSync(join(PAGE, rel), "utf8");
  if (text.charCodeAt(0) === 0xfeff) throw new Error(`${rel}: byte-order mark`);
  if (text.includes("\r")) throw new Error(`${rel}: carriage return`);
  return text;
}

function section(rel) {
  const text = read(rel);
  if (/<\/script/i.test(text)) throw new Error(`${rel}: contains a closing script tag`);
  return `// == ${rel} ==\n${text.endsWith("\n") || text === "" ? text : text + "\n"}`;
}

export function assemble() {
  let out = MARKUP.map(read).join("");
  out += "<script>\n" + DATA.map(section).join("") + "</script>\n";
  out += "<script>\n" + section(CAPTURE);
  out += '(function () {\n"use strict";\n' + APP.map(section).join("") + "})();\n";
  out += "</script>\n</body>\n</html>";
  if (!out.startsWith("<!DOCTYPE html>\n")) throw new Error("page must start with the doctype and a line feed");
  return withPolicy(out);
}

function main(argv) {
  let outPath = "dist/QVR_Tallowmere.html";
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--out") outPath = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  outPath = resolve(outPath);
  mkdirSync(dirname(outPath), { recursive: true });
  // Write beside the target and rename, so a reader never sees a half-written page.
  const tmp = `${outPath}.${process.pid}.tmp`;
  writeFileSync(tmp, assemble(), "utf8");
  renameSync(tmp, outPath);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2));
}
