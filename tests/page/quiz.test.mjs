// The quiz: its tables, random items, the four question generators, and a
// quiz played through the page as a user would.
//
// The engine draws every question from a seed (engine/quiz.js; its own tests
// steer the draws). Here the page's item and generators are called with a
// seed and compared with the engine's answer in Node, or left to draw their
// seed from Math.random, which a test may replace with a seeded generator
// (so that the same quiz can be built twice).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, seedRandom, shown } from "./harness.mjs";
import { engineEval } from "../engine/engine.mjs";
import { quizItem, GENERATORS } from "../../page/engine/quiz.js";
import { generator } from "../../page/engine/practice/random.js";
import { fHTML } from "../../page/engine/notation.js";
import { NOT_KNOWN } from "../../page/data/compounds.js";

let h;
let page; // one page for the checks that do not touch the quiz pane
before(async () => {
  h = await openBrowser();
  page = await h.open();
});
after(async () => {
  await h?.close();
});

const COV = [
  ["CO", "carbon monoxide"],
  ["CO2", "carbon dioxide"],
  ["N2O5", "dinitrogen pentoxide"],
  ["N2O4", "dinitrogen tetroxide"],
  ["NO2", "nitrogen dioxide"],
  ["N2O", "dinitrogen monoxide"],
  ["SO3", "sulfur trioxide"],
  ["SO2", "sulfur dioxide"],
  ["PCl5", "phosphorus pentachloride"],
  ["PCl3", "phosphorus trichloride"],
  ["CCl4", "carbon tetrachloride"],
  ["SF6", "sulfur hexafluoride"],
  ["P4O10", "tetraphosphorus decoxide"],
  ["N2O3", "dinitrogen trioxide"],
  ["BF3", "boron trifluoride"],
  ["SiCl4", "silicon tetrachloride"],
  ["IF7", "iodine heptafluoride"],
  ["Cl2O7", "dichlorine heptoxide"],
  ["CS2", "carbon disulfide"],
  ["OF2", "oxygen difluoride"],
];

const ACIDS = [
  ["HF", "hydrofluoric acid"],
  ["HCl", "hydrochloric acid"],
  ["HBr", "hydrobromic acid"],
  ["HI", "hydroiodic acid"],
  ["H2S", "hydrosulfuric acid"],
  ["HCN", "hydrocyanic acid"],
  ["CH3COOH", "acetic acid"],
  ["H2C2O4", "oxalic acid"],
  ["H2CO3", "carbonic acid"],
  ["HNO3", "nitric acid"],
  ["HNO2", "nitrous acid"],
  ["H2SO4", "sulfuric acid"],
  ["H2SO3", "sulfurous acid"],
  ["H2S2O3", "thiosulfuric acid"],
  ["H3PO4", "phosphoric acid"],
  ["HClO4", "perchloric acid"],
  ["HClO3", "chloric acid"],
  ["HClO2", "chlorous acid"],
  ["HClO", "hypochlorous acid"],
  ["HMnO4", "permanganic acid"],
  ["H2CrO4", "chromic acid"],
  ["H2Cr2O7", "dichromic acid"],
];

const HYDRATES = [
  ["CuSO4·5H2O", "copper(II) sulfate pentahydrate"],
  ["MgSO4·7H2O", "magnesium sulfate heptahydrate"],
  ["CaCl2·2H2O", "calcium chloride dihydrate"],
  ["Na2CO3·10H2O", "sodium carbonate decahydrate"],
  ["CoCl2·6H2O", "cobalt(II) chloride hexahydrate"],
  ["BaCl2·2H2O", "barium chloride dihydrate"],
];

const CORE_CATIONS =
  "lithium sodium potassium silver magnesium calcium barium zinc aluminum copper(I) copper(II) iron(II) iron(III) cobalt(II) nickel(II) manganese(II) chromium(III) tin(II) tin(IV) lead(II) mercury(II) mercury(I) ammonium".split(
    " ",
  );
const CORE_ANIONS = [
  "fluoride",
  "chloride",
  "bromide",
  "iodide",
  "oxide",
  "sulfide",
  "nitride",
  "hydroxide",
  "cyanide",
  "thiocyanate",
  "acetate",
  "oxalate",
  "carbonate",
  "hydrogen carbonate",
  "nitrate",
  "nitrite",
  "sulfate",
  "hydrogen sulfate",
  "sulfite",
  "thiosulfate",
  "phosphate",
  "hydrogen phosphate",
  "dihydrogen phosphate",
  "perchlorate",
  "chlorate",
  "chlorite",
  "hypochlorite",
  "permanganate",
  "chromate",
  "dichromate",
];

const pairs = (list) => list.map(({ f, name }) => [f, name]);

// The page's item and generators, given a seed, return what the engine's
// quiz returns in Node for that seed.
function onPage(g, seed) {
  return page.evaluate(({ g, seed }) => (g === "item" ? TQ._t.item(seed) : TQ._t.QG[g](seed)), { g, seed });
}
const inNode = (g, seed) => (g === "item" ? quizItem(generator(seed)) : GENERATORS[g](generator(seed)));

// The first seed from 0 on for which the engine's generator g asks about `f`
// (a name for generator 2, a formula text for the others).
function seedFor(g, f) {
  const want = [
    `Name the compound ${fHTML(f)}.`,
    `What is the formula of ${f}?`,
    `Which is the correct name for ${fHTML(f)}?`,
    `What is the name of ${fHTML(f)} dissolved in water?`,
  ][g];
  for (let seed = 0; seed < 100000; seed++) if (GENERATORS[g](generator(seed)).q === want) return seed;
  throw new Error(`no seed asks ${f}`);
}

// The steps of a converter result joined as the quiz explains them.
function stepsOf(fn, text) {
  return page.evaluate(
    ({ fn, text }) => {
      const r = TQ._t[fn](text);
      return r && !r.err ? r.steps.join(" ") : "";
    },
    { fn, text },
  );
}

test("the quiz tables: COV, the 22 must-know acids and the six hydrates", async () => {
  const t = await page.evaluate(() => ({ COV: TQ._t.COV, ACIDS: TQ._t.ACIDS }));
  assert.deepEqual(pairs(t.COV), COV);
  assert.deepEqual(pairs(t.ACIDS), ACIDS);
  for (const rec of [...t.COV, ...t.ACIDS]) assert.deepEqual(Object.keys(rec), ["f", "name"]);
  // The hydrate list is private to item(): the items of many seeds hold all six.
  const items = await page.evaluate(() => Array.from({ length: 400 }, (_, seed) => TQ._t.item(seed)));
  const hyd = new Set(HYDRATES.map(([f]) => f));
  assert.deepEqual(
    [...new Map(items.filter((it) => hyd.has(it.f)).map((it) => [it.f, it.name]))].sort(),
    [...HYDRATES].sort(),
  );
});

test("the page's item and generators are the engine's: the same seed, the same item or question", async () => {
  for (let seed = 0; seed < 40; seed++) {
    assert.deepEqual(await onPage("item", seed), inNode("item", seed));
    for (let g = 0; g < 4; g++) assert.deepEqual(await onPage(g, seed), inNode(g, seed), `QG[${g}](${seed})`);
  }
});

test("item(): kinds 2/5 ionic, 1/5 each other; ionic items pair core cations with core anions but peroxide, never what is not known", async () => {
  const res = await page.evaluate(
    ({ HYD, NK }) => {
      const t = TQ._t;
      const bare = (n) => n.replace(/ ion$/, "");
      const cov = new Map(t.COV.map((c) => [c.f, c.name]));
      const acid = new Map(t.ACIDS.map((c) => [c.f, c.name]));
      const hyd = new Map(HYD);
      const notKnown = new Set(NK);
      const ionic = new Map();
      for (const c of t.CATS.filter((x) => x.core))
        for (const a of t.ANS.filter((x) => x.core && x.f !== "O2"))
          ionic.set(bare(c.n) + " " + bare(a.n), { f: t.ionicFormula(c, a).f, c: bare(c.n), a: bare(a.n) });
      const count = { ionic: 0, covalent: 0, acid: 0, hydrate: 0 };
      const cats = new Set();
      const ans = new Set();
      const bad = [];
      const N = 5000;
      for (let i = 0; i < N; i++) {
        const it = t.item();
        if (cov.get(it.f) === it.name) count.covalent++;
        else if (acid.get(it.f) === it.name) count.acid++;
        else if (hyd.get(it.f) === it.name) count.hydrate++;
        else {
          const want = ionic.get(it.name);
          if (!want || want.f !== it.f || notKnown.has(it.f)) bad.push(it);
          else {
            count.ionic++;
            cats.add(want.c);
            ans.add(want.a);
          }
        }
      }
      for (const k in count) count[k] /= N;
      return { count, cats: [...cats], ans: [...ans], bad: bad.slice(0, 5) };
    },
    { HYD: HYDRATES, NK: [...NOT_KNOWN.keys()] },
  );
  assert.deepEqual(res.bad, []);
  // 5000 draws: a standard deviation below 0.007 for each share.
  assert.ok(Math.abs(res.count.ionic - 0.4) < 0.04, JSON.stringify(res.count));
  for (const k of ["covalent", "acid", "hydrate"])
    assert.ok(Math.abs(res.count[k] - 0.2) < 0.035, JSON.stringify(res.count));
  assert.deepEqual(res.cats.sort(), [...CORE_CATIONS].sort());
  assert.deepEqual(res.ans.sort(), [...CORE_ANIONS].sort());
});

test("every possible quiz item is what the converters say, both ways", async () => {
  const bad = await page.evaluate(
    ({ HYD, NK }) => {
      const t = TQ._t;
      const bare = (n) => n.replace(/ ion$/, "");
      const notKnown = new Set(NK);
      const items = [...t.COV, ...t.ACIDS, ...HYD.map(([f, name]) => ({ f, name }))];
      for (const c of t.CATS.filter((x) => x.core))
        for (const a of t.ANS.filter((x) => x.core && x.f !== "O2"))
          items.push({ f: t.ionicFormula(c, a).f, name: bare(c.n) + " " + bare(a.n) });
      const out = [];
      for (const it of items.filter((i) => !notKnown.has(i.f))) {
        const r = t.formulaToName(it.f);
        const s = t.nameToFormula(it.name);
        if (!r || r.name !== it.name) out.push([it.f, it.name, r && (r.name || r.err)]);
        if (!s || s.f !== it.f) out.push([it.name, it.f, s && (s.f || s.err)]);
      }
      return out;
    },
    { HYD: HYDRATES, NK: [...NOT_KNOWN.keys()] },
  );
  assert.deepEqual(bad, []);
});

test("generator invariants over many draws: texts, options, answers and explanations", async () => {
  const res = await page.evaluate(() => {
    const t = TQ._t;
    const strip = (s) => s.replace(/<\/?sub>/g, "");
    const steps = (r) => (r && !r.err ? r.steps.join(" ") : "");
    const out = { counts: [{}, {}, {}, {}], bad: [], formulas: new Set() };
    for (let g = 0; g < 4; g++) {
      for (let i = 0; i < 400; i++) {
        const q = t.QG[g]();
        const n = q.o.length;
        out.counts[g][n] = (out.counts[g][n] || 0) + 1;
        const fail = (why) => out.bad.push({ g, why, q });
        if (q.o.filter((o) => o === q.a).length !== 1) fail("answer not offered exactly once");
        if (new Set(q.o).size !== n) fail("repeated option");
        if (g === 0) {
          const m = /^Name the compound (.+)\.$/.exec(q.q);
          if (!m) fail("question text");
          else {
            out.formulas.add(m[1]);
            if (q.why !== steps(t.formulaToName(strip(m[1])))) fail("why");
          }
        } else if (g === 1) {
          const m = /^What is the formula of (.+)\?$/.exec(q.q);
          if (!m || m[1] !== m[1].replace(/<[^>]*>/g, "")) fail("question text");
          else if (q.why !== steps(t.nameToFormula(m[1]))) fail("why");
          for (const o of q.o) out.formulas.add(o);
        } else if (g === 2) {
          const m = /^Which is the correct name for (.+)\?$/.exec(q.q);
          const pair = m && t.COV.find((c) => c.f === strip(m[1]));
          if (!pair || pair.name !== q.a) fail("question or answer");
          else {
            out.formulas.add(m[1]);
            if (!q.why || q.why !== steps(t.formulaToName(pair.f))) fail("why");
          }
        } else {
          const m = /^What is the name of (.+) dissolved in water\?$/.exec(q.q);
          const acid = m && t.ACIDS.find((c) => c.f === strip(m[1]));
          if (!acid || acid.name !== q.a) fail("question or answer");
          else out.formulas.add(m[1]);
          if (!/^It comes from the [a-z ]+ ion: (-ide → hydro…ic acid|-ate → -ic acid|-ite → -ous acid)\.$/.test(q.why))
            fail("why");
        }
      }
    }
    out.formulas = [...out.formulas];
    out.bad = out.bad.slice(0, 3);
    return out;
  });
  assert.deepEqual(res.bad, []);
  // name/formula questions: at most four options, almost always four
  for (const g of [0, 1]) {
    const c = res.counts[g];
    assert.ok(
      Object.keys(c).every((n) => n >= 1 && n <= 4),
      JSON.stringify(c),
    );
    assert.ok((c[4] || 0) > 380, JSON.stringify(c));
  }
  assert.deepEqual(res.counts[2], { 4: 400 });
  assert.deepEqual(res.counts[3], { 3: 400 });
  // Every formula shown is the engine's display formula of its text.
  const want = engineEval(
    ["fHTML"],
    ({ fHTML }, list) => list.map((d) => fHTML(d.replace(/<\/?sub>/g, ""))),
    res.formulas,
  );
  assert.deepEqual(res.formulas, want);
});

test("covalent-name questions for CO, P4O10 and N2O offer the look-alike candidates", async () => {
  const cases = [
    ["CO", "CO", ["carbon oxide", "carbon dioxide", "monocarbon monooxide"]],
    [
      "P4O10",
      "P<sub>4</sub>O<sub>10</sub>",
      ["phosphorus oxide", "tetraphosphorus nonoxide", "tetraphosphorus oxide", "decaphosphorus tetroxide"],
    ],
    ["N2O", "N<sub>2</sub>O", ["nitrogen oxide", "dinitrogen dioxide", "dinitrogen oxide", "nitrogen dioxide"]],
  ];
  for (const [f, shownF, cands] of cases) {
    const q = await onPage(2, seedFor(2, f));
    assert.equal(q.q, `Which is the correct name for ${shownF}?`);
    assert.equal(q.a, COV.find((c) => c[0] === f)[1]);
    assert.equal(q.o.length, 4);
    assert.ok(
      q.o.every((o) => o === q.a || cands.includes(o)),
      JSON.stringify(q.o),
    );
    assert.equal(q.why, await stepsOf("formulaToName", f));
    assert.notEqual(q.why, "");
  }
});

test("acid questions: three look-alike names and the rule of the anion's ending", async () => {
  const cases = [
    [
      "HCl",
      "HCl",
      ["hydrochloric acid", "chloric acid", "hydrochlorous acid"],
      "It comes from the chloride ion: -ide → hydro…ic acid.",
    ],
    [
      "HNO2",
      "HNO<sub>2</sub>",
      ["nitrous acid", "hydronitrous acid", "nitric acid"],
      "It comes from the nitrite ion: -ite → -ous acid.",
    ],
    [
      "HClO",
      "HClO",
      ["hypochlorous acid", "hydrohypochlorous acid", "hypochloric acid"],
      "It comes from the hypochlorite ion: -ite → -ous acid.",
    ],
    [
      "H2SO4",
      "H<sub>2</sub>SO<sub>4</sub>",
      ["sulfuric acid", "hydrosulfuric acid", "sulfurous acid"],
      "It comes from the sulfate ion: -ate → -ic acid.",
    ],
  ];
  for (const [f, shownF, opts, why] of cases) {
    const q = await onPage(3, seedFor(3, f));
    assert.equal(q.q, `What is the name of ${shownF} dissolved in water?`);
    assert.equal(q.a, opts[0]);
    assert.deepEqual([...q.o].sort(), [...opts].sort());
    assert.equal(q.why, why);
  }
});

test("name and formula questions: hydrate display and the engine's explanations", async () => {
  // Generator 1 on CuSO4·5H2O: middle dot, water count full size, the engine's steps.
  const q1 = await onPage(0, seedFor(0, "CuSO4·5H2O"));
  assert.equal(q1.q, "Name the compound CuSO<sub>4</sub>·5H<sub>2</sub>O.");
  assert.equal(q1.a, "copper(II) sulfate pentahydrate");
  const steps = await page.evaluate(() => TQ._t.formulaToName("CuSO4·5H2O").steps);
  assert.equal(q1.why, steps.join(" "));
  assert.match(steps.at(-1), /hydrate/);

  // Generator 2 on an ionic name: the explanation is nameToFormula's.
  const q2 = await onPage(1, seedFor(1, "copper(II) sulfate"));
  assert.equal(q2.q, "What is the formula of copper(II) sulfate?");
  assert.equal(q2.a, "CuSO<sub>4</sub>");
  assert.equal(q2.why, await stepsOf("nameToFormula", "copper(II) sulfate"));
  assert.match(q2.why, /copper\(II\)/);
});
// ---- the quiz played through the page ----

// What the quiz body shows (its markup as seen, without the spoken copies).
function view(p) {
  return p
    .evaluate(() => {
      const body = document.querySelector("#quizBody");
      const fb = body.querySelector(".qfb");
      return {
        html: body.innerHTML,
        layout: [...body.children].map((e) => e.tagName.toLowerCase() + "." + e.className),
        progress: body.querySelector("p.muted")?.textContent,
        q: body.querySelector("h3.qq")?.innerHTML,
        opts: [...body.querySelectorAll(".qopts > button.qo")].map((b) => ({
          html: b.innerHTML,
          ok: b.classList.contains("ok"),
          bad: b.classList.contains("bad"),
          disabled: b.disabled,
        })),
        fb:
          fb &&
          [...fb.children].map((e) => ({
            tag: e.tagName.toLowerCase(),
            cls: e.className,
            html: e.innerHTML,
            text: e.textContent,
          })),
        h3: body.querySelector("h3:not(.qq)")?.textContent,
        again: body.querySelector("button#qAgain.btn.pri")?.textContent,
      };
    })
    .then(shown);
}

const option = (p, i) => p.locator("#quizBody .qopts > button.qo").nth(i);
const next = (p) => p.locator("#quizBody .qfb > button.btn.pri").click();

test("the Quiz tab: no quiz at load, built on first opening, kept on reopening", async () => {
  const p = await h.open();
  const pane = await p.evaluate(() => {
    const card = document.querySelector("#pane-quiz > .sec");
    const row = card.querySelector(".ptitle");
    return {
      row: [...row.children].map((e) => e.outerHTML),
      body: card.querySelector("#quizBody").outerHTML,
      order: [...card.children].map((e) => e.className || e.id),
    };
  });
  assert.deepEqual(pane.row, ["<h2>Self-check quiz</h2>", '<button id="quizNew" class="btn">New quiz</button>']);
  assert.equal(pane.body, '<div id="quizBody"></div>');
  assert.deepEqual(pane.order, ["ptitle", "quizBody", "qprint"]);

  await p.click('.tab[data-tab="ionic"]');
  assert.equal((await view(p)).html, "");
  await p.click('.tab[data-tab="quiz"]');
  const first = await view(p);
  assert.equal(first.progress, "Question 1 of 10 · Score 0");
  assert.deepEqual(first.layout, ["p.muted", "h3.qq", "div.qopts", "div.qfb"]);
  await option(p, 0).click();
  const answered = await view(p);
  await p.click('.tab[data-tab="ionic"]');
  await p.click('.tab[data-tab="quiz"]');
  assert.equal((await view(p)).html, answered.html, "same question, same feedback");
  await p.context().close();

  const q = await h.open("#quiz");
  assert.equal((await view(q)).progress, "Question 1 of 10 · Score 0");
  await q.context().close();
});

test("a whole quiz through the page: marking, feedback, progress, score, a run answered right, New quiz midway", async () => {
  const p = await h.open("#convert");
  await p.click('.tab[data-tab="quiz"]');
  await seedRandom(p, 20261216);
  await p.click("#quizNew");

  // First run: always the first option; the page's marking tells the right one.
  const right = [];
  const questions = [];
  let score = 0;
  for (let n = 1; n <= 10; n++) {
    const before = await view(p);
    assert.equal(before.progress, `Question ${n} of 10 · Score ${score}`);
    assert.ok(before.opts.length >= 1 && before.opts.every((o) => !o.disabled && !o.ok && !o.bad));
    assert.deepEqual(before.fb, []);
    questions.push(before.q);
    await option(p, 0).click();
    const after = await view(p);
    assert.equal(after.progress, before.progress, "the progress line waits for the next question");
    assert.ok(after.opts.every((o) => o.disabled));
    const ok = after.opts.flatMap((o, i) => (o.ok ? [i] : []));
    assert.equal(ok.length, 1);
    right.push(ok[0]);
    const hit = ok[0] === 0;
    if (hit) score++;
    assert.deepEqual(
      after.opts.map((o) => o.bad),
      after.opts.map((o, i) => !hit && i === 0),
    );
    assert.equal(after.fb.length, 2);
    assert.equal(after.fb[0].tag, "p");
    assert.equal(after.fb[0].cls, hit ? "okt" : "badt");
    assert.ok(after.fb[0].html.startsWith(hit ? "<b>Correct.</b> " : "<b>Not quite.</b> "), after.fb[0].html);
    assert.deepEqual(
      [after.fb[1].tag, after.fb[1].cls, after.fb[1].text],
      ["button", "btn pri", n < 10 ? "Next question →" : "See score"],
    );
    // Clicks on the disabled options change nothing.
    for (let i = 0; i < after.opts.length; i++) await option(p, i).click({ force: true });
    assert.equal((await view(p)).html, after.html);
    await next(p);
  }
  const end = await view(p);
  assert.equal(end.h3, `Score: ${score} / 10`);
  assert.equal(end.again, "New quiz");
  assert.deepEqual(end.layout, ["h3.", "button.btn pri"]);

  // Same seed, same quiz: answer every question right.
  await seedRandom(p, 20261216);
  await p.click("#qAgain");
  for (let n = 1; n <= 10; n++) {
    const v = await view(p);
    assert.equal(v.q, questions[n - 1]);
    assert.equal(v.progress, `Question ${n} of 10 · Score ${n - 1}`);
    await option(p, right[n - 1]).click();
    assert.equal((await view(p)).fb[0].cls, "okt");
    await next(p);
  }
  assert.equal((await view(p)).h3, "Score: 10 / 10");

  // "New quiz" in the middle of a quiz: back to question 1, score 0.
  await seedRandom(p, 20261216);
  await p.click("#qAgain");
  for (let n = 0; n < 3; n++) {
    await option(p, right[n]).click();
    await next(p);
  }
  assert.equal((await view(p)).progress, "Question 4 of 10 · Score 3");
  await p.click("#quizNew");
  const fresh = await view(p);
  assert.equal(fresh.progress, "Question 1 of 10 · Score 0");
  assert.ok(fresh.opts.every((o) => !o.disabled && !o.ok));
  await p.context().close();
});

test("a quiz draws 3 name, 3 formula, 2 covalent-name and 2 acid questions", async () => {
  const p = await h.open("#quiz");
  const kinds = { Name: 0, What: 0, Which: 0, acid: 0 };
  for (let n = 0; n < 10; n++) {
    const { q } = await view(p);
    if (q.endsWith("dissolved in water?")) kinds.acid++;
    else kinds[q.split(" ")[0]]++;
    await option(p, 0).click();
    await next(p);
  }
  assert.deepEqual(kinds, { Name: 3, What: 3, Which: 2, acid: 2 });
  await p.context().close();
});
