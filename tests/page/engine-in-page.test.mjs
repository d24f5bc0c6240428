// The engine as the built page holds it. The engine's own tests run in Node
// against the modules (tests/engine); here the bundle is shown to be the same
// engine: the page's TQ._t converters give exactly the modules' answers on a
// broad sample of generated input, TQ publishes the very records the page's
// tables hold, and what needs the document is checked in the document: the
// display markup is in the browser's serialised form, and typed markup never
// becomes markup in the converter's output areas.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { openBrowser } from "./harness.mjs";
import { scope } from "../engine/engine.mjs";
import { MARKUP, arbitraryText, blankText, mutated } from "../engine/generated-inputs.mjs";
import { tableInputs } from "../../bench/corpus.mjs";
import { COV, ACIDS } from "../../page/panes/quiz-pairs.js";

const SEED = 20261216;

let h;
let page;
let bases;
before(async () => {
  h = await openBrowser();
  page = await h.open("");
  bases = await page.evaluate(tableInputs);
});
after(async () => {
  await h?.close();
});

// Both converters' answers to each text, as JSON text that keeps a member
// holding undefined visible and names a throw. Self-contained: it also runs
// in the page (shipped as source).
function answers(texts, t) {
  const keep = (k, v) => (v === undefined ? "<undefined>" : v);
  const one = (fn, x) => {
    try {
      return JSON.stringify(fn(x), keep) ?? "<undefined>";
    } catch (e) {
      return "threw " + e;
    }
  };
  return texts.map((x) => [one(t.formulaToName, x), one(t.nameToFormula, x)]);
}

test("the published CATS and ANS are the page's own records", async () => {
  const r = await page.evaluate(() => ({
    // The ion table's 38 cations, then the 12 extra cations of one charge (+3).
    cats: TQ._t.CATS.length === 50 && TQ._t.CATS.slice(0, 38).every((c) => IONS.includes(c)),
    extra: TQ._t.CATS.slice(38).map((c) => c.f + c.q),
    ans: TQ._t.ANS.length === 64 && TQ._t.ANS.slice(0, 61).every((a, i) => a === IONS[40 + i]),
    tail: TQ._t.ANS.slice(61).map((a) => a.n),
  }));
  assert.deepEqual(r, {
    cats: true,
    extra: "Y La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu".split(" ").map((f) => f + 3),
    ans: true,
    tail: ["disulfide ion", "carbide ion", "carbide (acetylide) ion"],
  });
});

test("the page's converters answer exactly as the engine modules do, on the tables' inputs and generated text", async () => {
  // The published tables give the same inputs as the modules' tables.
  assert.deepEqual(bases, tableInputs({ ...scope, COV, ACIDS }));
  const inputs = [
    ...bases.formulas,
    ...bases.names,
    ...fc.sample(arbitraryText, { seed: SEED + 5, numRuns: 1500 }),
    ...fc.sample(blankText, { seed: SEED + 6, numRuns: 100 }),
    ...fc.sample(mutated(bases.formulas), { seed: SEED + 7, numRuns: 1500 }),
    ...fc.sample(mutated(bases.names), { seed: SEED + 8, numRuns: 1500 }),
  ];
  // JSON text both ways, so that lone surrogates survive the trip.
  const inPage = JSON.parse(
    await page.evaluate(
      ([json, src]) => {
        const texts = JSON.parse(json);
        const run = new Function(`return (${src})`)();
        return JSON.stringify({ units: texts.reduce((n, x) => n + x.length, 0), got: run(texts, window.TQ._t) });
      },
      [JSON.stringify(inputs), answers.toString()],
    ),
  );
  assert.equal(
    inPage.units,
    inputs.reduce((n, x) => n + x.length, 0),
    "inputs reached the page unchanged",
  );
  const inNode = answers(inputs, scope);
  const differ = [];
  inputs.forEach((x, i) => {
    ["formulaToName", "nameToFormula"].forEach((fn, side) => {
      if (inPage.got[i][side] !== inNode[i][side])
        differ.push({ x, fn, page: inPage.got[i][side], node: inNode[i][side] });
    });
  });
  assert.ok(inputs.length > 9000, `${inputs.length} inputs`);
  assert.deepEqual(differ.slice(0, 5), []);
  assert.deepEqual(h.problems(page), { console: [], errors: [], requests: [] });
});

test("fHTML's markup of every table formula is already in the browser's own serialised form", async () => {
  const formulas = bases.formulas.concat(["CuSO4·5H2O", "Na2CO3·10H2O", "[Al(OH)4]2", "(Hg2)3(PO4)2", "H₂O", "12", ""]);
  const made = formulas.map((f) => scope.fHTML(f));
  const changed = await page.evaluate(
    (list) =>
      list.filter((html) => {
        const box = document.createElement("div");
        box.innerHTML = html;
        return box.innerHTML !== html;
      }),
    made,
  );
  assert.deepEqual(changed, []);
});

test("markup typed into the converter inputs never becomes markup in the outputs", async () => {
  const planted = fc
    .tuple(
      fc.constantFrom(
        ...bases.formulas,
        ...bases.names,
        "sodium(I) chloride",
        "zinc(II) sulfate",
        "monosodium chloride",
      ),
      fc.constantFrom(...MARKUP),
      fc.nat(40),
    )
    .map(([b, m, p]) => b.slice(0, p % (b.length + 1)) + m + b.slice(p % (b.length + 1)));
  const fixed = [
    "sodium(I) <img src=x onerror=alert(1)>",
    "zinc(II) <b>chloride</b>",
    "aluminium(III) &lt;oxide&gt;",
    "monocarbon <i>dioxide</i>",
    "<script>alert(1)</script>",
    "Na<b>Cl</b>",
    "CuSO4.5H2O<img src=x>",
  ];
  const inputs = fixed.concat(fc.sample(planted, { seed: SEED + 4, numRuns: 300 }));
  const bad = await page.evaluate((json) => {
    const ALLOWED = new Set(["P", "DIV", "SPAN", "OL", "LI", "SUB", "SUP", "B"]);
    const out = [];
    for (const x of JSON.parse(json)) {
      for (const [inId, outId, fn] of [
        ["f2nIn", "f2nOut", "formulaToName"],
        ["n2fIn", "n2fOut", "nameToFormula"],
      ]) {
        const input = document.getElementById(inId);
        const area = document.getElementById(outId);
        input.value = x;
        input.dispatchEvent(new Event("input"));
        for (const e of area.querySelectorAll("*")) {
          // Besides class, only the mark that hides a text as seen from assistive technology (its spoken copy follows it).
          const hides = (a) => a.name === "aria-hidden" && a.value === "true" && e.tagName === "SPAN";
          const attrs = [...e.attributes].filter((a) => a.name !== "class" && !hides(a)).map((a) => a.name);
          if (!ALLOWED.has(e.tagName) || attrs.length) out.push({ x, outId, element: e.outerHTML.slice(0, 120) });
        }
        const r = window.TQ._t[fn](x);
        if (fn === "nameToFormula" && r && r.err) {
          const p = area.querySelector("p.err");
          // The message as text; each formula in it as seen in a span hidden from assistive technology, then its spoken copy.
          const kids = p ? [...p.children] : [];
          const paired = kids.every(
            (k, i) => !k.children.length && (i % 2 ? k.className === "vh" : k.getAttribute("aria-hidden") === "true"),
          );
          const seen =
            p &&
            [...p.childNodes]
              .filter((n) => n.className !== "vh")
              .map((n) => n.textContent)
              .join("");
          if (!p || seen !== r.err || !paired || kids.length % 2)
            out.push({ x, outId, err: r.err, shown: p && p.innerHTML });
        }
      }
    }
    return out;
  }, JSON.stringify(inputs));
  assert.deepEqual(bad, []);
});
