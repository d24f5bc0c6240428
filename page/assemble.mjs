#!/usr/bin/env node
// Assembles the page's sources into the one delivered file.
//
// The page is one HTML document with two script blocks. Its sources are kept
// one concern per file, as standard ES modules that import what they use:
//
//   markup   head, stylesheet (screen rules, then the print and dark-scheme
//            rules, in the one style element), header, the eight panes,
//            footer (concatenated)
//   data     the element and ion tables, written as top-level constants that
//            both blocks share (the modules' `export` words left out)
//   app      the source capture, then one private scope holding the minified bundle of
//            page/app.js (esbuild): the tables, the engine, the panes and the
//            navigation, closing with the publication of the script object.
//            In the bundle, imports of the two data modules read the data
//            block's constants.
//
// The finished document is then written in ASCII alone (ascii.mjs) and gets
// its content security policy (policy.mjs), computed from the exact text of
// its script and style blocks.
//
// The output is the same bytes on every build.
//
// Usage: node page/assemble.mjs [--out FILE]   (default dist/QVR_Tallowmere.html)

import { readFileSync, writeFileSync, renameSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build, transform } from "esbuild";
import { withPolicy } from "./policy.mjs";
import { inAscii } from "./ascii.mjs";
import { spokenBlocks } from "./engine/spoken-markup.js";
import { lessonTables } from "./panes/lessons.js";
import { ORGANIC_LESSON_PARTS } from "./panes/organic-lesson.js";
import { openingMarkup } from "./panes/answer-parts.js";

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

// The data block's modules and the one constant each of them declares.
export const DATA = new Map([
  ["data/elements.js", "ELS"],
  ["data/ions.js", "IONS"],
]);

// Runs before the private scope opens: the capture must be the block's first statement.
export const CAPTURE = "shell/capture.js";

export const ENTRY = "app.js";

function read(rel) {
  const text = readFileSync(join(PAGE, rel), "utf8");
  if (text.charCodeAt(0) === 0xfeff) throw new Error(`${rel}: byte-order mark`);
  if (text.includes("\r")) throw new Error(`${rel}: carriage return`);
  return text;
}

// A pane's generated parts (the organic lesson's alkanes), put in its markup here.
function generated(text) {
  for (const [marker, make] of ORGANIC_LESSON_PARTS) if (text.includes(marker)) text = text.replace(marker, make());
  return text;
}

function scriptText(rel, text) {
  if (/<\/script/i.test(text)) throw new Error(`${rel}: contains a closing script tag`);
  return text.endsWith("\n") || text === "" ? text : text + "\n";
}

// A data module as a classic script: its one `export const` becomes a plain `const`.
function dataScript(rel, name) {
  const text = read(rel);
  const exported = [...text.matchAll(/^export\s+(\S+)\s+([\w$]+)/gm)].map((m) => `${m[1]} ${m[2]}`);
  if (exported.join() !== `const ${name}` || /^\s*import\b/m.test(text)) {
    throw new Error(`${rel}: a data module declares exactly "export const ${name}" and imports nothing`);
  }
  return scriptText(rel, text.replace(/^export\s+const\b/m, "const"));
}

// esbuild plugin: the data modules are not bundled. Every import of one
// resolves to one stand-in module that re-exports the name from outside the
// bundle, so the bundle imports each name once, by that name; the assembler
// then drops those imports and the bundle's references read the data block's
// constants.
const DATA_IMPORT = "data-block";
const dataBlockImports = {
  name: "data-block",
  setup(build) {
    const byPath = new Map([...DATA].map(([rel]) => [join(PAGE, rel), rel]));
    build.onResolve({ filter: /\/(elements|ions)\.js$/ }, (args) => {
      const rel = byPath.get(resolve(args.resolveDir, args.path));
      return rel ? { path: rel, namespace: DATA_IMPORT } : undefined;
    });
    build.onLoad({ filter: /.*/, namespace: DATA_IMPORT }, (args) => ({
      contents: `export { ${DATA.get(args.path)} } from "${DATA_IMPORT}/${args.path}";\n`,
      loader: "js",
    }));
    build.onResolve({ filter: new RegExp(`^${DATA_IMPORT}/`) }, (args) => ({ path: args.path, external: true }));
  },
};

async function bundle(plugins) {
  const result = await build({
    entryPoints: [join(PAGE, ENTRY)],
    bundle: true,
    format: "esm",
    platform: "browser",
    target: "es2020",
    charset: "utf8",
    legalComments: "none",
    write: false,
    absWorkingDir: PAGE,
    plugins: [dataBlockImports, ...plugins],
    logLevel: "silent",
  });
  let code = result.outputFiles[0].text;
  for (const [rel, name] of DATA) {
    const line = `import { ${name} } from "${DATA_IMPORT}/${rel}";\n`;
    const parts = code.split(line);
    if (parts.length !== 2) throw new Error(`the bundle should import ${name} from ${rel} once, by that name`);
    code = parts.join("");
  }
  // The stand-ins' headings and the bundler's tree-shaking marks carry no
  // meaning in the delivered page.
  code = code.replace(new RegExp(`^// ${DATA_IMPORT}:.*\\n\\n`, "gm"), "").replaceAll("/* @__PURE__ */ ", "");
  if (/^\s*(import|export)\b/m.test(code)) throw new Error("the bundle still imports or exports");
  return scriptText(ENTRY, code);
}

// The bundle inside one private scope, minified: the page's start-up reads,
// decodes, tokenises and compiles every byte of it before the first student
// action, and a third of the bundle's text is comments, indentation and long
// local names. Names that leave the scope (the data block's constants, the window's
// members and every property) are kept.
async function privateScope(code) {
  const scope = '(function () {\n"use strict";\n' + code + "})();\n";
  const { code: small } = await transform(scope, {
    minify: true,
    charset: "utf8",
    legalComments: "none",
    target: "es2020",
    logLevel: "silent",
  });
  return scriptText(ENTRY, small);
}

// `plugins`: further esbuild plugins, for test pages that swap a module.
export async function assemble({ plugins = [] } = {}) {
  // The panes' own formulas get their spoken form here, the lesson tables
  // and generated parts built from the tables their content, and the
  // converter's output areas the answers to its two opening examples, so
  // start-up does no such work.
  const tables = { ...lessonTables(), ...openingMarkup() };
  const filled = (html) =>
    html.replace(/(<(table|div)\b[^>]*\bid="(\w+)"[^>]*>)(<\/\2>)/g, (m, open, tag, id, close) =>
      id in tables ? open + tables[id] + close : m,
    );
  let out = MARKUP.map((rel) =>
    rel.startsWith("panes/") ? filled(spokenBlocks(generated(read(rel)))) : read(rel),
  ).join("");
  const missing = Object.keys(tables).filter((id) => !out.includes(`id="${id}"`));
  if (missing.length) throw new Error(`no empty element for ${missing.join(", ")}`);
  out += "<script>\n" + [...DATA].map(([rel, name]) => dataScript(rel, name)).join("") + "</script>\n";
  out += "<script>\n" + scriptText(CAPTURE, read(CAPTURE));
  out += await privateScope(await bundle(plugins));
  out += "</script>\n</body>\n</html>";
  if (!out.startsWith("<!DOCTYPE html>\n")) throw new Error("page must start with the doctype and a line feed");
  return withPolicy(inAscii(out));
}

async function main(argv) {
  let outPath = "dist/QVR_Tallowmere.html";
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--out") outPath = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  outPath = resolve(outPath);
  mkdirSync(dirname(outPath), { recursive: true });
  // Write beside the target and rename, so a reader never sees a half-written page.
  const tmp = `${outPath}.${process.pid}.tmp`;
  writeFileSync(tmp, await assemble(), "utf8");
  renameSync(tmp, outPath);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await main(process.argv.slice(2));
}
