// Quality gates: the built page is valid HTML with its two script blocks in
// their delivered form, and every source passes ESLint.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { ESLint } from "eslint";
import { readFileSync } from "node:fs";
import { Script } from "node:vm";
import { createRequire } from "node:module";
import { HtmlValidate } from "html-validate";
import { pageSource, PAGE_PATH } from "../page/harness.mjs";

const require = createRequire(import.meta.url);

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
  // The project's own element metadata, given as an object: the API loads no modules by path.
  config.elements = config.elements.map((e) => (e.startsWith("./") ? require(resolve(ROOT, e)) : e));
  const htmlvalidate = new HtmlValidate(config);
  const report = await htmlvalidate.validateString(pageSource(), PAGE_PATH);
  const messages = report.results.flatMap((r) =>
    r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`),
  );
  assert.deepEqual(messages, []);
});

test("the delivered script blocks: data constants, then the capture and one private scope", () => {
  const { data, app } = scriptBlocks(pageSource());
  // Both parse as classic scripts.
  new Script(data);
  new Script(app);
  assert.deepEqual(
    [...data.matchAll(/^(const|let|var|function|class)\s+([\w$]+)/gm)].map((m) => m[2]),
    ["ELS", "IONS"],
  );
  assert.doesNotMatch(data + app, /^\s*(import|export)\b/m);
  // The capture (page/shell/capture.js, as written) comes first, then the private scope.
  const capture = readFileSync(resolve(ROOT, "page/shell/capture.js"), "utf8");
  assert.ok(app.startsWith(capture + '(function(){"use strict";'), "the capture comes first, then the private scope");
  assert.ok(app.endsWith("})();\n"));
});

test("the page sources, build and test tooling pass ESLint", async () => {
  const eslint = new ESLint({ cwd: ROOT, overrideConfigFile: resolve(ROOT, "eslint.config.js") });
  const results = await eslint.lintFiles(["page", "bench", "tests", "eslint.config.js"]);
  const problems = results.flatMap((r) => r.messages.map((m) => `${r.filePath}:${m.line} ${m.ruleId} ${m.message}`));
  assert.deepEqual(problems, []);
});

test("assembling the page twice gives the same bytes, with no build time stamp in them", async () => {
  const { assemble } = await import("../../page/assemble.mjs");
  const a = await assemble();
  assert.equal(await assemble(), a);
  assert.doesNotMatch(a, /\b20\d\d-\d\d-\d\d[T ]\d\d:\d\d/);
});
