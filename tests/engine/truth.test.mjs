// What the converters say must hold together: a formula named without a
// warning converts back, through its name, to the same formula; a name
// converted to a formula names back to the same name or one of its
// alternatives. A warning is a coach hint, a less-common-charge step or a
// step saying that the typed form is not the usual one. Checked over every
// table entry and over mutations of them (the robustness run's generators).
import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { scope } from "./engine.mjs";
import { tableInputs } from "../../bench/corpus.mjs";
import { COV, ACIDS } from "../../page/panes/quiz-pairs.js";
import { mutated } from "./generated-inputs.mjs";
import { hasWarning } from "../../page/engine/readings.js";
import { coach } from "../../page/engine/coach/index.js";
import { formulaReading } from "../../page/engine/formula-to-name.js";
import { nameReading } from "../../page/engine/name-to-formula.js";

const { formulaToName, nameToFormula, norm, foldTypedName, CATS, ANS, bare, ionicReadings } = scope;
const SEED = 20261217;
const bases = tableInputs({ ...scope, COV, ACIDS });

// A formula as the engine writes it: normalised, hydrate dot "·", the water
// count without leading zeros and without a count of 1.
function canonical(f) {
  const [core, water] = norm(f).replace("·", ".").split(".");
  if (water === undefined) return core;
  const n = water.replace(/H2O$/, "").replace(/^0+/, "");
  if (n === "") return water === "H2O" ? `${core}·H2O` : core;
  return `${core}·${n === "1" ? "" : n}H2O`;
}

// Traditional and bi- names read as the names the engine writes.
const OLD = new Map();
for (const ion of [...CATS, ...ANS]) if (ion.old) OLD.set(bare(ion.old).toLowerCase(), bare(ion.n).toLowerCase());

function readBack(x) {
  const r = formulaToName(x);
  if (!r || r.err !== undefined || hasWarning(formulaReading(x)) || coach("formula", x)) return null;
  const back = nameToFormula(r.name);
  if (!back || back.err !== undefined) return `${x} is named ${r.name}, which gives ${JSON.stringify(back)}`;
  if (back.f !== canonical(x)) return `${x} is named ${r.name}, which gives ${back.f}`;
  return null;
}

// The names that a formula result stands for: its name, the pure-substance
// and IUPAC 2005 forms, and another reading of the same formula.
function namesOf(r) {
  const out = [r.name, r.alt, r.alt2];
  const water = r.type === "hydrate" ? r.name.slice(r.name.lastIndexOf(" ")) : "";
  for (const s of r.steps) {
    const other = / can also be read as (.+) \(/.exec(s);
    if (other) out.push(other[1] + water);
  }
  return out.filter(Boolean).map((n) => n.toLowerCase());
}

function nameBack(x) {
  const r = nameToFormula(x);
  if (!r || r.err !== undefined || hasWarning(nameReading(x)) || coach("name", x)) return null;
  const back = formulaToName(r.f);
  // The name side reads C⁴⁻ with any metal; the formula side names the C⁴⁻
  // carbides of beryllium and aluminum only, and the interstitial carbides
  // (TiC) from their table, with no charges.
  const carbide = r.steps.some((s) => s.includes("C<sup>4−</sup>"));
  if (carbide && (back.err !== undefined || hasWarning(formulaReading(r.f), "interstitial"))) return null;
  // A formula that balances as two pairs is named as one of them; the other
  // is mentioned only when it is a known compound (CuMnO4: neither is).
  if (ionicReadings(r.f.split("\u00b7")[0]).length > 1) return null;
  if (!back || back.err !== undefined) return `${x} gives ${r.f}, which gives ${JSON.stringify(back)}`;
  // Another name of the same compound that the name side reads is fine when a step says so.
  if (r.steps.some((s) => / is another name of | is usually called by its common name, /.test(s))) return null;
  let typed = foldTypedName(x);
  if (!typed.endsWith(" acid")) typed = typed.replace(/[a-z]+/g, (w) => OLD.get(w) ?? w);
  const said = namesOf(back).map((n) => n.replace(/ \(acetylide\)/, ""));
  const plain = typed.replace(/ \(acetylide\)/, "").replace(/carbide \(acetylide\)/, "carbide");
  const digits = said.map((n) => n.replace(/ [a-z]+hydrate$/, ""));
  if (said.includes(plain)) return null;
  // A hydrate typed with its count in digits ("12-hydrate") names back with the prefix.
  if (/ \d+-hydrate$/.test(plain) && digits.includes(plain.replace(/ \d+-hydrate$/, ""))) return null;
  return `${x} gives ${r.f}, which is named ${said.join(" / ")}`;
}

function failures(inputs, check) {
  const out = [];
  for (const x of inputs) {
    const why = check(x);
    if (why && out.length < 12) out.push(why);
  }
  return out;
}

test("every table formula named without a warning converts back, through its name, to the same formula", () => {
  assert.deepEqual(failures(bases.formulas, readBack), []);
});

test("every table name converted to a formula names back to the same name or one of its alternatives", () => {
  assert.deepEqual(failures(bases.names, nameBack), []);
});

test("mutated formulas and names: what converts without a warning converts back", () => {
  const formulas = fc.sample(mutated(bases.formulas), { seed: SEED, numRuns: 20000 });
  const names = fc.sample(mutated(bases.names), { seed: SEED + 1, numRuns: 20000 });
  assert.deepEqual(failures(formulas, readBack), []);
  assert.deepEqual(failures(names, nameBack), []);
});

test("one formula with two readings: the other reading is mentioned only when it is a known compound", () => {
  // [formula, the name the formula side gives, the other pair's name, whether
  // the first is a known compound, which the other name's answer then mentions]
  for (const [f, named, other, real] of [
    ["MnS2", "manganese(II) disulfide", "manganese(IV) sulfide", true],
    ["CuMnO4", "copper(I) permanganate", "copper(II) manganate", false],
    ["Sn(MnO4)2", "tin(II) permanganate", "tin(IV) manganate", false],
    ["SnS2", "tin(IV) sulfide", "tin(II) disulfide", false],
  ]) {
    const r = formulaToName(f);
    assert.deepEqual(namesOf(r), [named.toLowerCase()], f);
    assert.equal(nameToFormula(named).f, f, named);
    const back = nameToFormula(other);
    assert.equal(back.f, f, other);
    assert.equal(
      back.steps.some((s) => s.includes(` can also be read as ${named} `)),
      real,
      `${other}: ${named} mentioned`,
    );
  }
});
