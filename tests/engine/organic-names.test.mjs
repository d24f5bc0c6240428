// The organic engine against textbook answer keys: the name written for a
// condensed formula (chain choice, locants, alphabetical order, elision), the
// names a student may type for it, and the readings the converters get.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  readCondensed,
  nameStructure,
  readOrganicName,
  isomersOf,
  condensedFormula,
  organicSteps,
  organicMessage,
  organicReading,
  organicNameReading,
  ORGANIC_TEXT,
} from "../../page/engine/organic/index.js";

// [condensed formula, name, class, other names it is also read by]
const KEY = [
  ["CH4", "methane", "alkane"],
  ["CH3CH2CH(CH3)CH3", "2-methylbutane", "alkane"],
  ["CH3CH2CH2CH(CH3)CH3", "2-methylpentane", "alkane", ["4-methylpentane"]],
  ["CH3CH2CH(CH3)CH2CH3", "3-methylpentane", "alkane", ["2-ethylbutane"]],
  ["(CH3)2CHCH(CH3)2", "2,3-dimethylbutane", "alkane"],
  ["CH3CH2CH(CH2CH3)CH(CH3)CH2CH3", "3-ethyl-4-methylhexane", "alkane"],
  ["CH3(CH2)4CH3", "hexane", "alkane"],
  ["CH3(CH2)18CH3", "icosane", "alkane"],
  ["(CH3)2CHOH", "propan-2-ol", "alcohol", ["2-propanol"]],
  ["CH3CH2OH", "ethanol", "alcohol"],
  ["C2H5OH", "ethanol", "alcohol"],
  ["HOCH2CH2OH", "ethane-1,2-diol", "diol", ["ethylene glycol", "1,2-ethanediol"]],
  ["(CH3)3COH", "2-methylpropan-2-ol", "alcohol", ["2-methyl-2-propanol"]],
  ["CH3CH=CHCH3", "but-2-ene", "alkene", ["2-butene"]],
  ["CH2=CHCH2CH3", "but-1-ene", "alkene", ["1-butene"]],
  ["CH2=CHCH=CH2", "buta-1,3-diene", "alkene", ["1,3-butadiene"]],
  ["CH2=CHCH3", "propene", "alkene", ["prop-1-ene"]],
  ["HC≡CCH3", "propyne", "alkyne"],
  ["CH3C#CH", "propyne", "alkyne"],
  ["HC≡CH", "ethyne", "alkyne", ["acetylene"]],
  ["CH2=CHCH2C≡CH", "pent-1-en-4-yne", "alkyne", ["1-penten-4-yne"]],
  ["CH2=CHCH(OH)CH3", "but-3-en-2-ol", "alcohol"],
  ["CH3CHO", "ethanal", "aldehyde", ["acetaldehyde"]],
  ["CH3COCH3", "propanone", "ketone", ["acetone", "propan-2-one"]],
  ["CH3CH2COCH3", "butanone", "ketone", ["butan-2-one"]],
  ["CH3CH2COCH2CH3", "pentan-3-one", "ketone", ["3-pentanone"]],
  ["HCOOH", "formic acid", "carboxylic acid", ["methanoic acid"]],
  ["CH3COOH", "acetic acid", "carboxylic acid", ["ethanoic acid"]],
  ["CH3CH(OH)COOH", "2-hydroxypropanoic acid", "carboxylic acid"],
  ["HOOCCOOH", "ethanedioic acid", "carboxylic acid"],
  ["CH2ClCOOH", "chloroethanoic acid", "carboxylic acid"],
  ["CH3COOCH2CH3", "ethyl ethanoate", "ester", ["ethyl acetate"]],
  ["HCOOCH3", "methyl methanoate", "ester", ["methyl formate"]],
  ["CH3CH2NH2", "ethanamine", "amine", ["ethylamine"]],
  ["CH3CH(NH2)CH3", "propan-2-amine", "amine"],
  ["CH2ClCH2Cl", "1,2-dichloroethane", "halogenoalkane"],
  ["CH2BrCH2Cl", "1-bromo-2-chloroethane", "halogenoalkane"],
  ["CHCl3", "trichloromethane", "halogenoalkane", ["chloroform"]],
  ["CH3CHClCH2CH3", "2-chlorobutane", "halogenoalkane"],
  ["CH2ClCH2OH", "2-chloroethanol", "alcohol"],
  ["C6H5CH3", "methylbenzene", "arene", ["toluene"]],
  ["C6H5OH", "phenol", "phenol"],
  ["C6H5COOH", "benzoic acid", "carboxylic acid"],
  ["C6H5NH2", "aniline", "amine", ["phenylamine"]],
  ["C6H5COOCH3", "methyl benzoate", "ester"],
  ["C6H5CH2OH", "phenylmethanol", "alcohol", ["benzyl alcohol"]],
  ["C6H5COCH3", "1-phenylethanone", "ketone", ["acetophenone"]],
  ["C6H5CH2CH2OH", "2-phenylethanol", "alcohol"],
];

test("condensed formulas are named as the answer keys name them, and every accepted name reads back", () => {
  for (const [f, name, cls, others = []] of KEY) {
    const r = organicReading(f);
    assert.equal(r?.name, name, f);
    assert.equal(r.cls, cls, f);
    assert.equal(
      nameStructure(readCondensed(r.formula)).name,
      name,
      `${f}: the written formula ${r.formula} reads back`,
    );
    for (const typed of [name, ...r.alt, ...others]) {
      const n = organicNameReading(typed);
      assert.equal(n?.name, name, `${typed} → ${name}`);
      assert.equal(n.f, r.formula, typed);
      assert.equal(n.mf, r.mf, typed);
      const notPreferred = n.warnings.some((w) => w.code === "notPreferred");
      assert.equal(notPreferred, !(typed === name || r.alt.includes(typed)), `${typed}: said to be not preferred`);
    }
  }
});

test("a student's slips read as the compound meant, the slip and the preferred name as data", () => {
  const cases = [
    ["4-methylpentane", "2-methylpentane", ["notPreferred"]],
    ["2-ethylbutane", "3-methylpentane", ["notPreferred"]],
    ["2-methyl-3-ethylpentane", "3-ethyl-2-methylpentane", ["notPreferred"]],
    ["2,3-methylbutane", "2,3-dimethylbutane", ["multiplier", "notPreferred"]],
    ["1,2-chloroethane", "1,2-dichloroethane", ["multiplier", "notPreferred"]],
    ["pent-4-en-1-yne", "pent-1-en-4-yne", ["notPreferred"]],
    ["3-butanol", "butan-2-ol", ["notPreferred"]],
    ["trans-but-2-ene", "but-2-ene", ["ez", "stereo"]],
    ["(Z)-2-butene", "but-2-ene", ["ez", "stereo"]],
  ];
  for (const [typed, name, codes] of cases) {
    const r = organicNameReading(typed);
    assert.equal(r.name, name, typed);
    assert.deepEqual(
      r.warnings.map((w) => w.code),
      codes,
      typed,
    );
    for (const w of r.warnings) if (w.code === "notPreferred") assert.equal(w.name, name);
  }
});

test("rings: cyclo names, benzene with two substituents numbered from the principal group", () => {
  const cases = [
    ["cyclohexane", "C6H12"],
    ["methylcyclohexane", "C7H14"],
    ["cyclohexanol", "C6H12O"],
    ["cyclohexene", "C6H10"],
    ["3-methylcyclohex-1-ene", "C7H12"],
    ["1,2-dimethylbenzene", "C8H10"],
    ["1-chloro-3-methylbenzene", "C7H7Cl"],
    ["4-methylphenol", "C7H8O"],
    ["benzene-1,2-diol", "C6H6O2"],
  ];
  for (const [name, mf] of cases) {
    const r = organicNameReading(name);
    assert.equal(r.name, name);
    assert.equal(r.mf, mf, name);
  }
  assert.equal(organicNameReading("3-methylcyclohexene").name, "3-methylcyclohex-1-ene");
  assert.equal(organicNameReading("3-methylphenol").name, "3-methylphenol");
});

test("what does not read as one compound says why, as data", () => {
  assert.deepEqual(readCondensed("CH3CH3CH3").message, {
    code: "valence",
    atom: 1,
    el: "C",
    ordinal: 2,
    bonds: 5,
    valence: 4,
  });
  assert.equal(organicReading("CH3CH3CH3").message.code, "valence");
  // A hydrogen count below zero is no valence that adds up.
  const pentavalent = {
    atoms: [{ el: "C", h: -1 }, ...Array(5).fill({ el: "C", h: 3 })],
    bonds: [1, 2, 3, 4, 5].map((b) => ({ a: 0, b, order: 1 })),
  };
  assert.equal(nameStructure(pentavalent).message.code, "valence");
  assert.equal(nameStructure(readCondensed("CH3OCH3")).message.reason, "ether");
  assert.deepEqual(organicNameReading("propanol").message.names.sort(), ["propan-1-ol", "propan-2-ol"]);
  assert.equal(organicNameReading("butene").message.code, "locantsNeeded");
  assert.equal(organicReading("CH3OCH3").message.reason, "ether");
  assert.equal(organicReading("C3H7OH").message.code, "ambiguous");
  assert.deepEqual(organicNameReading("dimethylpentane").message.names, [
    "2,2-dimethylpentane",
    "2,3-dimethylpentane",
    "2,4-dimethylpentane",
    "3,3-dimethylpentane",
  ]);
  const messages = ["CH3CH3CH3", "C3H7OH", "CH3OCH3", "CH3CH2(", "C20H42", "C2H3O7"].map(organicReading);
  messages.push(organicNameReading("propanol"));
  for (const r of messages) assert.ok(!r.ok && organicMessage(r, ORGANIC_TEXT) && organicMessage(r), r.input);
  assert.match(organicMessage(messages[0], ORGANIC_TEXT), /second carbon atom would make 5 bonds/);
  // Inorganic formulas and names are left to the inorganic converter.
  for (const f of ["CCl4", "CO2", "CO", "HCN", "H2CO3", "NaHCO3", "H2O", "CS2", "CH3COO-", "CH3COONa", "CH3COOH·H2O"])
    assert.equal(organicReading(f), null, f);
  for (const n of ["carbon tetrachloride", "sodium chloride", "water"]) assert.equal(organicNameReading(n), null, n);
});

test("E/Z is said to be outside the tool only where it applies", () => {
  const ez = (f) => organicReading(f).warnings.some((w) => w.code === "ez");
  assert.equal(ez("CH3CH=CHCH3"), true);
  assert.equal(ez("CH3CH=CHCH2OH"), true);
  assert.equal(ez("CH2=CHCH3"), false);
  assert.equal(ez("(CH3)2C=CHCH3"), false);
  assert.equal(ez("CH3CH2C(CH3)=C(CH3)CH2CH3"), true);
});

test("a bare molecular formula is answered with its isomers within scope", () => {
  const r = organicReading("C2H4O2");
  assert.equal(r.mf, "C2H4O2");
  const names = r.isomers.map((i) => i.name);
  assert.ok(names.includes("acetic acid") && names.includes("methyl methanoate"), names.join());
  assert.deepEqual(
    r.isomers.find((i) => i.name === "methyl methanoate"),
    { name: "methyl methanoate", f: "HCOOCH3", cls: "ester" },
  );
  // Counts a teacher can check: the structural isomers of the alkanes and of C4H9Cl.
  for (const [mf, n] of [
    ["C4H10", 2],
    ["C5H12", 3],
    ["C6H14", 5],
    ["C7H16", 9],
    ["C8H18", 18],
    ["C4H9Cl", 4],
    ["C3H8O", 2],
  ])
    assert.equal(isomersOf(mf).count, n, mf);
  assert.equal(isomersOf("C8H18").isomers.length, 10);
  // Methoxymethane is an isomer of ethanol, but not one this tool names: it is counted apart.
  assert.deepEqual(isomersOf("C2H6O"), {
    count: 1,
    isomers: [{ name: "ethanol", f: "CH3CH2OH", cls: "alcohol" }],
    outside: 1,
  });
  // Too many to list: more than ten heavy atoms, or a search that would grow too long.
  for (const mf of ["C20H42", "C10H8", "C8H8O2"]) assert.equal(isomersOf(mf).tooMany, true, mf);
});

test("steps are data rendered in the text voice with subscripts, names in HTML in bold", () => {
  const r = organicReading("CH3CH(OH)CH3");
  assert.deepEqual(
    r.steps.map((s) => s.code),
    ["group", "parent", "numbering", "assemble", "retained"],
  );
  const text = organicSteps(r, ORGANIC_TEXT);
  assert.match(text[0], /hydroxyl group \(OH\).*alcohol.*-ol/);
  assert.ok(text.every((s) => !s.includes("<")));
  assert.match(organicSteps(organicReading("CH3COOH")).join(" "), /<sub>|<b>ethanoic acid<\/b>/);
  assert.match(organicSteps(organicReading("CH3CH2CH2CH(CH3)CH3"), ORGANIC_TEXT).join(" "), /lowest locants/);
  assert.equal(condensedFormula(r.structure, nameStructure(r.structure)), "CH3CH(OH)CH3");
  assert.equal(nameStructure(r.structure).formula, "CH3CH(OH)CH3");
  assert.equal(readOrganicName("2-methylpentane").named.chain.length, 5);
});
