// The six lesson panes in the built page: their fixed headings, tables and
// flowchart, the tables generated from the engine's data (the ion table among
// them, and the ways to it), and a screenshot of every tab at a desktop and a
// phone width.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { openBrowser, shown, shownText } from "./harness.mjs";
import { IONS } from "../../page/data/ions.js";
import { XAN } from "../../page/data/derived.js";
import { bare, ionHTML } from "../../page/engine/notation.js";

const SHOTS = resolve(dirname(fileURLToPath(import.meta.url)), "../screenshots");
const LESSONS = ["ionic", "covalent", "acids", "hydrates", "flow", "mistakes"];

let h;
let page;
let atLoad;
before(async () => {
  h = await openBrowser();
  page = await h.open("");
  atLoad = await page.evaluate(() => ({
    hidden: ["pane-covalent", "pane-acids", "pane-ionic"].map((id) => document.getElementById(id).hidden),
    pre: document.getElementById("preTbl").outerHTML,
    acid: document.getElementById("acidTbl").outerHTML,
    ions: ["ionCatTbl", "ionAnTbl", "ionXanTbl"].map((id) => document.getElementById(id).outerHTML),
  }));
});
after(() => h.close());

// Rows of a table as lists of "tag:innerHTML" cells, as seen.
const rowsOf = (sel) =>
  page
    .$eval(sel, (t) => [...t.rows].map((r) => [...r.cells].map((c) => c.tagName.toLowerCase() + ":" + c.innerHTML)))
    .then((rows) => rows.map((r) => r.map(shown)));
const th = (...cells) => cells.map((c) => "th:" + c);
const td = (...cells) => cells.map((c) => "td:" + c);

test("every lesson pane is one card of the building blocks, with its headings", async () => {
  const panes = await page.evaluate((keys) => {
    const tag = (e) => e.tagName.toLowerCase() + (e.className ? "." + e.className.replace(/ /g, ".") : "");
    return keys.map((k) => {
      const pane = document.getElementById("pane-" + k);
      const sec = pane.querySelector(":scope > .sec");
      const tables = [...pane.querySelectorAll("table")];
      return {
        frame: [pane.tagName.toLowerCase(), pane.className, pane.hidden, [...pane.children].map(tag)],
        first: tag(sec.firstElementChild) + ":" + sec.firstElementChild.textContent,
        h3: [...sec.querySelectorAll("h3")].map((e) => e.textContent),
        rules: [...sec.querySelectorAll(".grid2 > *")].map((r) => tag(r) + ">" + tag(r.firstElementChild)),
        tables: tables.map((t) => ({
          kvt: t.classList.contains("kvt"),
          headFoot: [t.tHead?.rows.length, t.tFoot],
          head: [...t.rows].slice(0, 1).every((r) => [...r.cells].every((c) => c.tagName === "TH")),
          body: [...t.rows].slice(1).every((r) => [...r.cells].every((c) => c.tagName === "TD")),
        })),
        // Static text writes formulas with Unicode characters, never markup.
        markupOutsideGenerated: [...sec.querySelectorAll("sub, sup")].filter((e) => !e.closest("#preTbl, #acidTbl"))
          .length,
      };
    });
  }, LESSONS);
  const expect = {
    ionic: {
      h2: "Naming ionic compounds",
      h3: [
        "Rule 1 · Cation first, anion second",
        "Rule 2 · Monatomic cation = element name",
        "Rule 3 · Roman numeral for variable-charge metals",
        'Rule 4 · Monatomic anion = root + "-ide"',
        "Rule 5 · Polyatomic ions keep their names",
        "Rule 6 · Old (Latin) names",
        "Writing the formula from the name (criss-cross)",
      ],
      rules: 6,
    },
    covalent: {
      h2: "Naming covalent (molecular) compounds",
      h3: ["Order of elements", "Prefix rules", "Greek prefixes", "Common names that replace the systematic name"],
      rules: 2,
    },
    acids: {
      h2: "Naming acids",
      h3: [
        "Anion ends in -ide → hydro-…-ic acid",
        "Anion ends in -ate → -ic acid",
        "Anion ends in -ite → -ous acid",
        "Root changes to remember",
        "Common acids",
      ],
      rules: 4,
    },
    hydrates: { h2: "Naming hydrates", h3: [], rules: 0 },
    flow: { h2: "Naming flowchart", h3: [], rules: 0 },
    mistakes: { h2: "Common mistakes", h3: [], rules: 0 },
  };
  LESSONS.forEach((k, i) => {
    const p = panes[i];
    // The ionic pane ends with the ion table's card, the covalent pane with the organic card.
    const cards = k === "ionic" || k === "covalent" ? ["div.sec", "div.sec"] : ["div.sec"];
    assert.deepEqual(p.frame, ["section", "pane", true, cards], k);
    assert.equal(p.first, "h2:" + expect[k].h2, k);
    assert.deepEqual(p.h3, expect[k].h3, k);
    assert.deepEqual(p.rules, Array(expect[k].rules).fill("div.rule>h3"), k);
    for (const t of p.tables) assert.deepEqual(t, { kvt: true, headFoot: [1, null], head: true, body: true }, k);
    assert.equal(p.markupOutsideGenerated, 0, k);
  });
});

test("the ionic lesson: numeral worked example, the Brimvale link, the four criss-cross steps", async () => {
  const r = shown(
    await page.evaluate(() => {
      const pane = document.getElementById("pane-ionic");
      const rules = pane.querySelectorAll(".rule");
      const link = pane.querySelectorAll("a");
      return {
        rule3: [...rules[2].querySelectorAll("p")].map((p) => p.innerHTML),
        rule5last: rules[4].lastElementChild.outerHTML,
        links: [...link].map((a) => [a.getAttribute("href"), a.textContent, a.getAttribute("target")]),
        steps: pane.querySelectorAll(":scope > .sec > ol.steps > li").length,
        text: pane.innerHTML,
      };
    }),
  );
  assert.match(r.rule3[1], /^<b>Find the charge from the anion:<\/b> /);
  assert.ok(r.rule3[1].includes("3 × (−2) = −6") && r.rule3[1].includes("iron(III) oxide"), r.rule3[1]);
  assert.equal(r.rule5last, '<p>See the <a href="#ion-table">Brimvale table</a> for every ion.</p>');
  assert.deepEqual(r.links, [["#ion-table", "Brimvale table", null]]);
  assert.equal(r.steps, 4);
  const text = shownText(r.text);
  for (const s of ["CaCl₂", "Al³⁺", "Hg₂²⁺", "2 × (+3) + 3 × (−2) = 0", "Al₂(SO₄)₃", "Ca₂O₂ → CaO", "Na₂O₂", "O₂²⁻"]) {
    assert.ok(text.includes(s), s);
  }
});

test("the ion table at the end of the ionic lesson holds every ion of the tables: cations, anions, further anions", async () => {
  const t = await page.evaluate(() => {
    const card = document.getElementById("ion-table").parentElement;
    const table = (id) => {
      const el = document.getElementById(id);
      return {
        name: document.getElementById(el.getAttribute("aria-labelledby")).textContent,
        rows: [...el.rows].map((r) => [...r.cells].map((c) => c.innerHTML)),
      };
    };
    return {
      last: card === card.parentElement.lastElementChild && card.parentElement.id,
      h2: [card.querySelector("h2").textContent, card.querySelector("h2").tabIndex],
      tables: ["ionCatTbl", "ionAnTbl", "ionXanTbl"].map(table),
    };
  });
  assert.equal(t.last, "pane-ionic");
  assert.deepEqual(t.h2, ["Brimvale table of ions", -1]);
  const rows = (ions) => [
    ["Name", "Formula", "Charge"],
    ...ions.map((ion) => [bare(ion.n), ionHTML(ion), (ion.q > 0 ? "+" : "−") + Math.abs(ion.q)]),
  ];
  assert.deepEqual(
    t.tables.map((x) => [x.name, x.rows.map((r) => r.map(shown))]),
    [
      ["Cations", rows(IONS.filter((ion) => ion.t === "cation"))],
      ["Anions", rows(IONS.filter((ion) => ion.t === "anion"))],
      ["Further anions, in compounds only", rows(XAN)],
    ],
  );
  assert.equal(
    t.tables.reduce((n, x) => n + x.rows.length - 1, 0),
    104,
  );
});

// Where the ion table stands: its tab, the fragment, whether its card lies
// below the header and its heading in the window's upper half, and the focus.
const arrival = (p) =>
  p.evaluate(() => {
    const heading = document.getElementById("ion-table");
    const cardTop = heading.parentElement.getBoundingClientRect().top;
    const headingTop = heading.getBoundingClientRect().top;
    return {
      tab: document.querySelector(".tab.on").dataset.tab,
      hash: location.hash,
      inSight:
        cardTop >= document.querySelector("header.top").getBoundingClientRect().bottom && headingTop < innerHeight / 2,
      focus: document.activeElement.id,
    };
  });

test("the ion table's fragment, the lesson's link and the converter's ion messages all lead to it, from the file", async () => {
  for (const width of [1280, 320]) {
    const p = await h.open("#ion-table", { width, height: 700 });
    assert.ok(p.url().startsWith("file:"));
    assert.deepEqual(
      await arrival(p),
      { tab: "ionic", hash: "#ion-table", inSight: true, focus: "ion-table" },
      `load at ${width}`,
    );
    await p.context().close();
  }
  const p = await h.open("#ionic", { height: 700 });
  // The fragment changes at once; the page follows it when its change event comes.
  const follow = async (link) => {
    await p.click(link);
    await p.waitForFunction(() => document.activeElement.id === "ion-table");
  };
  await follow('#pane-ionic a[href="#ion-table"]');
  assert.deepEqual(
    await arrival(p),
    { tab: "ionic", hash: "#ion-table", inSight: true, focus: "ion-table" },
    "the lesson's link",
  );
  await p.click("#tab-convert");
  for (const [typed, where] of [
    ["Na+", "#f2nOut p.err"],
    ["SO4", "#f2nOut li"],
  ]) {
    await p.click("#tab-convert");
    await p.fill("#f2nIn", typed);
    const link = await p.$eval(`${where} a`, (a) => [a.getAttribute("href"), a.textContent]);
    assert.deepEqual(link, ["#ion-table", "Brimvale table"], typed);
    await follow(`${where} a`);
    assert.deepEqual(await arrival(p), { tab: "ionic", hash: "#ion-table", inSight: true, focus: "ion-table" }, typed);
  }
  await p.context().close();
});

test("the covalent, acids and hydrates lessons: fixed tables and memory aids exactly", async () => {
  assert.deepEqual(await rowsOf("#pane-covalent table:not(#preTbl)"), [
    th("Formula", "Name used", "Systematic name (rarely used)"),
    td("H₂O", "<b>water</b>", "dihydrogen monoxide"),
    td("NH₃", "<b>ammonia</b>", "(azane)"),
    td("CH₄", "<b>methane</b>", "—"),
    td("H₂O₂", "<b>hydrogen peroxide</b>", "—"),
    td("N₂H₄", "<b>hydrazine</b>", "—"),
    td("PH₃", "<b>phosphine</b>", "(phosphane)"),
    td("O₃", "<b>ozone</b>", "trioxygen"),
  ]);
  assert.deepEqual(await rowsOf("#pane-hydrates table"), [
    th("Formula", "Name", "Common name"),
    td("CuSO₄·5H₂O", "<b>copper(II) sulfate pentahydrate</b>", "blue vitriol"),
    td("MgSO₄·7H₂O", "<b>magnesium sulfate heptahydrate</b>", "Epsom salt"),
    td("CaSO₄·2H₂O", "<b>calcium sulfate dihydrate</b>", "gypsum"),
    td("Na₂CO₃·10H₂O", "<b>sodium carbonate decahydrate</b>", "washing soda"),
    td("CoCl₂·6H₂O", "<b>cobalt(II) chloride hexahydrate</b>", "—"),
    td("Na₂B₄O₇·10H₂O", "<b>sodium tetraborate decahydrate</b>", "borax"),
  ]);
  const r = shown(
    await page.evaluate(() => ({
      covalent: document.querySelector("#pane-covalent").innerHTML,
      prefixRules: document.querySelectorAll("#pane-covalent .rule ul > li").length,
      acids: document.querySelector("#pane-acids").innerHTML,
      acidNote: document.querySelector("#pane-acids .sec > p.muted.small:last-child").textContent,
      hydSteps: document.querySelectorAll("#pane-hydrates .sec > ol.steps > li").length,
      hydrates: document.querySelector("#pane-hydrates").innerHTML,
    })),
  );
  assert.equal(r.prefixRules, 4);
  for (const s of [
    "B, Si, C, Sb, As, P, N, H, Te, Se, S, I, Br, Cl, O, F",
    "Cl₂O₇",
    "OF₂",
    "<b>monoxide</b>",
    "N₂O₄",
    "The 2005 IUPAC rules put O in its place in group 16, after S and before I, Br and Cl (F still comes after O)",
    "The 2005 IUPAC rules keep the vowel (monooxide, pentaoxide, tetraoxide), with monoxide allowed as well",
  ]) {
    assert.ok(r.covalent.includes(s), s);
  }
  for (const s of [
    "I <b>ate</b> something <b>ic</b>ky.",
    "the sp<b>ite</b>ful dog was danger<b>ous</b>.",
    "sulf<b>ur</b>ic, sulf<b>ur</b>ous, phosph<b>or</b>ic",
    "HCl(g)",
  ]) {
    assert.ok(r.acids.includes(s), s);
  }
  assert.ok(r.acidNote.includes("CH₃COOH") && r.acidNote.includes("CH₃COO⁻"), r.acidNote);
  assert.equal(r.hydSteps, 2);
  for (const s of [
    "<b>anhydrous</b>",
    "159.61 + 5 × 18.015 = 249.69 g/mol",
    "CuSO₄·5H₂O (blue) → CuSO₄ (white) + 5H₂O",
  ]) {
    assert.ok(r.hydrates.includes(s), s);
  }
});

test("the flowchart: six question boxes, each followed by its answer box", async () => {
  const boxes = shown(
    await page.$$eval("#pane-flow .sec > .flow > *", (es) => es.map((e) => e.className + ":" + e.innerHTML)),
  );
  const qa = [
    [
      "1. Is it a common-name compound (H₂O, NH₃, CH₄, H₂O₂)?",
      "<b>Yes →</b> use the common name. <b>No →</b> go to 2.",
    ],
    [
      "2. Does the formula start with H, and is it in water (aq)?",
      "<b>Yes → acid.</b> Anion -ide → hydro…ic acid; -ate → …ic acid; -ite → …ous acid. <b>No →</b> go to 3.",
    ],
    [
      "3. Does it start with a metal or NH₄⁺?",
      "<b>Yes → ionic.</b> Go to 4. <b>No (two nonmetals) → covalent:</b> Greek prefixes, second element -ide, no mono- on the first element.",
    ],
    [
      "4. Can the metal have more than one charge (most transition metals, Sn, Pb, Hg)?",
      "<b>Yes →</b> work out its charge from the anion and add a Roman numeral: iron(III). <b>No (groups 1–2, Al, Zn, Ag, Cd) →</b> just the element name.",
    ],
    [
      "5. Is the anion monatomic or polyatomic?",
      "<b>Monatomic →</b> root + -ide (chloride, oxide). <b>Polyatomic →</b> its own name (sulfate, nitrate, hydroxide).",
    ],
    ['6. Is there "· n H₂O" at the end?', '<b>Yes →</b> add prefix + "hydrate" (pentahydrate). <b>No →</b> done.'],
  ];
  assert.deepEqual(
    boxes,
    qa.flatMap(([q, a]) => ["fq:" + q, "fa:" + a]),
  );
});

test("the mistakes table: every cell, wrong in red, right in bold green", async () => {
  await page.click('.tab[data-tab="mistakes"]');
  assert.deepEqual(await rowsOf("#pane-mistakes table.kvt.mist"), [
    th("Wrong", "Right", "Why"),
    td("calcium dichloride (CaCl₂)", "calcium chloride", "No prefixes in ionic names."),
    td(
      "iron chloride (FeCl₃)",
      "iron(III) chloride",
      "Iron has more than one charge, so the Roman numeral is required.",
    ),
    td("sodium(I) chloride", "sodium chloride", "Group 1 metals have only one charge; no numeral."),
    td(
      "copper(II) oxide for Cu₂O",
      "copper(I) oxide",
      "The numeral is the ion charge (+1), not the number of Cu atoms (2).",
    ),
    td("monocarbon dioxide", "carbon dioxide", "No mono- on the first element."),
    td("carbon oxide (CO)", "carbon monoxide", "Covalent names always state the number of the second atom."),
    td(
      "phosphorus pentchloride",
      "phosphorus pentachloride",
      'A prefix may drop its final a or o only before "oxide" (monoxide, pentoxide; monooxide and pentaoxide are right too).',
    ),
    td('NO₂ for "dinitrogen tetroxide"', "N₂O₄", "Never reduce covalent formulas."),
    td("CaOH₂ for calcium hydroxide", "Ca(OH)₂", "Bracket a polyatomic ion that appears more than once."),
    td(
      "sulfic acid / hydrosulfuric acid for H₂SO₄",
      "sulfuric acid",
      '-ate → -ic with the -ur- root; "hydro-" is only for -ide anions.',
    ),
    td(
      "chlorous acid for HClO₃",
      "chloric acid",
      "ClO₃⁻ is chlorate (-ate → -ic); chlorite ClO₂⁻ gives chlorous acid.",
    ),
    td("NH₃Cl for ammonium chloride", "NH₄Cl", "Ammonium is NH₄⁺; ammonia NH₃ is a neutral molecule."),
    td("MgCl for magnesium chloride", "MgCl₂", "Mg²⁺ needs two Cl⁻ to balance the charge."),
    td("HgCl for mercury(I) chloride", "Hg₂Cl₂", "Mercury(I) exists as the Hg₂²⁺ pair; do not reduce."),
  ]);
  const styles = await page.$$eval("#pane-mistakes tr", (rows) =>
    rows.slice(1).map((r) => [...r.cells].map((c) => getComputedStyle(c).color + " " + getComputedStyle(c).fontWeight)),
  );
  assert.equal(styles.length, 14);
  for (const [wrong, right, why] of styles) {
    assert.equal(wrong, "rgb(179, 38, 30) 400");
    assert.equal(right, "rgb(30, 122, 67) 600");
    assert.equal(why, "rgb(29, 35, 48) 400");
  }
});

test("the Greek prefix table is generated complete: number, bold prefix, fixed example", async () => {
  const examples = [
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
  const prefixes = ["mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"];
  assert.deepEqual(await rowsOf("#preTbl"), [
    th("Number", "Prefix", "Example"),
    ...prefixes.map((p, i) => td(String(i + 1), `<b>${p}-</b>`, examples[i])),
  ]);
});

test("the common-acids table lists the 25 kept anions in ion-table order", async () => {
  // [anion markup, bare name, ending, acid markup, acid name]
  const rows = [
    ["F<sup>−</sup>", "fluoride", "-ide", "HF", "hydrofluoric acid"],
    ["Cl<sup>−</sup>", "chloride", "-ide", "HCl", "hydrochloric acid"],
    ["Br<sup>−</sup>", "bromide", "-ide", "HBr", "hydrobromic acid"],
    ["I<sup>−</sup>", "iodide", "-ide", "HI", "hydroiodic acid"],
    ["S<sup>2−</sup>", "sulfide", "-ide", "H<sub>2</sub>S", "hydrosulfuric acid"],
    ["CN<sup>−</sup>", "cyanide", "-ide", "HCN", "hydrocyanic acid"],
    ["CH<sub>3</sub>COO<sup>−</sup>", "acetate", "-ate", "CH<sub>3</sub>COOH", "acetic acid"],
    [
      "C<sub>2</sub>O<sub>4</sub><sup>2−</sup>",
      "oxalate",
      "-ate",
      "H<sub>2</sub>C<sub>2</sub>O<sub>4</sub>",
      "oxalic acid",
    ],
    ["CO<sub>3</sub><sup>2−</sup>", "carbonate", "-ate", "H<sub>2</sub>CO<sub>3</sub>", "carbonic acid"],
    ["NO<sub>3</sub><sup>−</sup>", "nitrate", "-ate", "HNO<sub>3</sub>", "nitric acid"],
    ["NO<sub>2</sub><sup>−</sup>", "nitrite", "-ite", "HNO<sub>2</sub>", "nitrous acid"],
    ["SO<sub>4</sub><sup>2−</sup>", "sulfate", "-ate", "H<sub>2</sub>SO<sub>4</sub>", "sulfuric acid"],
    ["SO<sub>3</sub><sup>2−</sup>", "sulfite", "-ite", "H<sub>2</sub>SO<sub>3</sub>", "sulfurous acid"],
    [
      "S<sub>2</sub>O<sub>3</sub><sup>2−</sup>",
      "thiosulfate",
      "-ate",
      "H<sub>2</sub>S<sub>2</sub>O<sub>3</sub>",
      "thiosulfuric acid",
    ],
    ["PO<sub>4</sub><sup>3−</sup>", "phosphate", "-ate", "H<sub>3</sub>PO<sub>4</sub>", "phosphoric acid"],
    ["ClO<sub>4</sub><sup>−</sup>", "perchlorate", "-ate", "HClO<sub>4</sub>", "perchloric acid"],
    ["ClO<sub>3</sub><sup>−</sup>", "chlorate", "-ate", "HClO<sub>3</sub>", "chloric acid"],
    ["ClO<sub>2</sub><sup>−</sup>", "chlorite", "-ite", "HClO<sub>2</sub>", "chlorous acid"],
    ["ClO<sup>−</sup>", "hypochlorite", "-ite", "HClO", "hypochlorous acid"],
    ["BrO<sub>3</sub><sup>−</sup>", "bromate", "-ate", "HBrO<sub>3</sub>", "bromic acid"],
    ["BrO<sup>−</sup>", "hypobromite", "-ite", "HBrO", "hypobromous acid"],
    ["IO<sub>3</sub><sup>−</sup>", "iodate", "-ate", "HIO<sub>3</sub>", "iodic acid"],
    ["MnO<sub>4</sub><sup>−</sup>", "permanganate", "-ate", "HMnO<sub>4</sub>", "permanganic acid"],
    ["CrO<sub>4</sub><sup>2−</sup>", "chromate", "-ate", "H<sub>2</sub>CrO<sub>4</sub>", "chromic acid"],
    [
      "Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup>",
      "dichromate",
      "-ate",
      "H<sub>2</sub>Cr<sub>2</sub>O<sub>7</sub>",
      "dichromic acid",
    ],
  ];
  assert.deepEqual(await rowsOf("#acidTbl"), [
    th("Anion", "Anion ending", "Acid", "Acid name"),
    ...rows.map(([ion, name, end, acid, acidName]) => td(`${ion} ${name}`, end, acid, `<b>${acidName}</b>`)),
  ]);
});

test("the generated tables are complete at load and unchanged by opening their tabs", async () => {
  assert.deepEqual(atLoad.hidden, [true, true, true], "filled while their panes were still hidden");
  assert.match(
    atLoad.pre,
    /^<table class="kvt" id="preTbl" aria-labelledby="preTblName"><thead><tr>(<th>[^<]*<\/th>){3}<\/tr><\/thead><tbody>(<tr>.*?<\/tr>){10}<\/tbody><\/table>$/,
  );
  assert.match(
    atLoad.acid,
    /^<table class="kvt" id="acidTbl" aria-labelledby="acidTblName"><thead><tr>(<th>[^<]*<\/th>){4}<\/tr><\/thead><tbody>(<tr>.*?<\/tr>){25}<\/tbody><\/table>$/,
  );
  atLoad.ions.forEach((html, i) => {
    const [id, rows] = [
      ["ionCatTbl", 40],
      ["ionAnTbl", 61],
      ["ionXanTbl", 3],
    ][i];
    const table = new RegExp(
      `^<table class="kvt" id="${id}" aria-labelledby="\\w+"><thead><tr>(<th>[^<]*</th>){3}</tr></thead><tbody>(<tr>.*?</tr>){${rows}}</tbody></table>$`,
    );
    assert.match(html, table, id);
  });
  for (const key of ["covalent", "acids", "ionic", "convert", "acids", "covalent", "ionic", "acids"])
    await page.click(`.tab[data-tab="${key}"]`);
  await page.evaluate(() => window.TQ.open("covalent"));
  const now = await page.evaluate(() => [
    document.getElementById("preTbl").outerHTML,
    document.getElementById("acidTbl").outerHTML,
    ...["ionCatTbl", "ionAnTbl", "ionXanTbl"].map((id) => document.getElementById(id).outerHTML),
  ]);
  assert.deepEqual(now, [atLoad.pre, atLoad.acid, ...atLoad.ions]);
});

test("screenshots of every tab at 1280 px and 375 px", async () => {
  mkdirSync(SHOTS, { recursive: true });
  const keys = await page.$$eval(".tab", (bs) => bs.map((b) => b.dataset.tab));
  assert.equal(keys.length, 8);
  for (const width of [1280, 375]) {
    const p = await h.open("", { width, height: 900 });
    for (const key of keys) {
      await p.click(`.tab[data-tab="${key}"]`);
      await p.screenshot({ path: join(SHOTS, `${key}-${width}.png`), fullPage: true });
      // Nothing may stick out of the page sideways (wide tables scroll inside their card).
      assert.equal(
        await p.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
        true,
        `${key} at ${width}`,
      );
    }
    await p.context().close();
  }
});
