// What the marking says of a typed answer is true: it names a typed formula
// as a compound only when the converter reads it as one known as such, and
// its facts come from the readings, not from the converters' sentences.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mark, pools } from "../../page/engine/practice/index.js";
import { formulaText } from "../../page/engine/notation.js";
import { formulaReading, isKnownCompound } from "../../page/engine/formula-to-name.js";

// Slips of the counts of a formula: every count doubled, each count off by
// one either way, a count of 2 added after each part.
function slips(f) {
  const out = new Set([f.replace(/\d+/g, (d) => String(2 * d))]);
  const counts = [...f.matchAll(/\d+/g)];
  for (const m of counts) {
    for (const d of [-1, 1]) {
      const n = Number(m[0]) + d;
      if (n >= 1) out.add(f.slice(0, m.index) + (n === 1 ? "" : n) + f.slice(m.index + m[0].length));
    }
  }
  for (const m of f.matchAll(/[A-Z][a-z]?(?!\d|[a-z])|\)(?!\d)/g))
    out.add(f.slice(0, m.index + m[0].length) + "2" + f.slice(m.index + m[0].length));
  out.delete(f);
  return [...out];
}

test("a typed formula is named as a compound only when it is one known as such", () => {
  const { onecharge, numeral, covalent, acids } = pools();
  const false_ = [];
  let named = 0;
  for (const item of [...onecharge, ...numeral, ...covalent, ...acids]) {
    for (const typed of slips(item.f)) {
      const { say } = mark("formula", formulaText(item.f), typed);
      const claim = new RegExp(`^${formulaText(typed).replace(/[()]/g, "\\$&")} is (?!no |not )`).test(say);
      if (!claim) continue;
      named++;
      if (!isKnownCompound(formulaReading(typed))) false_.push(`${typed}: ${say}`);
    }
  }
  assert.deepEqual(false_.slice(0, 10), []);
  assert.ok(named > 100, "the slips do name real compounds too");
});

test("the marking's sentences about compounds that are not known", () => {
  const cases = [
    // [side, asked, typed, a sentence the answer holds]
    ["formula", "FeCl₃", "Fe2Cl4", "Fe₂Cl₄ is not in lowest terms: FeCl₂ is iron(II) chloride."],
    ["formula", "Fe₂(SO₄)₃", "Fe2(SO4)2", "Fe₂(SO₄)₂ is not in lowest terms: FeSO₄ is iron(II) sulfate."],
    ["formula", "PCl₃", "PCl", "PCl is no known compound."],
    ["formula", "S₂Cl₂", "SCl", "SCl is no known compound."],
    ["name", "diphosphorus pentoxide", "phosphorus pentoxide", "Phosphorus pentoxide is P₄O₁₀."],
    ["name", "nitrogen dioxide", "nitrogen tetroxide", "Nitrogen tetroxide is N₂O₄."],
    ["name", "silver chloride", "silver(I) chloride", "Silver has one common charge, Ag⁺,"],
  ];
  for (const [side, asked, typed, sentence] of cases) {
    const r = mark(side, asked, typed);
    assert.equal(r.right, false, typed);
    assert.ok(r.say.includes(sentence), `${typed}: ${r.say}`);
  }
  // Never a false formula for a traditional name, never "forms only one ion".
  for (const [asked, typed] of [
    ["tetraphosphorus decoxide", "phosphorus pentoxide"],
    ["dichlorine heptoxide", "chlorine heptoxide"],
  ])
    assert.equal(mark("name", asked, typed).right, false);
  assert.doesNotMatch(mark("name", "silver ion", "silver(I) ion").say, /only one ion/);
});
