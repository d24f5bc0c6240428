// The question table and the quiz's questions, on the engine modules.

import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { questionTable, askable, tagged, entry } from "../../page/data/questions.js";
import { NOT_KNOWN } from "../../page/data/compounds.js";
import { CATS, ANS } from "../../page/data/derived.js";
import { ionicFormula, bare, acidOf, fHTML } from "../../page/engine/notation.js";
import { formulaToName } from "../../page/engine/formula-to-name.js";
import { nameToFormula } from "../../page/engine/name-to-formula.js";
import { organicReading, organicNameReading } from "../../page/engine/organic/index.js";
import { TOPICS } from "../../page/engine/practice/index.js";
import { generator } from "../../page/engine/practice/random.js";
import { COV, ACIDS, ACIDANS, GENERATORS, quizItem, buildQuiz, covWrong, acidOptions } from "../../page/engine/quiz.js";

const QUESTIONS = questionTable();

const QUIZ_TAGS = ["quiz:ionic", "quiz:covalent", "quiz:acid", "quiz:hydrate"];
const strip = (s) => s.replace(/<\/?sub>/g, "");
const steps = (r) => (r && !r.err ? r.steps.join(" ") : "");

// A `next` that answers `seq` first (whole numbers; the draw below n takes
// the value mod n), then a seeded generator's numbers.
function scripted(seq) {
  const q = seq.slice();
  const rest = generator(1);
  return () => (q.length ? q.shift() : rest());
}

test("the table: ids in order, the pinned entries unchanged, tags known, every entry a right answer", () => {
  const pinned = readFileSync(new URL("./question-ids.txt", import.meta.url), "utf8")
    .split("\n")
    .filter((l) => l && !l.startsWith("#"));
  assert.ok(QUESTIONS.length >= pinned.length);
  assert.deepEqual(
    QUESTIONS.slice(0, pinned.length).map((e) => [e.id, e.f, ...(e.q === undefined ? [] : [e.q])].join(" ")),
    pinned,
  );
  QUESTIONS.forEach((e, i) => assert.equal(e.id, i + 1));
  assert.equal(entry(7).f, "Ca");
  assert.throws(() => entry(QUESTIONS.length + 1));

  const known = new Set([...TOPICS, ...QUIZ_TAGS]);
  for (const e of QUESTIONS) assert.ok(e.tags.length && e.tags.every((t) => known.has(t)), `${e.id} ${e.tags}`);
  for (const t of known) assert.ok(askable(t).length > 0, t);

  const bad = [];
  for (const e of QUESTIONS) {
    if (e.q !== undefined) {
      if (!e.name.endsWith(" ion")) bad.push(e);
      continue;
    }
    if (NOT_KNOWN.has(e.f)) continue;
    if (e.tags.some((t) => t === "alkanes" || t === "organic")) {
      if (organicReading(e.f).name !== e.name || organicNameReading(e.name).formula !== e.f) bad.push(e);
    } else if (formulaToName(e.f).name !== e.name || nameToFormula(e.name).f !== e.f) bad.push(e);
  }
  assert.deepEqual(bad, []);
});

test("the quiz's compounds: COV and ACIDS in their order, ionic items every must-know pair but peroxide that exists", () => {
  assert.deepEqual(
    COV.map((c) => c.f).join(" "),
    "CO CO2 N2O5 N2O4 NO2 N2O SO3 SO2 PCl5 PCl3 CCl4 SF6 P4O10 N2O3 BF3 SiCl4 IF7 Cl2O7 CS2 OF2",
  );
  assert.deepEqual(new Set(COV.map((c) => c.f)), new Set(tagged("quiz:covalent").map((e) => e.f)));
  const acids = ANS.filter((an) => an.core && acidOf(an));
  assert.deepEqual(ACIDS, acids.map(acidOf));
  assert.deepEqual(ACIDANS, acids);
  assert.deepEqual(new Set(ACIDS.map((c) => c.f)), new Set(tagged("quiz:acid").map((e) => e.f)));
  for (const rec of [...COV, ...ACIDS]) assert.deepEqual(Object.keys(rec), ["f", "name"]);

  const pairs = [];
  for (const c of CATS.filter((x) => x.core))
    for (const a of ANS.filter((x) => x.core && x.f !== "O2"))
      pairs.push({ f: ionicFormula(c, a).f, name: bare(c.n) + " " + bare(a.n) });
  assert.equal(pairs.length, 690);
  // The table holds them in its own order: compare as sets.
  const key = (p) => p.f + " " + p.name;
  assert.deepEqual(
    askable("quiz:ionic").map(key).sort(),
    pairs
      .filter((p) => !NOT_KNOWN.has(p.f))
      .map(key)
      .sort(),
  );
  assert.deepEqual(
    askable("quiz:hydrate").map((e) => e.f),
    ["CuSO4·5H2O", "MgSO4·7H2O", "CaCl2·2H2O", "Na2CO3·10H2O", "CoCl2·6H2O", "BaCl2·2H2O"],
  );
});

test("quiz items: kinds 2/5 ionic, 1/5 each other, and nothing that is not known", () => {
  const kindOf = new Map();
  for (const e of QUESTIONS)
    for (const t of e.tags) if (t.startsWith("quiz:") && !kindOf.has(e.f)) kindOf.set(e.f, t.slice(5));
  const next = generator(7);
  const count = { ionic: 0, covalent: 0, acid: 0, hydrate: 0 };
  const N = 20000;
  for (let i = 0; i < N; i++) {
    const it = quizItem(next);
    assert.ok(!NOT_KNOWN.has(it.f), it.f);
    count[kindOf.get(it.f)]++;
  }
  assert.ok(Math.abs(count.ionic / N - 0.4) < 0.02, JSON.stringify(count));
  for (const k of ["covalent", "acid", "hydrate"])
    assert.ok(Math.abs(count[k] / N - 0.2) < 0.02, JSON.stringify(count));
  // Formulas already asked are never drawn.
  const taken = new Set(COV.slice(1).map((c) => c.f));
  for (let i = 0; i < 50; i++) assert.ok(!taken.has(quizItem(next, taken).f));
  assert.equal(GENERATORS[2](next, taken).a, "carbon monoxide");
  assert.ok(taken.has("CO"));
});

test("a quiz: the same seed, the same quiz; 3 name, 3 formula, 2 covalent-name and 2 acid questions; no compound twice", () => {
  assert.deepEqual(buildQuiz(20261216), buildQuiz(20261216));
  assert.notDeepEqual(buildQuiz(1), buildQuiz(2));
  const nameOf = new Map(QUESTIONS.map((e) => [e.name, e.f]));
  for (let seed = 0; seed < 1500; seed++) {
    const quiz = buildQuiz(seed);
    assert.equal(quiz.length, 10);
    const kinds = { Name: 0, What: 0, Which: 0, acid: 0 };
    const subjects = [];
    for (const q of quiz) {
      assert.deepEqual(Object.keys(q), ["q", "o", "a", "why"]);
      assert.equal(q.o.filter((o) => o === q.a).length, 1, q.q);
      assert.equal(new Set(q.o).size, q.o.length, q.q);
      let m;
      if ((m = /^What is the name of (.+) dissolved in water\?$/.exec(q.q))) {
        kinds.acid++;
        subjects.push(strip(m[1]));
      } else if ((m = /^What is the formula of (.+)\?$/.exec(q.q))) {
        kinds.What++;
        subjects.push(nameOf.get(m[1]));
        assert.equal(q.why, steps(nameToFormula(m[1])));
      } else if ((m = /^(Name the compound|Which is the correct name for) (.+)[.?]$/.exec(q.q))) {
        kinds[m[1].split(" ")[0]]++;
        subjects.push(strip(m[2]));
        assert.equal(q.why, steps(formulaToName(strip(m[2]))));
      } else assert.fail(q.q);
      // Nothing asked or offered is a compound that is not known.
      for (const o of [...q.o, q.q]) {
        const f = nameOf.get(o) ?? strip(o);
        assert.ok(!NOT_KNOWN.has(f), `${seed}: ${o}`);
      }
    }
    assert.deepEqual(kinds, { Name: 3, What: 3, Which: 2, acid: 2 }, `seed ${seed}`);
    assert.equal(new Set(subjects).size, 10, `seed ${seed}: ${subjects}`);
  }
});

test("covalent-name questions offer the look-alike candidates; acid questions the two near misses and the rule", () => {
  const cands = [
    ["CO", ["carbon oxide", "carbon dioxide", "monocarbon monooxide"]],
    ["P4O10", ["phosphorus oxide", "tetraphosphorus nonoxide", "tetraphosphorus oxide", "decaphosphorus tetroxide"]],
    ["N2O", ["nitrogen oxide", "dinitrogen dioxide", "dinitrogen oxide", "nitrogen dioxide"]],
  ];
  for (const [f, want] of cands) assert.deepEqual(covWrong(COV.find((c) => c.f === f)), want, f);
  for (const pair of COV) assert.ok(covWrong(pair).length >= 3, pair.f);

  // The covalent generator on CO: COV[0] is drawn by a first draw of 0.
  const q = GENERATORS[2](scripted([0]));
  assert.equal(q.q, "Which is the correct name for CO?");
  assert.deepEqual([...q.o].sort(), ["carbon dioxide", "carbon monoxide", "carbon oxide", "monocarbon monooxide"]);
  assert.equal(q.why, steps(formulaToName("CO")));

  const acids = [
    ["HCl", ["hydrochloric acid", "chloric acid", "hydrochlorous acid"], "chloride ion: -ide → hydro…ic acid"],
    ["HNO2", ["nitrous acid", "hydronitrous acid", "nitric acid"], "nitrite ion: -ite → -ous acid"],
    ["HClO", ["hypochlorous acid", "hydrohypochlorous acid", "hypochloric acid"], "hypochlorite ion: -ite → -ous acid"],
    ["H2SO4", ["sulfuric acid", "hydrosulfuric acid", "sulfurous acid"], "sulfate ion: -ate → -ic acid"],
  ];
  for (const [f, opts, why] of acids) {
    const i = ACIDS.findIndex((a) => a.f === f);
    assert.deepEqual(acidOptions(ACIDS[i].name, bare(ACIDANS[i].n)), opts);
    const aq = GENERATORS[3](scripted([i]));
    assert.equal(aq.q, `What is the name of ${fHTML(f)} dissolved in water?`);
    assert.equal(aq.a, opts[0]);
    assert.deepEqual([...aq.o].sort(), [...opts].sort());
    assert.equal(aq.why, `It comes from the ${why}.`);
  }
});

test("name and formula questions: hydrate display, and the wrong-answer pool's limits", () => {
  // A draw of 4 picks the hydrate kind, then 0, 1, 2 the first three hydrates.
  const hyd = (k) => [4, k];
  const q1 = GENERATORS[0](scripted(hyd(0)));
  assert.equal(q1.q, "Name the compound CuSO<sub>4</sub>·5H<sub>2</sub>O.");
  assert.equal(q1.a, "copper(II) sulfate pentahydrate");
  assert.equal(q1.why, steps(formulaToName("CuSO4·5H2O")));

  // Twelve extra draws that all repeat the right answer: the answer stands alone.
  const same = Array(13).fill(hyd(0)).flat();
  const later = Array(40).fill(hyd(3)).flat();
  for (const g of [0, 1]) assert.deepEqual(GENERATORS[g](scripted([...same, ...later])).o.length, 1);

  // Six wrong answers of two kinds in the first six draws: the pool stops at six.
  const six = [
    ...hyd(0),
    ...Array(3)
      .fill([...hyd(1), ...hyd(2)])
      .flat(),
  ];
  const q = GENERATORS[0](scripted([...six, ...later]));
  assert.deepEqual([...q.o].sort(), [
    "calcium chloride dihydrate",
    "copper(II) sulfate pentahydrate",
    "magnesium sulfate heptahydrate",
  ]);
  const qf = GENERATORS[1](scripted([...six, ...later]));
  assert.equal(qf.q, "What is the formula of copper(II) sulfate pentahydrate?");
  assert.deepEqual([...qf.o].sort(), [
    "CaCl<sub>2</sub>·2H<sub>2</sub>O",
    "CuSO<sub>4</sub>·5H<sub>2</sub>O",
    "MgSO<sub>4</sub>·7H<sub>2</sub>O",
  ]);
});
