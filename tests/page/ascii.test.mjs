// The delivered document is written in ASCII alone, and a document written
// that way is the same document: its text, attributes, title, style and
// script values are those of the UTF-8 original, character for character.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { openBrowser, pageSource } from "./harness.mjs";
import { inAscii } from "../../page/ascii.mjs";

let h;
let dir;
before(async () => {
  h = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), "tallowmere-ascii-"));
});
after(async () => {
  rmSync(dir, { recursive: true, force: true });
  await h?.close();
});

// Every context the page writes characters outside ASCII in, with the
// characters it uses (subscripts, superscripts, arrows, signs, ticks) and one
// beyond the basic plane.
const FIXTURE = `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Ortavell · Tallowmere</title>
<style>
li.ok::before { content: "✓ "; }
li.no::before { content: "✗"; }
/* a comment: → */
</style>
</head>
<body>
<p title="SO₄²⁻ → sulfate">Fe₂(SO₄)₃ · 5H₂O − “quoted” 𝑥</p>
<ul><li class="ok">a</li><li class="no">b</li></ul>
<script>
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const LEX = /[₀-₉]+|[⁺⁻]|𝑥/gu;
window.out = {
  sub: SUB,
  template: \`\${SUB.length} → done\`,
  matches: "Fe₂O₃ Cl⁻ 𝑥".match(LEX),
  wide: "𝑥".length,
};
</script>
</body>
</html>`;

async function read(html, name) {
  const file = join(dir, name);
  writeFileSync(file, html, "utf8");
  const p = await h.browser.newPage();
  await p.goto(pathToFileURL(file).href);
  const seen = await p.evaluate(() => ({
    title: document.title,
    body: document.body.innerHTML.replace(/<script>[\s\S]*<\/script>/, ""),
    before: [...document.querySelectorAll("li")].map((li) => getComputedStyle(li, "::before").content),
    out: window.out,
  }));
  await p.close();
  return seen;
}

test("a document written in ASCII builds the same text, style and script values", async () => {
  const ascii = inAscii(FIXTURE);
  assert.match(ascii, /^\p{ASCII}*$/u);
  const [original, rewritten] = [await read(FIXTURE, "utf8.html"), await read(ascii, "ascii.html")];
  assert.deepEqual(rewritten, original);
  assert.deepEqual(original.out.matches, ["₂", "₃", "⁻", "𝑥"]);
  assert.deepEqual(original.before, ['"✓ "', '"✗"']);
});

test("the delivered page is ASCII throughout", () => {
  const outside = pageSource().match(/\P{ASCII}/gu) || [];
  assert.deepEqual(outside, []);
});

test("an escape character before a character outside ASCII is refused, not rewritten", () => {
  assert.throws(() => inAscii('<script>const s = "\\→";</script>'), /escape before/);
  assert.throws(() => inAscii("<style>p::after { content: '\\✓'; }</style>"), /escape before/);
});
