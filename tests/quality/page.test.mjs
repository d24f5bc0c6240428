// Quality gates on the built page: valid HTML, and both script blocks clean
// under ESLint as they are delivered.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { ESLint } from "eslint";
import { readFileSync } from "node:fs";
import { HtmlValidate } from "html-validate";
import { pageSource, PAGE_PATH } from "../page/harness.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

function scriptBlocks(src) {
  const blocks = [...src.matchAll(/<script>\n([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  assert.equal(blocks.length, 2, "a data block and an application block");
  return { data: blocks[0], app: blocks[1] };
}

// The project's rule set (.htmlvalidate.json), applied wherever the page was built.
// It leaves out three recommendations that the document's fixed markup does not
// follow on purpose: buttons without a type attribute (there is no form), table
// rows placed straight into the table (the parser supplies the body) and header
// cells without a scope attribute.
test("the page is valid HTML", async () => {
  const config = JSON.parse(readFileSync(resolve(ROOT, ".htmlvalidate.json"), "utf8"));
  const htmlvalidate = new HtmlValidate(config);
  const report = await htmlvalidate.validateString(pageSource(), PAGE_PATH);
  const messages = report.results.flatMap((r) => r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
  assert.deepEqual(messages, []);
});

test("the data block and the application block pass ESLint", async () => {
  const { data, app } = scriptBlocks(pageSource());
  const eslint = new ESLint({ cwd: ROOT, overrideConfigFile: resolve(ROOT, "eslint.config.js") });
  const problems = [];
  for (const [name, text] of [["data-block.js", data], ["app-block.js", app]]) {
    const [result] = await eslint.lintText(text, { filePath: resolve(ROOT, "build/lint", name) });
    // Report each problem with the page source file it comes from.
    const lines = text.split("\n");
    for (const m of result.messages) {
      let file = name;
      for (let i = m.line - 1; i >= 0; i--) {
        const mark = /^\/\/ == (.+) ==$/.exec(lines[i] || "");
        if (mark) {
          file = `page/${mark[1]}:${m.line - 1 - i}`;
          break;
        }
      }
      problems.push(`${file} ${m.ruleId} ${m.message}`);
    }
  }
  assert.deepEqual(problems, []);
});

test("the build and test tooling passes ESLint", async () => {
  const eslint = new ESLint({ cwd: ROOT, overrideConfigFile: resolve(ROOT, "eslint.config.js") });
  const results = await eslint.lintFiles(["page/assemble.mjs", "tests/**/*.mjs", "eslint.config.js"]);
  const problems = results.flatMap((r) => r.messages.map((m) => `${r.filePath}:${m.line} ${m.ruleId} ${m.message}`));
  assert.deepEqual(problems, []);
});

test("assembling the page twice gives the same bytes, with no build time stamp in them", async () => {
  const { assemble } = await import("../../page/assemble.mjs");
  const a = assemble();
  assert.equal(assemble(), a);
  assert.doesNotMatch(a, /\b20\d\d-\d\d-\d\d[T ]\d\d:\d\d/);
});
