// The marking of organic answers: asked → typed → verdict and kind.

import { test } from "node:test";
import assert from "node:assert/strict";
import { mark } from "../../page/engine/practice/mark.js";
import { pools, question, markAnswer, validSettings, decodeSet } from "../../page/engine/practice/index.js";
import { organicNameReading } from "../../page/engine/organic/index.js";

test("organic answers: every accepted form is right, each slip is named by its kind", () => {
  // [side, asked, typed, kind or "right"]
  const table = [
    ["formula", "CH3CH2OH", "CH3CH2OH", "right"],
    ["formula", "CH3CH2OH", "C2H5OH", "right"],
    ["formula", "CH3CH2OH", "HOCH2CH3", "right"],
    ["formula", "CH₃CH(OH)CH₃", "(CH3)2CHOH", "right"],
    ["formula", "CH3COCH3", "(CH3)2CO", "right"],
    ["formula", "CH3CH3", "C2H6", "right"],
    ["formula", "CH3CH2NH2", "NH2CH2CH3", "right"],
    ["formula", "CH3CH2COOH", "CH3CH2CO2H", "right"],
    ["formula", "CH3COOCH2CH3", "CH3CO2CH2CH3", "right"],
    ["formula", "CH3CH2OH", "C2H6O", "molecular"],
    ["formula", "CH3CH2OH", "CH3CH3CH3", "counts"],
    ["formula", "CH3CH(OH)CH3", "CH3CH2CH2OH", "position"],
    ["formula", "CH3COCH3", "CH3CH2CHO", "suffix"],
    ["formula", "CH3CH2OH", "ethanol", "unreadable"],
    ["name", "propan-2-ol", "propan-2-ol", "right"],
    ["name", "propan-2-ol", "2-propanol", "right"],
    ["name", "propan-2-ol", "isopropyl alcohol", "right"],
    ["name", "propanone", "acetone", "right"],
    ["name", "but-1-ene", "1-butene", "right"],
    ["name", "ethyl ethanoate", "ethyl acetate", "right"],
    ["name", "ethanamine", "ethylamine", "right"],
    ["name", "2-methylpentane", "4-methylpentane", "numbering"],
    ["name", "pentan-2-one", "pentan-4-one", "numbering"],
    ["name", "3-methylpentane", "2-ethylbutane", "chain"],
    ["name", "butane", "1-methylpropane", "chain"],
    ["name", "3-ethyl-2-methylpentane", "2-methyl-3-ethylpentane", "alphabetical"],
    ["name", "2,2-dimethylbutane", "2,2-methylbutane", "multiplier"],
    ["name", "2,2-dimethylbutane", "2-methyl-2-methylbutane", "multiplier"],
    ["name", "propan-2-ol", "propanol", "locant"],
    ["name", "2,3-dimethylbutane", "dimethylbutane", "locant"],
    ["name", "propanone", "propanal", "suffix"],
    ["name", "propan-1-ol", "butan-1-ol", "carbons"],
    ["name", "propan-1-ol", "propan-2-ol", "position"],
    ["name", "but-1-ene", "but-2-ene", "position"],
    ["name", "butane", "2-methylpropane", "position"],
    ["name", "2-methylbutane", "butane", "substituent"],
    ["name", "ethane", "dicarbon hexahydride", "system"],
    ["name", "ethanol", "ethanoll", "unreadable"],
    ["name", "ethanol", "CH3CH2OH", "unreadable"],
  ];
  const got = table.map(([side, asked, typed]) => {
    const r = mark(side, asked, typed);
    return [side, asked, typed, r.right ? "right" : r.mistake];
  });
  assert.deepEqual(got, table);
});

test("organic answers: the sentence names the slip and, where it is what was meant, the answer", () => {
  assert.equal(mark("name", "propan-2-ol", "propan-2-ol").say, "Right.");
  assert.equal(mark("name", "propan-2-ol", "2-propanol").say, "Right. Usually written: propan-2-ol.");
  assert.match(mark("name", "2-methylpentane", "4-methylpentane").say, /wrong end.*2-methylpentane\.$/);
  assert.match(mark("name", "3-methylpentane", "2-ethylbutane").say, /longest has 5 carbon atoms/);
  assert.match(mark("name", "propan-2-ol", "propanol").say, /propan-1-ol or propan-2-ol\. Did you mean propan-2-ol\?$/);
  // A correction only toward the asked compound: propanol could not be propan-2-one.
  assert.doesNotMatch(mark("name", "propanone", "propanol").say, /Did you mean/);
  assert.match(mark("formula", "CH3CH2OH", "C2H6O").say, /does not fix the structure/);
  // A molecular formula of one compound alone is that compound; C2H6O is also an ether.
  assert.equal(mark("formula", "CH3CH3", "C2H6").right, true);
  // The inorganic answers are marked as before.
  assert.equal(mark("formula", "CH4", "CH4").say, "Right.");
  assert.equal(mark("name", "acetic acid", "ethanoic acid").right, true);
});

test("every organic question: each accepted name of its compound is right; version 1 codes cannot name the organic topics", () => {
  const failures = [];
  for (const topic of ["alkanes", "organic"])
    for (const item of pools()[topic]) {
      const q = question(topic, item, "name");
      for (const alt of organicNameReading(item.name).alt) {
        const r = markAnswer(q, alt);
        if (!r.right || r.say !== `Right. Usually written: ${item.name}.`)
          failures.push(`${item.name} ← ${alt}: ${r.say}`);
      }
    }
  assert.deepEqual(failures, []);
  const settings = { topics: ["alkanes"], direction: "mixed", length: 10, seed: 1 };
  assert.equal(validSettings({ version: 1, ...settings }), false);
  assert.equal(validSettings({ version: 2, spelling: "us", forms: "common", edition: 1, ...settings }), true);
  // The table's first edition has no organic rows: no set of it asks them, and no code names one.
  assert.equal(validSettings({ version: 2, spelling: "us", forms: "common", edition: 0, ...settings }), false);
  // 04VNG01M carries edition 0 with the alkanes.
  assert.match(decodeSet("04VNG01M").error, /names no practice set/);
});
