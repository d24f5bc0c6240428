// The converter pane in the built page: its markup, the two opening examples,
// live rendering on real key events, every example chip, and typed markup
// never becoming part of the document.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser } from "./harness.mjs";

let h;
let page;
before(async () => {
  h = await openBrowser();
  page = await h.open("");
});
after(() => h.close());

// What an output area shows, in a comparable form.
function readOut(id) {
  return page.$eval(id, (o) => ({
    parts: [...o.children].map((c) => c.tagName.toLowerCase() + (c.className ? "." + c.className : "")),
    res: o.querySelector(".res") ? o.querySelector(".res").innerHTML : null,
    notes: [...o.querySelectorAll("p.muted")].map((p) => p.innerHTML),
    label: o.querySelector("p > span.pill2") ? o.querySelector("p > span.pill2").textContent : null,
    steps: [...o.querySelectorAll("ol.steps > li")].map((li) => li.innerHTML),
    err: o.querySelector("p.err") ? o.querySelector("p.err").textContent : null,
    text: o.textContent,
  }));
}
const sideState = (side) =>
  page.evaluate((s) => ({ value: document.getElementById(s + "In").value, out: document.getElementById(s + "Out").innerHTML }), side);

const NOT_RECOGNISED = "Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.";

test("the pane's markup: inputs, chips in order with their labels, output areas, the four-kinds table", async () => {
  const m = await page.evaluate(() => {
    const pane = document.getElementById("pane-convert");
    const [card, card2] = pane.querySelectorAll(":scope > .sec");
    const input = (id) => {
      const e = document.getElementById(id);
      return [e.type, e.getAttribute("autocomplete"), e.getAttribute("spellcheck"), e.getAttribute("aria-label"), e.hasAttribute("placeholder")];
    };
    const cols = [...card.querySelectorAll(":scope > .cv > *")];
    return {
      hidden: pane.hidden,
      cards: pane.querySelectorAll(":scope > .sec").length,
      h2: card.querySelector(":scope > h2").textContent,
      intro: card.querySelector(":scope > p.muted").textContent,
      cols: cols.map((c) => [...c.children].map((e) => e.tagName.toLowerCase() + (e.id ? "#" + e.id : "") + (e.className ? "." + e.className : ""))),
      h3: cols.map((c) => c.querySelector("h3").textContent),
      inputs: [input("f2nIn"), input("n2fIn")],
      live: ["f2nOut", "n2fOut"].map((id) => document.getElementById(id).getAttribute("aria-live")),
      fChips: [...cols[0].querySelectorAll(".ex > button")].map((b) => [b.dataset.f, b.innerHTML]),
      nChips: [...cols[1].querySelectorAll(".ex > button")].map((b) => [b.dataset.n, b.innerHTML]),
      attrsInDoc: [document.querySelectorAll("[data-f]").length, document.querySelectorAll("[data-n]").length],
      h2b: card2.querySelector("h2").textContent,
      kinds: [...card2.querySelectorAll("table.kvt tr")].map((tr) => [...tr.children].map((c) => c.tagName.toLowerCase() + ":" + c.innerHTML)),
      kindsHeadFoot: [card2.querySelector("table").tHead, card2.querySelector("table").tFoot],
    };
  });
  assert.equal(m.hidden, false);
  assert.equal(m.cards, 2);
  assert.equal(m.h2, "Name ↔ formula converter");
  assert.equal(
    m.intro,
    "Type a formula or a name. The tool decides the compound type (ionic, covalent, acid, hydrate) and shows every step. Capital letters matter: Co is cobalt, CO is carbon monoxide. Write a hydrate with a dot, e.g. CuSO4.5H2O.",
  );
  assert.deepEqual(m.cols, [
    ["h3", "input#f2nIn", "div.ex", "div#f2nOut"],
    ["h3", "input#n2fIn", "div.ex", "div#n2fOut"],
  ]);
  assert.deepEqual(m.h3, ["Formula → name", "Name → formula"]);
  assert.deepEqual(m.inputs, [
    ["text", "off", "false", "Formula", false],
    ["text", "off", "false", "Name", false],
  ]);
  assert.deepEqual(m.live, ["polite", "polite"]);
  assert.deepEqual(m.fChips, [
    ["NaCl", "NaCl"],
    ["FeCl3", "FeCl<sub>3</sub>"],
    ["Cu2O", "Cu<sub>2</sub>O"],
    ["Al2(SO4)3", "Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>"],
    ["(NH4)3PO4", "(NH<sub>4</sub>)<sub>3</sub>PO<sub>4</sub>"],
    ["N2O5", "N<sub>2</sub>O<sub>5</sub>"],
    ["CCl4", "CCl<sub>4</sub>"],
    ["H2SO4", "H<sub>2</sub>SO<sub>4</sub>"],
    ["HCl", "HCl"],
    ["HNO2", "HNO<sub>2</sub>"],
    ["CuSO4.5H2O", "CuSO<sub>4</sub>·5H<sub>2</sub>O"],
    ["Hg2Cl2", "Hg<sub>2</sub>Cl<sub>2</sub>"],
  ]);
  const names = [
    "iron(III) oxide",
    "calcium hydroxide",
    "ammonium sulfate",
    "sulfur hexafluoride",
    "phosphoric acid",
    "hydrobromic acid",
    "copper(II) sulfate pentahydrate",
    "lead(IV) oxide",
  ];
  assert.deepEqual(
    m.nChips,
    names.map((n) => [n, n]),
  );
  assert.deepEqual(m.attrsInDoc, [12, 8], "only the chips carry data-f / data-n");
  assert.equal(m.h2b, "The four kinds of names at a glance");
  assert.deepEqual(m.kindsHeadFoot, [null, null]);
  assert.deepEqual(m.kinds, [
    ["th:Kind", "th:How to recognise it", "th:How it is named", "th:Example"],
    [
      "td:<b>Ionic</b>",
      "td:Metal (or NH₄⁺) + nonmetal or polyatomic ion",
      "td:Cation name + anion name. Roman numeral only for metals with more than one charge. No prefixes.",
      "td:NaCl sodium chloride; FeCl₃ iron(III) chloride; (NH₄)₂SO₄ ammonium sulfate",
    ],
    [
      "td:<b>Covalent (molecular)</b>",
      "td:Two nonmetals",
      'td:Greek prefixes for the number of each atom; second element ends in -ide; no "mono-" on the first element',
      "td:CO₂ carbon dioxide; N₂O₅ dinitrogen pentoxide",
    ],
    [
      "td:<b>Acid</b>",
      "td:Formula begins with H (in water)",
      "td:-ide → hydro…ic acid; -ate → …ic acid; -ite → …ous acid",
      "td:HCl hydrochloric acid; H₂SO₄ sulfuric acid; HNO₂ nitrous acid",
    ],
    ["td:<b>Hydrate</b>", "td:Ionic formula · n H₂O", 'td:Ionic name + Greek prefix + "hydrate"', "td:CuSO₄·5H₂O copper(II) sulfate pentahydrate"],
  ]);
});

test("the pane opens with Fe2(SO4)3 and dinitrogen pentoxide worked out", async () => {
  assert.equal(await page.inputValue("#f2nIn"), "Fe2(SO4)3");
  assert.equal(await page.inputValue("#n2fIn"), "dinitrogen pentoxide");
  const f = await readOut("#f2nOut");
  assert.deepEqual(f.parts, ["div.res", "p", "ol.steps"]);
  assert.equal(f.res, "iron(III) sulfate");
  assert.equal(f.label, "Ionic compound");
  assert.deepEqual(f.steps, [
    "It starts with a metal, iron, so it is an ionic compound: name the cation, then the anion.",
    "Anion: SO<sub>4</sub><sup>2−</sup> = sulfate (3 of them, total charge −6).",
    "Cation charge must balance: 6 ÷ 2 → Fe<sup>3+</sup>; the metal has more than one possible charge, so add a Roman numeral: iron(III).",
  ]);
  const n = await readOut("#n2fOut");
  assert.deepEqual(n.parts, ["div.res", "p", "ol.steps"]);
  assert.equal(n.res, "N<sub>2</sub>O<sub>5</sub>");
  assert.equal(n.label, "Covalent (molecular) compound");
  assert.deepEqual(n.steps, [
    "Two nonmetals with Greek prefixes → covalent: 2 nitrogen and 5 oxygen.",
    "Write the prefixes as subscripts (do not reduce): N<sub>2</sub>O<sub>5</sub>.",
  ]);
});

test("typing Fe2(SO4)3 key by key answers at every key; deleting everything empties the output", async () => {
  await page.fill("#f2nIn", "");
  await page.focus("#f2nIn");
  const seen = [];
  for (const ch of "Fe2(SO4)3") {
    await page.keyboard.type(ch);
    const o = await readOut("#f2nOut");
    seen.push(o.err !== null ? o.err : "= " + o.res);
  }
  assert.deepEqual(seen, [
    "F is the element fluorine, not a compound.",
    "Fe is the element iron, not a compound.",
    "Fe2 is the element iron, not a compound.",
    ...Array(5).fill(NOT_RECOGNISED),
    "= iron(III) sulfate",
  ]);
  await page.keyboard.press("Backspace");
  assert.equal((await readOut("#f2nOut")).err, NOT_RECOGNISED);
  // An error shows one red paragraph and nothing else.
  assert.deepEqual((await readOut("#f2nOut")).parts, ["p.err"]);
  for (let i = 0; i < "Fe2(SO4)".length; i++) await page.keyboard.press("Backspace");
  assert.equal(await page.inputValue("#f2nIn"), "");
  assert.deepEqual(await page.$eval("#f2nOut", (o) => [o.childNodes.length, o.textContent]), [0, ""]);
  // Blanks only count as empty too, and the name side empties the same way.
  await page.keyboard.type("   ");
  assert.equal(await page.$eval("#f2nOut", (o) => o.childNodes.length), 0);
  await page.fill("#n2fIn", "");
  assert.equal(await page.$eval("#n2fOut", (o) => o.childNodes.length), 0);
});

test("each formula chip fills the input and shows its result; the name side stays as it was", async () => {
  await page.fill("#n2fIn", "lead(IV) oxide");
  const nameSide = await sideState("n2f");
  const ionic = "Ionic compound";
  const cases = [
    ["NaCl", "sodium chloride", ionic, 3, []],
    ["FeCl3", "iron(III) chloride", ionic, 3, []],
    ["Cu2O", "copper(I) oxide", ionic, 3, []],
    ["Al2(SO4)3", "aluminum sulfate", ionic, 3, []],
    ["(NH4)3PO4", "ammonium phosphate", ionic, 3, []],
    ["N2O5", "dinitrogen pentoxide", "Covalent (molecular) compound", 3, ["Also correct (IUPAC 2005 form): dinitrogen pentaoxide"]],
    ["CCl4", "carbon tetrachloride", "Covalent (molecular) compound", 3, []],
    ["H2SO4", "sulfuric acid", "Acid", 2, []],
    ["HCl", "hydrochloric acid", "Acid", 3, ["Pure (not in water): hydrogen chloride"]],
    ["HNO2", "nitrous acid", "Acid", 2, []],
    ["CuSO4.5H2O", "copper(II) sulfate pentahydrate", "Hydrate (ionic)", 4, []],
    ["Hg2Cl2", "mercury(I) chloride", ionic, 3, []],
  ];
  for (const [f, name, label, nSteps, notes] of cases) {
    await page.click(`[data-f="${f}"]`);
    assert.equal(await page.inputValue("#f2nIn"), f);
    const o = await readOut("#f2nOut");
    assert.deepEqual(
      [o.res, o.notes, o.label, o.steps.length, o.parts.slice(-2)],
      [name, notes, label, nSteps, ["p", "ol.steps"]],
      f,
    );
    if (f === "Hg2Cl2") {
      assert.equal(o.steps[2], "Cation charge must balance: 2 ÷ 1 Hg₂ unit → Hg<sub>2</sub><sup>2+</sup>; mercury(I): mercury(I).");
    }
    assert.deepEqual(await sideState("n2f"), nameSide, `${f} left the name side alone`);
  }
});

test("each name chip fills the input and shows its formula; the formula side stays as it was", async () => {
  await page.fill("#f2nIn", "NaCl");
  const formulaSide = await sideState("f2n");
  const ionic = "Ionic compound";
  const cases = [
    ["iron(III) oxide", "Fe<sub>2</sub>O<sub>3</sub>", ionic],
    ["calcium hydroxide", "Ca(OH)<sub>2</sub>", ionic],
    ["ammonium sulfate", "(NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>", ionic],
    ["sulfur hexafluoride", "SF<sub>6</sub>", "Covalent (molecular) compound"],
    ["phosphoric acid", "H<sub>3</sub>PO<sub>4</sub>", "Acid"],
    ["hydrobromic acid", "HBr", "Acid"],
    ["copper(II) sulfate pentahydrate", "CuSO<sub>4</sub>·5H<sub>2</sub>O", "Hydrate (ionic)"],
    ["lead(IV) oxide", "PbO<sub>2</sub>", ionic],
  ];
  for (const [n, formula, label] of cases) {
    await page.click(`[data-n="${n}"]`);
    assert.equal(await page.inputValue("#n2fIn"), n);
    const o = await readOut("#n2fOut");
    assert.deepEqual([o.parts[0], o.res, o.notes, o.label], ["div.res", formula, [], label], n);
    assert.ok(o.steps.length >= 1, n);
    assert.deepEqual(await sideState("f2n"), formulaSide, `${n} left the formula side alone`);
  }
});

test("formula-side messages render their markup; an ion gets only the charge message", async () => {
  await page.fill("#f2nIn", "Na+");
  const ion = await readOut("#f2nOut");
  assert.deepEqual(ion.parts, ["p.err"]);
  assert.equal(ion.err, "This looks like an ion (it has a charge). Enter a neutral compound, or see the Brimvale table for ion names.");
  await page.fill("#f2nIn", "NaCl2");
  assert.equal(
    await page.$eval("#f2nOut p.err", (p) => p.innerHTML),
    "The charges do not balance with the common ions in this tool. Sodium always forms Na<sup>+</sup>; check the subscripts (e.g. NaCl, not NaCl₂).",
  );
});

test("typed markup is never inserted as markup on either side", async () => {
  await page.evaluate(() => {
    window.__ran = 0;
  });
  const attack = "<img src=x onerror=window.__ran=1>";
  // The name side repeats typed text in one message: it must stay text.
  await page.fill("#n2fIn", "sodium(I) " + attack + " &amp;");
  const n = await readOut("#n2fOut");
  assert.deepEqual(n.parts, ["p.err"]);
  assert.ok(n.err.includes(attack + " &amp;"), n.err);
  await page.fill("#n2fIn", "");
  await page.focus("#n2fIn");
  await page.keyboard.type("<b>iron</b> & " + attack);
  for (const f of [attack, "<b>NaCl</b>", "NaCl" + attack, "<script>window.__ran=2</script>"]) {
    await page.fill("#f2nIn", f);
    assert.deepEqual((await readOut("#f2nOut")).parts, ["p.err"], f);
  }
  // Give a would-be image load a moment to fail and fire its handler.
  await page.waitForTimeout(200);
  const r = await page.evaluate(() => ({
    ran: window.__ran,
    injected: document.querySelectorAll("#f2nOut img, #f2nOut b, #f2nOut script, #n2fOut img, #n2fOut b, #n2fOut script").length,
  }));
  assert.deepEqual(r, { ran: 0, injected: 0 });
});
