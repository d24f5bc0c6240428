#!/usr/bin/env node
// Cost of the mistake coach per keystroke, in Node: the converter alone
// (baseline) beside the converter followed by the coach, per side, over the
// table-built inputs as typed (clean) and with typing mistakes (typos).
// Prints microseconds per input, the median of five runs after a warm-up.
//
// Usage: node bench/coach.mjs

import { performance } from "node:perf_hooks";
import { coach } from "../page/engine/coach/index.js";
import { formulaToName } from "../page/engine/formula-to-name.js";
import { nameToFormula } from "../page/engine/name-to-formula.js";
import { CATS, ANS } from "../page/data/derived.js";
import { ionicFormula, acidOf } from "../page/engine/notation.js";
import { COV, ACIDS } from "../page/panes/quiz-pairs.js";
import { tableInputs, withTypos } from "./corpus.mjs";

const { formulas, names } = tableInputs({ CATS, ANS, ionicFormula, acidOf, COV, ACIDS });

function perInput(inputs, fn) {
  const runs = [];
  for (let r = 0; r < 6; r++) {
    const t0 = performance.now();
    for (const x of inputs) fn(x);
    runs.push(((performance.now() - t0) * 1000) / inputs.length);
  }
  runs.shift();
  runs.sort((a, b) => a - b);
  return runs[2];
}

const sides = [
  ["formula", formulas, formulaToName],
  ["name", names, nameToFormula],
];
// Warm-up: every code path compiled before anything is timed.
for (const [side, base, convert] of sides)
  for (const x of withTypos({ base, size: 2 * base.length, seed: 5 })) (convert(x), coach(side, x));

console.log("side     inputs  count  converter µs  converter+coach µs");
for (const [side, base, convert] of sides) {
  for (const [label, inputs] of [
    ["clean", base],
    ["typos", withTypos({ base, size: 4 * base.length, seed: 11 }).slice(base.length)],
  ]) {
    const alone = perInput(inputs, (x) => convert(x));
    const both = perInput(inputs, (x) => (convert(x), coach(side, x)));
    console.log(
      `${side.padEnd(8)} ${label.padEnd(7)} ${String(inputs.length).padStart(5)}  ${alone.toFixed(1).padStart(12)}  ${both.toFixed(1).padStart(18)}`,
    );
  }
}
