// Formula to name: the engine's formulaToName (the one the page publishes as
// TQ._t.formulaToName), and the ionic reading and the normalisation behind it
// where the public route cannot show a case.
import { test } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { scope } from "./engine.mjs";
import { NOT_KNOWN } from "../../page/data/compounds.js";

const { formulaToName, parseIonic, norm, CATS, ANS, ionicFormula, pairing, EL } = scope;

// Checks a table of [input, expected] rows against formulaToName.
function check(rows) {
  for (const [input, want] of rows)
    assert.deepEqual(formulaToName(input), want, `formulaToName(${JSON.stringify(input)})`);
}

// Only acid results carry `alt` and only prefixed two-element covalent results
// carry `alt2`; every other success record has neither field.
const ok = (name, type, steps) => ({ name, type, steps });
const acidOk = (name, steps, alt = "") => ({ name, type: "acid", steps, alt });
const covOk = (name, steps, alt2 = "") => ({ name, type: "covalent", steps, alt2 });
const err = (message) => ({ err: message });
const zero = (typed, f, name) =>
  err(`${typed}: the digit 0 (zero) stands where the letter O belongs; ${f} is ${name}.`);
const noPeroxide = (el) =>
  err(
    `${el} forms no peroxide (O<sub>2</sub><sup>2−</sup>): the peroxides are those of the group 1 metals, of magnesium to barium, of zinc, cadmium and mercury(II), e.g. Na₂O₂, BaO₂.`,
  );
const caps = (typed, f, name) => err(`${typed}: check the capital letters; ${f} is ${name}.`);

// Fixed step and message texts.
const CHARGE = err(
  'This looks like an ion (it has a charge). Enter a neutral compound, or see the <a href="#ion-table">Brimvale table</a> for ion names.',
);
const NR = err("Not recognised. Check capital letters (Co = cobalt, CO = carbon monoxide) and subscripts.");
const HYDPART = err("Hydrate part must look like 5H2O.");
const ONEDOT = err("Use only one dot (for a hydrate).");
const SUPDIGIT = err(
  "Counts are written as ordinary digits (or subscripts), not as superscripts: e.g. Fe2O3 or Fe₂O₃.",
);
const NOTIONIC = err("Hydrates are named for ionic compounds.");
const HG1 = err("Mercury(I) exists only as the pair Hg₂²⁺, so its formulas contain Hg₂ — e.g. Hg₂Cl₂, not HgCl.");
const fixedMsg = (el, ion) =>
  err(
    `The charges do not balance with the common ions in this tool. ${el} always forms ${ion}; check the subscripts (e.g. NaCl, not NaCl₂).`,
  );

const metal = (m) => `It starts with a metal, ${m}, so it is an ionic compound: name the cation, then the anion.`;
const NH4STEP = "It starts with the ammonium ion (NH₄⁺), so it is an ionic compound: name the cation, then the anion.";
const anion = (ion, nm, na, tot) => `Anion: ${ion} = ${nm}${na ? ` (${na} of them, total charge −${tot})` : ""}.`;
const roman = (tot, div, ion, nm) =>
  `Cation charge must balance: ${tot} ÷ ${div} → ${ion}; the metal has more than one possible charge, so add a Roman numeral: ${nm}.`;
const stock = (tot, div, ion, nm) =>
  `Cation charge must balance: ${tot} ÷ ${div} → ${ion}; its compounds are named with the charge as a Roman numeral (Stock name): ${nm}.`;
const hg1 = (tot, div) =>
  `Cation charge must balance: ${tot} ÷ ${div} → Hg<sub>2</sub><sup>2+</sup>; mercury(I): mercury(I).`;
const single = (ion, nm) => `Cation: ${ion} = ${nm} (only one common charge, so no Roman numeral).`;
const rare = (El, rom) =>
  `${El}(${rom}) is outside this tool's list of common charges for ${El.toLowerCase()}; check that such a compound is known.`;
const note = (f) => `Note: the formula is usually written ${f}.`;
const water = (n, word) => `·${n}H₂O → "${word}" (Greek prefix for ${n} water molecule${n === 1 ? "" : "s"}).`;
const waterDigits = (n) =>
  `·${n}H₂O → "${n}-hydrate" (${n} water molecules: above 20 the number is written in digits).`;
const notAnion = (el, ion) =>
  err(
    `${el} always forms ${ion}, but the rest of the formula is not one of the anions in this tool; check the subscripts and brackets (e.g. Ca(OH)₂, not CaOH₂).`,
  );
const twoCations = (el, ion) =>
  err(
    `This formula holds a second metal or ammonium besides ${el} (${ion}): it is a compound of two cations (a double salt such as an alum) or holds a complex ion (such as AlF₆³⁻). Its charges balance, but this tool names compounds of one cation and one anion only.`,
  );

const CL = "Cl<sup>−</sup>";
const O = "O<sup>2−</sup>";
const PEROX = "O<sub>2</sub><sup>2−</sup>";
const SO4 = "SO<sub>4</sub><sup>2−</sup>";
const NA = "Na<sup>+</sup>";
const K = "K<sup>+</sup>";
const CA = "Ca<sup>2+</sup>";
const FE3 = "Fe<sup>3+</sup>";
const FE2 = "Fe<sup>2+</sup>";
const NH4 = "NH<sub>4</sub><sup>+</sup>";

const NACL = ok("sodium chloride", "ionic", [metal("sodium"), anion(CL, "chloride"), single(NA, "sodium")]);
const FE2SO43 = ok("iron(III) sulfate", "ionic", [
  metal("iron"),
  anion(SO4, "sulfate", 3, 6),
  roman(6, 2, FE3, "iron(III)"),
]);
const CUSO4_STEPS = [metal("copper"), anion(SO4, "sulfate"), roman(2, 1, "Cu<sup>2+</sup>", "copper(II)")];
const MIXED_STEP = (f, nm) =>
  `${f} is a mixed oxide: it contains the metal in two charge states (for example Fe₃O₄ = FeO·Fe₂O₃, one Fe²⁺ and two Fe³⁺). Both charges are shown: ${nm}. Common name for Fe₃O₄: magnetite.`;

const covSteps = (e1, e2, first, second, metalloids = false) => [
  `Both ${e1} and ${e2} are nonmetals${metalloids ? " (or metalloids)" : ""} → covalent (molecular) compound: use Greek prefixes.`,
  `First element: ${first ? first + "-" : 'no "mono-" for the first element'} + ${e1}.`,
  second,
];
const dropped = (full, root = "oxide") =>
  `Second element: ${full}- + oxide (US textbooks drop the final a/o before "oxide": ${full.slice(0, -1)}${root}; the 2005 IUPAC rules keep it: ${full}${root}. Both are accepted.).`;
const ionNote = (f) =>
  `If you meant the polyatomic ion ${f} (with a charge), that is an ion, not a neutral compound — see the <a href="#ion-table">Brimvale table</a>.`;
const acidStep1 = (nm, ion) =>
  `Formula starts with H and the rest is the ${nm} ion (${ion}) → an acid (when dissolved in water).`;
const coohStep1 = (nm, ion) =>
  `The H at the end of COOH is the acid's hydrogen and the rest is the ${nm} ion (${ion}) → an acid (when dissolved in water).`;

test("blank input gives nothing; charge signs give the charge message; superscript digits are refused; a hyphen inside is removed", () => {
  check([
    ["", null],
    ["   ", null],
    ["²", SUPDIGIT],
    ["H²O", SUPDIGIT],
    ["Fe²O³", SUPDIGIT],
    ["\t\u00a0\u2003\n", null],
    ["Na+", CHARGE],
    ["SO4^2-", CHARGE],
    ["NO3-", CHARGE],
    ["NO3-  ", CHARGE],
    ["NO3-\u0085", CHARGE],
    ["Fe³⁺", CHARGE],
    ["SO₄²⁻", CHARGE],
    ["Cl−", CHARGE],
    ["Na-Cl", NACL],
    ["-NaCl", NACL],
    ["Fe₂(SO₄)₃", FE2SO43],
    [" Fe2 (SO4)3 ", FE2SO43],
    ["Fe2(SO4)3", FE2SO43],
  ]);
});

test("hydrates: dots, water word, water count 0, and the three hydrate messages", () => {
  const penta = ok("copper(II) sulfate pentahydrate", "hydrate", [...CUSO4_STEPS, water(5, "pentahydrate")]);
  check([
    ["CuSO4.5H2O", penta],
    ["CuSO4·5H₂O", penta],
    ["CuSO4*5H2O", penta],
    ["CuSO4 • 5 H2O", penta],
    ["CuSO4∙5H2O", penta],
    ["CuSO4.05H2O", penta],
    ["CuSO4.H2O", ok("copper(II) sulfate monohydrate", "hydrate", [...CUSO4_STEPS, water(1, "monohydrate")])],
    [
      "Na2CO3.10H2O",
      ok("sodium carbonate decahydrate", "hydrate", [
        metal("sodium"),
        anion("CO<sub>3</sub><sup>2−</sup>", "carbonate"),
        single(NA, "sodium"),
        water(10, "decahydrate"),
      ]),
    ],
    ["CuSO4.12H2O", ok("copper(II) sulfate dodecahydrate", "hydrate", [...CUSO4_STEPS, water(12, "dodecahydrate")])],
    [
      "Al2(SO4)3·18H2O",
      ok("aluminum sulfate octadecahydrate", "hydrate", [
        metal("aluminum"),
        anion(SO4, "sulfate", 3, 6),
        single("Al<sup>3+</sup>", "aluminum"),
        water(18, "octadecahydrate"),
      ]),
    ],
    ["CuSO4.21H2O", ok("copper(II) sulfate 21-hydrate", "hydrate", [...CUSO4_STEPS, waterDigits(21)])],
    ["CuSO4.0H2O", ok("copper(II) sulfate", "ionic", CUSO4_STEPS)],
    ["CuSO4.000H2O", ok("copper(II) sulfate", "ionic", CUSO4_STEPS)],
    [
      "H2SO4.0H2O",
      acidOk("sulfuric acid", [acidStep1("sulfate", SO4), 'Anion ends in -ate → "-ic acid": sulfuric acid.']),
    ],
    ["CuSO4.5h2o", HYDPART],
    ["CuSO4.", HYDPART],
    ["CuSO4.5H2", HYDPART],
    ["CuSO4.5H2O2", HYDPART],
    ["CuSO4..5H2O", ONEDOT],
    ["CuSO4.5H2O.H2O", ONEDOT],
    ["CuSO4..", ONEDOT],
    ["CuSO4⋅5H2O", NR],
    ["H2SO4.H2O", NOTIONIC],
    ["CO2.2H2O", NOTIONIC],
    ["H2O.H2O", NOTIONIC],
    ["NaCl2.2H2O", fixedMsg("Sodium", NA)],
    ["HgCl.H2O", HG1],
    [
      "Fe3O4.2H2O",
      ok("iron(II,III) oxide dihydrate", "hydrate", [
        MIXED_STEP("Fe<sub>3</sub>O<sub>4</sub>", "iron(II,III) oxide"),
        water(2, "dihydrate"),
      ]),
    ],
  ]);
});

test("fixed names, elements and common names come before the acid and ionic rules", () => {
  check([
    ["Fe3O4", ok("iron(II,III) oxide", "ionic", [MIXED_STEP("Fe<sub>3</sub>O<sub>4</sub>", "iron(II,III) oxide")])],
    ["Pb3O4", ok("lead(II,IV) oxide", "ionic", [MIXED_STEP("Pb<sub>3</sub>O<sub>4</sub>", "lead(II,IV) oxide")])],
    [
      "SiC",
      ok("silicon carbide", "covalent", [
        "SiC is a 1 : 1 network solid; the prefix mono- is normally left out: silicon carbide.",
      ]),
    ],
    [
      "BN",
      ok("boron nitride", "covalent", [
        "BN is a 1 : 1 network solid; the prefix mono- is normally left out: boron nitride.",
      ]),
    ],
    ["O3", err("O3 is the element oxygen (molecules of 3 atoms), not a compound.")],
    ["Hg2", err("Hg2 is the element mercury, not a compound.")],
    ["Fe2", err("Fe2 is the element iron, not a compound.")],
    ["Fe203", zero("Fe203", "Fe<sub>2</sub>O<sub>3</sub>", "iron(III) oxide")],
    ["O5", err("O5 is the element oxygen, not a compound.")],
    ["P4", err("P4 is the element phosphorus (molecules of 4 atoms), not a compound.")],
    ["H2", err("H2 is the element hydrogen (molecules of 2 atoms), not a compound.")],
    ["Cl2", err("Cl2 is the element chlorine (molecules of 2 atoms), not a compound.")],
    ["S8", err("S8 is the element sulfur (molecules of 8 atoms), not a compound.")],
    // A count that starts with 0 names nothing; where the 0 read as the letter O
    // gives one compound, the message names it.
    ["S₀₈", NR],
    ["HN03", zero("HN03", "HNO<sub>3</sub>", "nitric acid")],
    ["H2S04", zero("H2S04", "H<sub>2</sub>SO<sub>4</sub>", "sulfuric acid")],
    ["Fe2O03", NR],
    ["Na2C03", zero("Na2C03", "Na<sub>2</sub>CO<sub>3</sub>", "sodium carbonate")],
    [
      "Co",
      err(
        "Co is the element cobalt, not a compound. For a compound of two elements, use two capital letters (e.g. CO).",
      ),
    ],
    [
      "Hf",
      err(
        "Hf is the element hafnium, not a compound. For a compound of two elements, use two capital letters (e.g. HF).",
      ),
    ],
    // Capitals only where the two-capital formula is a compound students mean.
    ["Pb", err("Pb is the element lead, not a compound.")],
    ["Sn", err("Sn is the element tin, not a compound.")],
    ["Ni", err("Ni is the element nickel, not a compound.")],
    ["Si", err("Si is the element silicon, not a compound.")],
    ["Cs", err("Cs is the element cesium, not a compound.")],
    ["Na", err("Na is the element sodium, not a compound.")],
    ["H", err("H is the element hydrogen, not a compound.")],
    ["H2O", ok("water", "common", ['H<sub>2</sub>O is always called by its common name, "water".'])],
    ["NH3", ok("ammonia", "common", ['NH<sub>3</sub> is always called by its common name, "ammonia".'])],
    [
      "H2O2",
      ok("hydrogen peroxide", "common", [
        'H<sub>2</sub>O<sub>2</sub> is always called by its common name, "hydrogen peroxide".',
      ]),
    ],
  ]);
});

test("acids: the anion in table order, alt on -ide acids, the -COOH forms and their other spellings", () => {
  const acetic = acidOk("acetic acid", [
    coohStep1("acetate", "CH<sub>3</sub>COO<sup>−</sup>"),
    'Anion ends in -ate → "-ic acid": acetic acid.',
  ]);
  const formic = acidOk("formic acid", [
    coohStep1("formate", "HCOO<sup>−</sup>"),
    'Anion ends in -ate → "-ic acid": formic acid.',
  ]);
  const ideAcid = (acid, nm, ion) =>
    acidOk(
      acid,
      [
        acidStep1(nm, ion),
        `Anion ends in -ide → "hydro-…-ic acid": ${acid}.`,
        `As a pure gas (not in water) it is named "hydrogen ${nm}".`,
      ],
      `hydrogen ${nm}`,
    );
  check([
    ["HCl", ideAcid("hydrochloric acid", "chloride", CL)],
    ["H2S", ideAcid("hydrosulfuric acid", "sulfide", "S<sup>2−</sup>")],
    [
      "HCN",
      acidOk(
        "hydrocyanic acid",
        [
          acidStep1("cyanide", "CN<sup>−</sup>"),
          'Anion ends in -ide → "hydro-…-ic acid": hydrocyanic acid.',
          'As a pure compound (not in water) it is named "hydrogen cyanide".',
        ],
        "hydrogen cyanide",
      ),
    ],
    ["HI", ideAcid("hydroiodic acid", "iodide", "I<sup>−</sup>")],
    ["H2SO4", acidOk("sulfuric acid", [acidStep1("sulfate", SO4), 'Anion ends in -ate → "-ic acid": sulfuric acid.'])],
    [
      "HNO2",
      acidOk("nitrous acid", [
        acidStep1("nitrite", "NO<sub>2</sub><sup>−</sup>"),
        'Anion ends in -ite → "-ous acid": nitrous acid.',
      ]),
    ],
    [
      "H3PO3",
      acidOk("phosphorous acid", [
        acidStep1("hydrogen phosphite", "HPO<sub>3</sub><sup>2−</sup>"),
        'Anion ends in -ite → "-ous acid": phosphorous acid.',
      ]),
    ],
    [
      "HN3",
      acidOk(
        "hydrazoic acid",
        [
          acidStep1("azide", "N<sub>3</sub><sup>−</sup>"),
          "Special name: the acid of the azide ion is hydrazoic acid.",
          'As a pure compound (not in water) it is named "hydrogen azide".',
        ],
        "hydrogen azide",
      ),
    ],
    ["CH3COOH", acetic],
    ["HC2H3O2", acetic],
    ["CH3CO2H", acetic],
    ["HCOOH", formic],
    ["HCO2H", formic],
    [
      "C6H5COOH",
      acidOk("benzoic acid", [
        coohStep1("benzoate", "C<sub>6</sub>H<sub>5</sub>COO<sup>−</sup>"),
        'Anion ends in -ate → "-ic acid": benzoic acid.',
      ]),
    ],
    // Formulas that begin with Hg, Hf, ... are never tried as acids.
    [
      "HgCl2",
      ok("mercury(II) chloride", "ionic", [
        metal("mercury"),
        anion(CL, "chloride", 2, 2),
        roman(2, 1, "Hg<sup>2+</sup>", "mercury(II)"),
      ]),
    ],
    [
      "HfO2",
      ok("hafnium(IV) oxide", "ionic", [
        metal("hafnium"),
        anion(O, "oxide", 2, 4),
        stock(4, 1, "Hf<sup>4+</sup>", "hafnium(IV)"),
      ]),
    ],
    ["HgCl", HG1],
    ["HSO4", NR],
    ["HNO", NR],
  ]);
});

test("two-element covalent names: prefixes, dropped vowel before oxide, alt2, ion note, metalloids, messages", () => {
  const hx = (root) =>
    ok(`hydrogen ${root}`, "covalent", [
      `Hydrogen compounds of group 16 and 17 elements are named without prefixes: hydrogen ${root}. Dissolved in water it acts as an acid.`,
    ]);
  const hCounts = (root, f, group, ion = "") =>
    err(
      `Hydrogen ${root} is ${f}: a group ${group} element takes ${group === 17 ? "one hydrogen atom" : "two hydrogen atoms"}. Check the counts.${ion}`,
    );
  check([
    ["H2Se", hx("selenide")],
    // Only the counts that fit: one H to a group 17 element, two to a group 16 element.
    ["HS", hCounts("sulfide", "H<sub>2</sub>S", 16, " HS<sup>−</sup>, with a charge, is the hydrogen sulfide ion.")],
    ["H3S", hCounts("sulfide", "H<sub>2</sub>S", 16)],
    ["H2Cl", hCounts("chloride", "HCl", 17)],
    ["HCl2", hCounts("chloride", "HCl", 17)],
    ["HBr₂", hCounts("bromide", "HBr", 17)],
    [
      "H1Cl",
      ok("hydrogen chloride", "covalent", [...hx("chloride").steps, "Note: the formula is usually written HCl."]),
    ],
    ["H2Te", hx("telluride")],
    [
      "N2O5",
      covOk("dinitrogen pentoxide", covSteps("nitrogen", "oxygen", "di", dropped("penta")), "dinitrogen pentaoxide"),
    ],
    [
      "CO",
      covOk(
        "carbon monoxide",
        covSteps("carbon", "oxygen", "", "Second element: mono- + oxide (mono + oxide → monoxide)."),
      ),
    ],
    ["CO2", covOk("carbon dioxide", covSteps("carbon", "oxygen", "", "Second element: di- + oxide."))],
    [
      "N2O4",
      covOk("dinitrogen tetroxide", covSteps("nitrogen", "oxygen", "di", dropped("tetra")), "dinitrogen tetraoxide"),
    ],
    [
      "P4O10",
      covOk(
        "tetraphosphorus decoxide",
        covSteps("phosphorus", "oxygen", "tetra", dropped("deca")),
        "tetraphosphorus decaoxide",
      ),
    ],
    [
      "Cl2O7",
      covOk("dichlorine heptoxide", covSteps("chlorine", "oxygen", "di", dropped("hepta")), "dichlorine heptaoxide"),
    ],
    ["CCl4", covOk("carbon tetrachloride", covSteps("carbon", "chlorine", "", "Second element: tetra- + chloride."))],
    ["SF6", covOk("sulfur hexafluoride", covSteps("sulfur", "fluorine", "", "Second element: hexa- + fluoride."))],
    ["OF2", covOk("oxygen difluoride", covSteps("oxygen", "fluorine", "", "Second element: di- + fluoride."))],
    ["XeF4", covOk("xenon tetrafluoride", covSteps("xenon", "fluorine", "", "Second element: tetra- + fluoride."))],
    [
      "SiO2",
      covOk("silicon dioxide", [
        "Both silicon and oxygen are nonmetals (or metalloids) → covalent compound, here a network solid (a giant structure, not molecules): use Greek prefixes.",
        ...covSteps("silicon", "oxygen", "", "Second element: di- + oxide.", true).slice(1),
      ]),
    ],
    [
      "Sb2S3",
      covOk("diantimony trisulfide", covSteps("antimony", "sulfur", "di", "Second element: tri- + sulfide.", true)),
    ],
    [
      "NO2",
      covOk("nitrogen dioxide", [
        ionNote("NO<sub>2</sub>"),
        ...covSteps("nitrogen", "oxygen", "", "Second element: di- + oxide."),
      ]),
    ],
    [
      "SO4",
      covOk(
        "sulfur tetroxide",
        [ionNote("SO<sub>4</sub>"), ...covSteps("sulfur", "oxygen", "", dropped("tetra"))],
        "sulfur tetraoxide",
      ),
    ],
    [
      "NH4",
      covOk("nitrogen tetrahydride", [
        ionNote("NH<sub>4</sub>"),
        ...covSteps("nitrogen", "hydrogen", "", "Second element: tetra- + hydride."),
      ]),
    ],
    [
      "H3O",
      covOk("trihydrogen monoxide", [
        ionNote("H<sub>3</sub>O"),
        ...covSteps("hydrogen", "oxygen", "tri", "Second element: mono- + oxide (mono + oxide → monoxide)."),
      ]),
    ],
    ["HAt", err("Second element cannot be named with -ide here.")],
    ["CXe", err("Second element cannot be named with -ide here.")],
    ["P12O", err("Subscripts above 10 are outside the prefix range.")],
    ["C11O", err("Subscripts above 10 are outside the prefix range.")],
    // A zero count names nothing.
    ["H0Cl", hCounts("chloride", "HCl", 17)],
    ["CO0", NR],
    ["C0O2", NR],
    ["(NH4)0Cl0", NR],
    ["(Hg2)0Cl0", NR],
    ["OO", NR],
    ["HeO", NR],
  ]);
});

test("fixed-charge metals and the not-recognised message", () => {
  check([
    ["NaCl2", fixedMsg("Sodium", NA)],
    ["MgCl", fixedMsg("Magnesium", "Mg<sup>2+</sup>")],
    ["Na2(SO4)2", fixedMsg("Sodium", NA)],
    // The rest is no anion of the tables: the counts are not what is wrong.
    ["CaOH2", notAnion("Calcium", CA)],
    ["Nacl", caps("Nacl", "NaCl", "sodium chloride")],
    ["Al2Xyz", notAnion("Aluminum", "Al<sup>3+</sup>")],
    ["Na2B4O7", notAnion("Sodium", NA)],
    // A second cation with which the charges balance: a double salt or a complex ion.
    ["KAl(SO4)2", twoCations("potassium", K)],
    ["KAl(SO4)2·12H2O", twoCations("potassium", K)],
    ["CaMg(CO3)2", twoCations("calcium", CA)],
    ["Na3AlF6", twoCations("sodium", NA)],
    ["LiAlH4", twoCations("lithium", "Li<sup>+</sup>")],
    ["NaNH4HPO4", twoCations("sodium", NA)],
    ["NACl", caps("NACl", "NaCl", "sodium chloride")],
    ["nacl", caps("nacl", "NaCl", "sodium chloride")],
    ...["FeCl4", "CrO4", "Hg2Cl", "(NH4)2", "(NH4)2Cl", "EuO2", "(Hg2)Cl2", "NH4SO4", "<b>x</b>", "Xx"].map((f) => [
      f,
      NR,
    ]),
  ]);
});

test("ionic readings: candidates in order, balancing, generated cations, mercury(I), the note", () => {
  const hyd = "OH<sup>−</sup>";
  const ferroII = "Fe(CN)<sub>6</sub><sup>4−</sup>";
  const aluminate = "Al(OH)<sub>4</sub><sup>−</sup>";
  check([
    ["NaCl", NACL],
    [
      "FeCl3",
      ok("iron(III) chloride", "ionic", [metal("iron"), anion(CL, "chloride", 3, 3), roman(3, 1, FE3, "iron(III)")]),
    ],
    ["Fe2O3", ok("iron(III) oxide", "ionic", [metal("iron"), anion(O, "oxide", 3, 6), roman(6, 2, FE3, "iron(III)")])],
    [
      "Cu2O",
      ok("copper(I) oxide", "ionic", [metal("copper"), anion(O, "oxide"), roman(2, 2, "Cu<sup>+</sup>", "copper(I)")]),
    ],
    [
      "CoCl2",
      ok("cobalt(II) chloride", "ionic", [
        metal("cobalt"),
        anion(CL, "chloride", 2, 2),
        roman(2, 1, "Co<sup>2+</sup>", "cobalt(II)"),
      ]),
    ],
    ["CuSO4", ok("copper(II) sulfate", "ionic", CUSO4_STEPS)],
    ["Na2O2", ok("sodium peroxide", "ionic", [metal("sodium"), anion(PEROX, "peroxide"), single(NA, "sodium")])],
    [
      "BaO2",
      ok("barium peroxide", "ionic", [metal("barium"), anion(PEROX, "peroxide"), single("Ba<sup>2+</sup>", "barium")]),
    ],
    ["CaO2", ok("calcium peroxide", "ionic", [metal("calcium"), anion(PEROX, "peroxide"), single(CA, "calcium")])],
    [
      "KO2",
      ok("potassium superoxide", "ionic", [
        metal("potassium"),
        anion("O<sub>2</sub><sup>−</sup>", "superoxide"),
        single(K, "potassium"),
      ]),
    ],
    [
      "Ca2O2",
      ok("calcium oxide", "ionic", [metal("calcium"), anion(O, "oxide", 2, 4), single(CA, "calcium"), note("CaO")]),
    ],
    [
      "Fe2O2",
      ok("iron(II) oxide", "ionic", [
        metal("iron"),
        anion(O, "oxide", 2, 4),
        roman(4, 2, FE2, "iron(II)"),
        note("FeO"),
      ]),
    ],
    [
      "Fe2(SO4)2",
      ok("iron(II) sulfate", "ionic", [
        metal("iron"),
        anion(SO4, "sulfate", 2, 4),
        roman(4, 2, FE2, "iron(II)"),
        note("FeSO<sub>4</sub>"),
      ]),
    ],
    // O2 is a peroxide only with the metals that form peroxides; elsewhere it is two oxide ions.
    ["FeO2", noPeroxide("Iron")],
    ["CuO2", noPeroxide("Copper")],
    [
      "CrO2",
      ok("chromium(IV) oxide", "ionic", [
        metal("chromium"),
        anion(O, "oxide", 2, 4),
        roman(4, 1, "Cr<sup>4+</sup>", "chromium(IV)"),
      ]),
    ],
    [
      "NiO2",
      ok("nickel(IV) oxide", "ionic", [
        metal("nickel"),
        anion(O, "oxide", 2, 4),
        roman(4, 1, "Ni<sup>4+</sup>", "nickel(IV)"),
        rare("Nickel", "IV"),
      ]),
    ],
    [
      "ZnO2",
      ok("zinc peroxide", "ionic", [metal("zinc"), anion(PEROX, "peroxide"), single("Zn<sup>2+</sup>", "zinc")]),
    ],
    // Carbides: C(4-) with most metals, the acetylide C2(2-) with the metals of C2M.
    ["Ca2C", err("Calcium carbide is CaC<sub>2</sub>: its carbide ion is the acetylide ion C₂²⁻, not C⁴⁻.")],
    [
      "Li4C",
      err("Lithium carbide is Li<sub>2</sub>C<sub>2</sub>: its carbide ion is the acetylide ion C₂²⁻, not C⁴⁻."),
    ],
    // Y, La and most lanthanides have the one charge +3, as Sc.
    [
      "YCl3",
      ok("yttrium chloride", "ionic", [
        metal("yttrium"),
        anion(CL, "chloride", 3, 3),
        single("Y<sup>3+</sup>", "yttrium"),
      ]),
    ],
    // A second reading is mentioned only when it is a known compound: neither
    // copper(II) manganate nor copper(I) permanganate is.
    [
      "CuMnO4",
      ok("copper(I) permanganate", "ionic", [
        metal("copper"),
        anion("MnO<sub>4</sub><sup>−</sup>", "permanganate"),
        roman(1, 1, "Cu<sup>+</sup>", "copper(I)"),
        `Note: CuMnO<sub>4</sub> is not a known compound (${NOT_KNOWN.get("CuMnO4").reason}).`,
      ]),
    ],
    [
      "PbO2",
      ok("lead(IV) oxide", "ionic", [
        metal("lead"),
        anion(O, "oxide", 2, 4),
        roman(4, 1, "Pb<sup>4+</sup>", "lead(IV)"),
      ]),
    ],
    [
      "MnO2",
      ok("manganese(IV) oxide", "ionic", [
        metal("manganese"),
        anion(O, "oxide", 2, 4),
        roman(4, 1, "Mn<sup>4+</sup>", "manganese(IV)"),
      ]),
    ],
    ["HgCl", HG1],
    ["Hg3Cl3", HG1],
    [
      "Hg2Cl2",
      ok("mercury(I) chloride", "ionic", [metal("mercury"), anion(CL, "chloride", 2, 2), hg1(2, "1 Hg₂ unit")]),
    ],
    [
      "Hg2(NO3)2",
      ok("mercury(I) nitrate", "ionic", [
        metal("mercury"),
        anion("NO<sub>3</sub><sup>−</sup>", "nitrate", 2, 2),
        hg1(2, "1 Hg₂ unit"),
      ]),
    ],
    [
      "Hg4Cl4",
      ok("mercury(I) chloride", "ionic", [metal("mercury"), anion(CL, "chloride", 4, 4), hg1(4, "2 Hg₂ units")]),
    ],
    [
      "(Hg2)3(PO4)2",
      ok("mercury(I) phosphate", "ionic", [
        metal("mercury"),
        anion("PO<sub>4</sub><sup>3−</sup>", "phosphate", 2, 6),
        hg1(6, "3 Hg₂ units"),
      ]),
    ],
    ["(Hg2)1SO4", ok("mercury(I) sulfate", "ionic", [metal("mercury"), anion(SO4, "sulfate"), hg1(2, "1 Hg₂ unit")])],
    [
      "(NH4)3PO4",
      ok("ammonium phosphate", "ionic", [
        NH4STEP,
        anion("PO<sub>4</sub><sup>3−</sup>", "phosphate"),
        single(NH4, "ammonium"),
      ]),
    ],
    ["NH4Cl", ok("ammonium chloride", "ionic", [NH4STEP, anion(CL, "chloride"), single(NH4, "ammonium")])],
    [
      "(NH4)1Cl",
      ok("ammonium chloride", "ionic", [
        NH4STEP,
        anion(CL, "chloride"),
        single(NH4, "ammonium"),
        note("NH<sub>4</sub>Cl"),
      ]),
    ],
    [
      "Al2(SO4)3",
      ok("aluminum sulfate", "ionic", [
        metal("aluminum"),
        anion(SO4, "sulfate", 3, 6),
        single("Al<sup>3+</sup>", "aluminum"),
      ]),
    ],
    [
      "Fe(OH)3",
      ok("iron(III) hydroxide", "ionic", [metal("iron"), anion(hyd, "hydroxide", 3, 3), roman(3, 1, FE3, "iron(III)")]),
    ],
    [
      "Ca(OH)2",
      ok("calcium hydroxide", "ionic", [metal("calcium"), anion(hyd, "hydroxide", 2, 2), single(CA, "calcium")]),
    ],
    [
      "Ca[OH]2",
      ok("calcium hydroxide", "ionic", [
        metal("calcium"),
        anion(hyd, "hydroxide", 2, 2),
        single(CA, "calcium"),
        note("Ca(OH)<sub>2</sub>"),
      ]),
    ],
    [
      "Ca(OH]2",
      ok("calcium hydroxide", "ionic", [
        metal("calcium"),
        anion(hyd, "hydroxide", 2, 2),
        single(CA, "calcium"),
        note("Ca(OH)<sub>2</sub>"),
      ]),
    ],
    [
      "Na(OH)",
      ok("sodium hydroxide", "ionic", [metal("sodium"), anion(hyd, "hydroxide"), single(NA, "sodium"), note("NaOH")]),
    ],
    [
      "Fe1Cl3",
      ok("iron(III) chloride", "ionic", [
        metal("iron"),
        anion(CL, "chloride", 3, 3),
        roman(3, 1, FE3, "iron(III)"),
        note("FeCl<sub>3</sub>"),
      ]),
    ],
    [
      "CaC2",
      ok("calcium carbide (acetylide)", "ionic", [
        metal("calcium"),
        anion("C<sub>2</sub><sup>2−</sup>", "carbide (acetylide)"),
        single(CA, "calcium"),
      ]),
    ],
    [
      "Al4C3",
      ok("aluminum carbide", "ionic", [
        metal("aluminum"),
        anion("C<sup>4−</sup>", "carbide", 3, 12),
        single("Al<sup>3+</sup>", "aluminum"),
      ]),
    ],
    [
      "FeS2",
      ok("iron(II) disulfide", "ionic", [
        metal("iron"),
        anion("S<sub>2</sub><sup>2−</sup>", "disulfide"),
        roman(2, 1, FE2, "iron(II)"),
      ]),
    ],
    [
      "MnS2",
      ok("manganese(II) disulfide", "ionic", [
        metal("manganese"),
        anion("S<sub>2</sub><sup>2−</sup>", "disulfide"),
        roman(2, 1, "Mn<sup>2+</sup>", "manganese(II)"),
        "MnS<sub>2</sub> is the mineral hauerite; no manganese(IV) sulfide is known.",
      ]),
    ],
    [
      "NaN3",
      ok("sodium azide", "ionic", [metal("sodium"), anion("N<sub>3</sub><sup>−</sup>", "azide"), single(NA, "sodium")]),
    ],
    [
      "CuN3",
      ok("copper(I) azide", "ionic", [
        metal("copper"),
        anion("N<sub>3</sub><sup>−</sup>", "azide"),
        roman(1, 1, "Cu<sup>+</sup>", "copper(I)"),
      ]),
    ],
    [
      "K4[Fe(CN)6]",
      ok("potassium hexacyanidoferrate(II)", "ionic", [
        metal("potassium"),
        anion(ferroII, "hexacyanidoferrate(II)"),
        single(K, "potassium"),
      ]),
    ],
    [
      "K3[Fe(CN)6]",
      ok("potassium hexacyanidoferrate(III)", "ionic", [
        metal("potassium"),
        anion("Fe(CN)<sub>6</sub><sup>3−</sup>", "hexacyanidoferrate(III)"),
        single(K, "potassium"),
      ]),
    ],
    [
      "K4Fe(CN)6",
      ok("potassium hexacyanidoferrate(II)", "ionic", [
        metal("potassium"),
        anion(ferroII, "hexacyanidoferrate(II)"),
        single(K, "potassium"),
        note("K<sub>4</sub>[Fe(CN)<sub>6</sub>]"),
      ]),
    ],
    [
      "NaAl(OH)4",
      ok("sodium tetrahydroxidoaluminate", "ionic", [
        metal("sodium"),
        anion(aluminate, "tetrahydroxidoaluminate"),
        single(NA, "sodium"),
        note("Na[Al(OH)<sub>4</sub>]"),
      ]),
    ],
    [
      "Na[Al(OH)4]",
      ok("sodium tetrahydroxidoaluminate", "ionic", [
        metal("sodium"),
        anion(aluminate, "tetrahydroxidoaluminate"),
        single(NA, "sodium"),
      ]),
    ],
    [
      "KMnO4",
      ok("potassium permanganate", "ionic", [
        metal("potassium"),
        anion("MnO<sub>4</sub><sup>−</sup>", "permanganate"),
        single(K, "potassium"),
      ]),
    ],
    [
      "K2MnO4",
      ok("potassium manganate", "ionic", [
        metal("potassium"),
        anion("MnO<sub>4</sub><sup>2−</sup>", "manganate"),
        single(K, "potassium"),
      ]),
    ],
    [
      "Mn2O7",
      ok("manganese(VII) oxide", "ionic", [
        metal("manganese"),
        anion(O, "oxide", 7, 14),
        roman(14, 2, "Mn<sup>7+</sup>", "manganese(VII)"),
      ]),
    ],
    [
      "CrO3",
      ok("chromium(VI) oxide", "ionic", [
        metal("chromium"),
        anion(O, "oxide", 3, 6),
        roman(6, 1, "Cr<sup>6+</sup>", "chromium(VI)"),
      ]),
    ],
    [
      "NiCl3",
      ok("nickel(III) chloride", "ionic", [
        metal("nickel"),
        anion(CL, "chloride", 3, 3),
        roman(3, 1, "Ni<sup>3+</sup>", "nickel(III)"),
        rare("Nickel", "III"),
      ]),
    ],
    [
      "OsO4",
      ok("osmium(VIII) oxide", "ionic", [
        metal("osmium"),
        anion(O, "oxide", 4, 8),
        roman(8, 1, "Os<sup>8+</sup>", "osmium(VIII)"),
      ]),
    ],
    [
      "Tl2O",
      ok("thallium(I) oxide", "ionic", [
        metal("thallium"),
        anion(O, "oxide"),
        roman(2, 2, "Tl<sup>+</sup>", "thallium(I)"),
      ]),
    ],
    [
      "EuO",
      ok("europium(II) oxide", "ionic", [
        metal("europium"),
        anion(O, "oxide"),
        roman(2, 1, "Eu<sup>2+</sup>", "europium(II)"),
      ]),
    ],
    // A generated cation with a less common charge and an unusual ratio: both extra steps, in order.
    [
      "Ni2Cl6",
      ok("nickel(III) chloride", "ionic", [
        metal("nickel"),
        anion(CL, "chloride", 6, 6),
        roman(6, 2, "Ni<sup>3+</sup>", "nickel(III)"),
        rare("Nickel", "III"),
        note("NiCl<sub>3</sub>"),
      ]),
    ],
    // Metals that the tool lets take one charge only still carry the numeral, for another reason.
    [
      "ZrCl4",
      ok("zirconium(IV) chloride", "ionic", [
        metal("zirconium"),
        anion(CL, "chloride", 4, 4),
        stock(4, 1, "Zr<sup>4+</sup>", "zirconium(IV)"),
      ]),
    ],
    [
      "In2O3",
      ok("indium(III) oxide", "ionic", [
        metal("indium"),
        anion(O, "oxide", 3, 6),
        stock(6, 2, "In<sup>3+</sup>", "indium(III)"),
      ]),
    ],
    [
      "Gd2O3",
      ok("gadolinium oxide", "ionic", [
        metal("gadolinium"),
        anion(O, "oxide", 3, 6),
        single("Gd<sup>3+</sup>", "gadolinium"),
      ]),
    ],
    // Well-known compounds are not doubted; the charges a step warns about are the unusual ones.
    [
      "MoS2",
      ok("molybdenum(IV) sulfide", "ionic", [
        metal("molybdenum"),
        anion("S<sup>2−</sup>", "sulfide", 2, 4),
        roman(4, 1, "Mo<sup>4+</sup>", "molybdenum(IV)"),
      ]),
    ],
  ]);
});

test("parseIonic gives nothing where no cation form, no rest or no balancing candidate exists", () => {
  const inputs = [
    "Hg2Cl",
    "(Hg2)Cl2",
    "(NH4)2Cl",
    "NH4SO4",
    "CaOH2",
    "EuO2",
    "NaCl2",
    "FeCl4",
    "Sb2S3",
    "NH4",
    "(NH4)Cl",
    "Na",
    "CO",
    "Fe0Cl0",
    "Na0Cl",
    "",
    "fe",
  ];
  const got = inputs.map((x) => parseIonic(x));
  assert.deepEqual(
    got,
    inputs.map(() => null),
  );
});

test("norm: the four replacements and nothing else", () => {
  const rows = [
    [" Fe₂ (SO₄)₃ ·5H₂O\u00a0", "Fe2(SO4)3.5H2O"],
    ["a\tb\nc\u2003d\u3000e\u2028f\u0085g", "abcdefg"],
    ["₀₁₂₃₄₅₆₇₈₉", "0123456789"],
    ["·•∙*", "...."],
    ["⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻+−-", "⁰¹²³⁴⁵⁶⁷⁸⁹"],
    ["x⋅y–z^", "x⋅y–z^"],
    ["nAcL[]()<>&", "nAcL[]()<>&"],
  ];
  const got = rows.map((r) => norm(r[0]));
  assert.deepEqual(
    got,
    rows.map((r) => r[1]),
  );
});

test("counts of any length are read exactly", () => {
  const big = "1" + "0".repeat(22);
  check([
    [
      `Fe${big}Cl3${big.slice(1)}`,
      ok("iron(III) chloride", "ionic", [
        metal("iron"),
        anion(CL, "chloride", "3" + big.slice(1), "3" + big.slice(1)),
        roman("3" + big.slice(1), big, FE3, "iron(III)"),
        note("FeCl<sub>3</sub>"),
      ]),
    ],
    // One more atom of iron: the charges no longer balance.
    [`Fe${big.slice(0, -1)}1Cl3${big.slice(1)}`, NR],
    [`CuSO4.${big}H2O`, ok(`copper(II) sulfate ${big}-hydrate`, "hydrate", [...CUSO4_STEPS, waterDigits(big)])],
  ]);
});

test("long and hostile inputs return promptly with one message", () => {
  const n = 200000;
  check([
    ["Na(" + ")1".repeat(n) + "x", notAnion("Sodium", NA)],
    ["Fe[" + "(".repeat(n) + "]" + "9".repeat(n), NR],
    ["C" + "1".repeat(n) + "O", err("Subscripts above 10 are outside the prefix range.")],
    ["Cu" + "SO4".repeat(n), NR],
    [
      "CuSO4." + "5".repeat(n) + "H2O",
      ok(`copper(II) sulfate ${"5".repeat(n)}-hydrate`, "hydrate", [...CUSO4_STEPS, waterDigits("5".repeat(n))]),
    ],
    [".".repeat(n), ONEDOT],
    [" ".repeat(n), null],
  ]);
});

// Pairs whose usual formula reads back as another pair, because an earlier
// reading in candidate order (monatomic, bracketed, whole; each in ANS order)
// already balances with a cation of CATS or an allowed generated charge.
const READ_AS = {
  Cu2S2: ["copper(I) disulfide", "copper(II) sulfide"],
  CuMnO4: ["copper(II) manganate", "copper(I) permanganate"],
  "Mn[Fe(CN)6]": ["manganese(III) hexacyanidoferrate(III)", "manganese(IV) hexacyanidoferrate(II)"],
  CrS2: ["chromium(II) disulfide", "chromium(IV) sulfide"],
  "Cr[Fe(CN)6]": ["chromium(III) hexacyanidoferrate(III)", "chromium(IV) hexacyanidoferrate(II)"],
  SnS2: ["tin(II) disulfide", "tin(IV) sulfide"],
  "Sn(MnO4)2": ["tin(IV) manganate", "tin(II) permanganate"],
  PbS2: ["lead(II) disulfide", "lead(IV) sulfide"],
  "Pb(MnO4)2": ["lead(IV) manganate", "lead(II) permanganate"],
  Hg2S2: ["mercury(I) disulfide", "mercury(II) sulfide"],
};

test("every cation of CATS with every anion of ANS: its usual formula is named back to the pair", () => {
  const rows = [];
  let apart = 0;
  for (const c of CATS) {
    for (const a of ANS) {
      const f = ionicFormula(c, a).f;
      const r = formulaToName(f);
      const pair = c.n.slice(0, -4) + " " + a.n.slice(0, -4);
      // Peroxides and superoxides of the metals that form none, C(4-) with any
      // metal but Be and Al: never named as the pair.
      if (pairing(EL.has(c.f) ? c.f : undefined, a, c) !== null) {
        assert.ok(r.err || r.name !== pair, `${f} is not named ${pair}`);
        apart++;
      } else rows.push({ f, pair, r });
    }
  }
  assert.equal(rows.length + apart, 50 * 64);
  // Of the 50 cations, 12 form a peroxide (mercury as Hg2+ only), 4 a superoxide, 2 a C(4-) carbide.
  assert.equal(apart, 38 + 46 + 48);
  const differ = {};
  for (const { f, pair, r } of rows) {
    assert.ok(r && !r.err, `${f} (${pair}) gives ${JSON.stringify(r)}`);
    assert.equal(r.type, "ionic", f);
    assert.ok(!("alt" in r) && !("alt2" in r), `${f} carries no alt or alt2`);
    if (r.name !== pair) differ[f] = [pair, r.name];
    else assert.ok(!r.steps.some((s) => s.startsWith("Note: the formula is usually")), `${f} needs no note`);
  }
  assert.deepEqual(differ, READ_AS);
});

// What a well-formed naming result looks like, whatever was typed.
function shapeProblem(r, again) {
  if (JSON.stringify(r) !== JSON.stringify(again)) return "not the same on a second call";
  if (r === null) return null;
  const keys = Object.keys(r).sort().join(",");
  const onlyTags = (html) => !html.replace(/<\/?su[bp]>|<a href="#ion-table">Brimvale table<\/a>/g, "").includes("<");
  if (keys === "err") {
    if (typeof r.err !== "string" || r.err === "") return "empty message";
    if (!onlyTags(r.err)) return "message carries other markup";
    return null;
  }
  const want =
    { acid: "alt,name,steps,type", covalent: ["name,steps,type", "alt2,name,steps,type"] }[r.type] || "name,steps,type";
  if (![].concat(want).includes(keys)) return "keys " + keys;
  if (typeof r.name !== "string" || r.name === "" || /[<>&]/.test(r.name)) return "bad name";
  if (!["ionic", "covalent", "acid", "hydrate", "common"].includes(r.type)) return "bad type";
  if (!Array.isArray(r.steps) || r.steps.length === 0 || r.steps.some((s) => typeof s !== "string" || !onlyTags(s)))
    return "bad steps";
  if (["alt", "alt2"].some((k) => k in r && typeof r[k] !== "string")) return "bad alt";
  return null;
}

test("random text never throws and always gives nothing, one message or a well-formed record", () => {
  const tokens = fc.constantFrom(
    ..."H He Hg Hf Na N O S Cl C Co Fe Cu Mn K Ca Al Xe Sb Eu Os ( ) [ ] 0 1 2 3 4 10 . · * • + - − ^ ⁺ ² ₂ ₃ ⋅ < > & \u00a0".split(
      " ",
    ),
    " ",
    "NH4",
    "(NH4)",
    "(Hg2)",
    "SO4",
    "COOH",
    "H2O",
    "Fe(CN)6",
    "Al(OH)4",
  );
  const text = fc.oneof(
    fc.array(tokens, { maxLength: 12 }).map((a) => a.join("")),
    fc.string({ unit: "binary", maxLength: 24 }),
  );
  fc.assert(
    fc.property(fc.array(text, { minLength: 50, maxLength: 50 }), (batch) => {
      const bad = [];
      for (const x of batch) {
        let why;
        try {
          why = shapeProblem(formulaToName(x), formulaToName(x));
        } catch (e) {
          why = "threw " + e;
        }
        if (why) bad.push([x, why]);
      }
      assert.deepEqual(bad, []);
    }),
    { numRuns: 60, seed: 20261216 },
  );
});
