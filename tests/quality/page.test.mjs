// Quality gates on the built page: valid HTML, and both script blocks clean
// under ESLint as they are delivered.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { ESLint } from "eslint";
import { HtmlValidate, FileSystemConfigLoader } from "html-validate";
import { pageSource, PAGE_PATH } from "../page/harness.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

function scriptBlocks(src) {
  const blocks = [...src.matchAll(/<script>\n([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  assert.equal(blocks.length, 2, "a data block and an application block");
  return { data: blocks[0], app: blocks[1] };
}

test("the page is valid HTML", async () => {
  const htmlvalidate = new HtmlValidate(new FileSystemConfigLoader());
  const report = await htmlvalidate.validateFile(PAGE_PATH);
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
