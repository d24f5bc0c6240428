// The organic engine in the converters: which formulas and names it answers,
// the records it answers with, the inorganic answers it leaves alone, and
// the coach's organic slips.

import { test } from "node:test";
import assert from "node:assert/strict";
import { formulaToName, formulaReading } from "../../page/engine/formula-to-name.js";
import { nameToFormula, nameReading } from "../../page/engine/name-to-formula.js";
import { coach } from "../../page/engine/coach/index.js";
import { questionTable } from "../../page/data/questions.js";

test("formula side: organic input is named by the organic engine, inorganic carbon as before", () => {
  // [typed, name or null, type, cls]
  const table = [
    ["CH3CH2OH", "ethanol", "organic", "alcohol"],
    ["CH₃CH₂OH", "ethanol", "organic", "alcohol"],
    ["(CH3)2CHOH", "propan-2-ol", "organic", "alcohol"],
    ["CH3CH2CH(CH3)CH3", "2-methylbutane", "organic", "alkane"],
    ["CH3CH=CHCH3", "but-2-ene", "organic", "alkene"],
    ["HC≡CCH3", "propyne", "organic", "alkyne"],
    ["CH3C#CH", "propyne", "organic", "alkyne"],
    ["CH3COOCH2CH3", "ethyl ethanoate", "organic", "ester"],
    ["CH3COCH3", "propanone", "organic", "ketone"],
    ["C6H5CH3", "methylbenzene", "organic", "arene"],
    ["CH3(CH2)18CH3", "icosane", "organic", "alkane"],
    // A molecular formula of one structure at all is that compound.
    ["C2H6", "ethane", "organic", "alkane"],
    ["C2H4", "ethene", "organic", "alkene"],
    ["C2H2", "ethyne", "organic", "alkyne"],
    ["C3H8", "propane", "organic", "alkane"],
    // The prescribed answers stay.
    ["CH4", "methane", "common"],
    ["CO2", "carbon dioxide", "covalent"],
    ["CCl4", "carbon tetrachloride", "covalent"],
    ["HCN", "hydrocyanic acid", "acid"],
    ["H2CO3", "carbonic acid", "acid"],
    ["HCOOH", "formic acid", "acid"],
    ["CH3COOH", "acetic acid", "acid"],
    ["C6H5COOH", "benzoic acid", "acid"],
    ["CH3COONa", "sodium acetate", "ionic"],
    ["Na2CO3", "sodium carbonate", "ionic"],
    ["C3O2", "tricarbon dioxide", "covalent"],
  ];
  for (const [typed, name, type, cls] of table) {
    const r = formulaToName(typed);
    assert.equal(r.name, name, typed);
    assert.equal(r.type, type, typed);
    if (cls) {
      assert.equal(r.cls, cls, typed);
      assert.match(r.mf, /^C\d*H/, typed);
      assert.ok(r.steps.length >= 2, typed);
    } else assert.equal(r.cls, undefined, typed);
  }
  assert.deepEqual(formulaToName("CH3COCH3").alt, ["propan-2-one", "acetone"]);
});

test("formula side: a molecular formula with several isomers lists them; organic slips are said", () => {
  const r = formulaToName("C2H4O2");
  assert.deepEqual(Object.keys(r).sort(), ["count", "isomers", "mf", "steps", "type"]);
  assert.equal(r.count, 3);
  assert.deepEqual(r.isomers[1], { name: "methyl methanoate", f: "HCOOCH3" });
  assert.match(r.steps[0], /does not fix the structure/);
  // One isomer within scope and one outside it (an ether) is still a list: C2H6O is not only ethanol.
  const ethanolOrEther = formulaToName("C2H6O");
  assert.deepEqual([ethanolOrEther.count, ethanolOrEther.isomers], [1, [{ name: "ethanol", f: "CH3CH2OH" }]]);
  assert.match(ethanolOrEther.steps[0], /does not fix the structure.*1 more of kinds it does not name/);
  const many = formulaToName("C8H18");
  assert.equal(many.isomers.length, 10);
  assert.equal(many.count, 18);
  assert.match(formulaToName("CH3CH3CH3").err, /^Impossible: the second carbon atom would make 5 bonds/);
  assert.match(formulaToName("C12H26").err, /too many isomers/);
  // Ions and salts of the tables are not taken for broken condensed formulas.
  for (const x of ["CH3COO", "HC2O4", "NH4C2", "NH4(C2O4)", "HC6H5COO"])
    assert.match(formulaToName(x).err, /^Not recognised/, x);
});

test("formula side: no inorganic formula of the question table changes its answer, and inorganic text never reaches the organic engine", () => {
  const organic = (q) => q.tags.includes("alkanes") || q.tags.includes("organic");
  for (const q of questionTable().filter((q) => q.q === undefined && !organic(q))) {
    const r = formulaReading(q.f);
    assert.notEqual(r.rule, "organic", q.f);
  }
  // The organic check is a string test: text with a metal or sulfur is never read as organic.
  for (const x of ["Fe2(SO4)3", "CuSO4·5H2O", "CaCO3", "CS2", "CH3SH", "NaHCO3"])
    assert.notEqual(formulaReading(x).rule, "organic", x);
});

test("name side: organic names in every accepted form, with the condensed and the molecular formula", () => {
  // [typed, f, cls]
  const table = [
    ["ethanol", "CH3CH2OH", "alcohol"],
    ["propan-2-ol", "CH3CH(OH)CH3", "alcohol"],
    ["2-propanol", "CH3CH(OH)CH3", "alcohol"],
    ["isopropyl alcohol", "CH3CH(OH)CH3", "alcohol"],
    ["1-butene", "CH3CH2CH=CH2", "alkene"],
    ["acetone", "CH3COCH3", "ketone"],
    ["toluene", "C6H5CH3", "arene"],
    ["ethyl ethanoate", "CH3COOCH2CH3", "ester"],
    ["icosane", "CH3(CH2)18CH3", "alkane"],
  ];
  for (const [typed, f, cls] of table) {
    const r = nameToFormula(typed);
    assert.deepEqual([r.f, r.type, r.cls], [f, "organic", cls], typed);
    assert.match(r.mf, /^C\d*H\d+/, typed);
    assert.match(r.steps.at(-1), /condensed formula/, typed);
  }
  // The acids the acid rules name keep their answers, their systematic names read as them.
  assert.deepEqual(
    ["acetic acid", "ethanoic acid", "methanoic acid", "ethanedioic acid"].map((n) => [
      nameToFormula(n).f,
      nameToFormula(n).type,
    ]),
    [
      ["CH3COOH", "acid"],
      ["CH3COOH", "acid"],
      ["HCOOH", "acid"],
      ["H2C2O4", "acid"],
    ],
  );
  assert.equal(nameToFormula("methane").type, "common");
  assert.equal(nameToFormula("carbon tetrachloride").f, "CCl4");
  assert.equal(nameToFormula("propanol").err, "This name needs locants: it could be propan-1-ol or propan-2-ol.");
  // Inorganic names, finished or not, are not read as organic.
  for (const x of ["iron(III) sulfate", "iron(III) sulf", "sulfur hexafluoride", "sodium ethanoate"])
    assert.notEqual(nameReading(x).rule, "organic", x);
});

test("the coach's organic slips: a correction when the reading says which compound was meant, a hint otherwise", () => {
  // [side, typed, hint pattern, suggestion or null]
  const table = [
    ["name", "4-methylpentane", /wrong end/, "2-methylpentane"],
    ["name", "2-ethylbutane", /longest chain/, "3-methylpentane"],
    ["name", "2-methyl-3-ethylpentane", /alphabetical order/, "3-ethyl-2-methylpentane"],
    ["name", "1-chloro-2-bromoethane", /alphabetical order/, "1-bromo-2-chloroethane"],
    ["name", "2,3-methylbutane", /multiplier/, "2,3-dimethylbutane"],
    ["name", "dimethylpropane", /only compound it fits/, "2,2-dimethylpropane"],
    ["name", "propanol", /fits 2 compounds: say which/, null],
    ["formula", "CH3CH3CH3", /four bonds/, null],
  ];
  for (const [side, typed, hint, suggest] of table) {
    const c = coach(side, typed);
    assert.match(c.hint, hint, typed);
    assert.equal(c.suggest ?? null, suggest, typed);
    if (suggest) assert.equal(nameToFormula(suggest).f, nameToFormula(typed).f ?? nameToFormula(suggest).f, typed);
  }
  for (const [side, clean] of [
    ["name", "2-methylpentane"],
    ["name", "ethanol"],
    ["formula", "CH3CH2OH"],
    ["formula", "C2H6"],
  ])
    assert.equal(coach(side, clean), null, clean);
});
