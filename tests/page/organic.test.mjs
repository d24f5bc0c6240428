// Organic answers in the converter: the name or formula with its class, the
// drawing with its text alternative and the choice of skeletal or displayed
// formula (by keyboard too), the isomers of a molecular formula, the width of
// a phone, and the script hook answering as the engine does.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, shown } from "./harness.mjs";
import { formulaToName } from "../../page/engine/formula-to-name.js";
import { nameToFormula } from "../../page/engine/name-to-formula.js";
import { fHTML } from "../../page/engine/notation.js";

let h;
let page;
before(async () => {
  h = await openBrowser();
  page = await h.open("");
});
after(() => h.close());

// What a side shows of an organic answer, and its drawing as assistive technology meets it.
const answer = (side) =>
  page.$eval(`#${side}Out`, (o) => {
    const svg = o.querySelector(".mol svg");
    const about = svg && document.getElementById(svg.getAttribute("aria-describedby"));
    return {
      res: o.querySelector(".res").innerHTML,
      label: o.querySelector(".pill2").textContent,
      drawing: svg && [svg.getAttribute("role"), svg.getAttribute("aria-label")],
      about: about && [about.hidden, about.textContent],
      legend: o.querySelector(".mol legend")?.textContent,
      choices: [...o.querySelectorAll(".mol label")].map((l) => [
        l.textContent.trim(),
        l.querySelector("input").checked,
      ]),
      styled: o.querySelectorAll("[style]").length,
    };
  });

test("formula side: an organic formula is named, with its class, its drawing and the drawing's text alternative", async () => {
  await page.fill("#f2nIn", "CH3CH2OH");
  const a = await answer("f2n");
  assert.equal(shown(a.res), "ethanol");
  assert.equal(a.label, "Organic compound (alcohol)");
  assert.deepEqual(a.drawing, ["img", "Skeletal formula of ethanol"]);
  assert.equal(a.about[0], true);
  assert.match(
    a.about[1],
    /^Skeletal formula of ethanol: a chain of 2 carbon atoms numbered 1 to 2; a cap O cap H group on carbon 1/,
  );
  assert.equal(a.legend, "Drawing");
  assert.deepEqual(a.choices, [
    ["Skeletal formula", true],
    ["Displayed formula", false],
  ]);
  assert.equal(a.styled, 0);
  // An inorganic answer has no drawing.
  await page.fill("#f2nIn", "CO2");
  assert.equal(await page.$$eval("#f2nOut .mol, #f2nOut svg", (x) => x.length), 0);
});

// The compounds that keep their prescribed answers are structures all the
// same: drawn under their own names, on both sides, with the answer unchanged.
test("methane, acetic, formic and benzoic acid keep their answers and are drawn", async () => {
  for (const [f, name, label] of [
    ["CH4", "methane", "Common name"],
    ["CH3COOH", "acetic acid", "Acid"],
    ["HCOOH", "formic acid", "Acid"],
    ["C6H5COOH", "benzoic acid", "Acid"],
  ]) {
    await page.fill("#f2nIn", f);
    const a = await answer("f2n");
    assert.deepEqual([shown(a.res), a.label, a.drawing], [name, label, ["img", `Skeletal formula of ${name}`]], f);
    await page.fill("#n2fIn", name);
    const b = await answer("n2f");
    assert.deepEqual([shown(b.res), b.drawing], [shown(fHTML(f)), ["img", `Skeletal formula of ${name}`]], name);
  }
  await page.fill("#n2fIn", "carbonic acid");
  assert.equal(await page.$$eval("#n2fOut .mol", (x) => x.length), 0);
});

test("the drawing's choice works by keyboard, keeps the focus and holds for the next compound", async () => {
  await page.fill("#n2fIn", "2-propanol");
  let a = await answer("n2f");
  assert.equal(shown(a.res), fHTML("CH3CH(OH)CH3"));
  assert.equal(a.label, "Organic compound (alcohol)");
  await page.focus("#n2fOut input[value=skeletal]");
  await page.keyboard.press("ArrowRight");
  a = await answer("n2f");
  assert.deepEqual(a.drawing, ["img", "Displayed formula of propan-2-ol"]);
  assert.match(a.about[1], /^Displayed formula of propan-2-ol/);
  assert.deepEqual(await page.evaluate(() => [document.activeElement.name, document.activeElement.value]), [
    "n2fView",
    "displayed",
  ]);
  await page.fill("#n2fIn", "butanone");
  a = await answer("n2f");
  assert.deepEqual(a.drawing, ["img", "Displayed formula of butanone"]);
  assert.deepEqual(a.choices[1], ["Displayed formula", true]);
});

test("a molecular formula is answered with its isomers; a slip gets the coach's correction", async () => {
  await page.fill("#f2nIn", "C2H4O2");
  const res = await page.$eval("#f2nOut .res", (r) => r.innerHTML);
  assert.equal(
    shown(res),
    `${fHTML("C2H4O2")}: acetic acid ${fHTML("CH3COOH")}, methyl methanoate ${fHTML("HCOOCH3")} or hydroxyethanal ${fHTML("HOCH2CHO")}: a molecular formula does not fix the structure`,
  );
  assert.equal(await page.$eval("#f2nOut .pill2", (p) => p.textContent), "Organic compounds (isomers)");
  await page.fill("#n2fIn", "2-ethylbutane");
  assert.equal(await page.$eval("#n2fCoach button", (b) => b.textContent), "Did you mean 3-methylpentane?");
});

test("at 320 px the drawing fits its column", async () => {
  const phone = await h.open("", { width: 320, height: 700 });
  await phone.fill("#f2nIn", "CH3(CH2)18CH3");
  const [svg, out, doc] = await phone.evaluate(() => [
    document.querySelector("#f2nOut svg").getBoundingClientRect().right,
    document.getElementById("f2nOut").getBoundingClientRect().right,
    document.documentElement.scrollWidth,
  ]);
  assert.ok(svg <= out + 0.5, `${svg} > ${out}`);
  assert.ok(doc <= 320, `page ${doc} px wide`);
});

test("TQ._t answers organic input as the engine does", async () => {
  const inputs = ["CH3COCH3", "C2H4O2", "CH3CH3CH3", "C2H6"];
  const names = ["propan-2-ol", "propanol", "acetone"];
  const got = await page.evaluate(
    ([fs, ns]) => [fs.map((f) => TQ._t.formulaToName(f)), ns.map((n) => TQ._t.nameToFormula(n))],
    [inputs, names],
  );
  assert.deepEqual(got, [inputs.map(formulaToName), names.map(nameToFormula)]);
  assert.equal(got[0][0].cls, "ketone");
  assert.equal(got[1][0].f, "CH3CH(OH)CH3");
});
