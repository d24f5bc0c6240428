// The naming vocabulary: number prefixes, -ide names, covalent nonmetals,
// compounds with fixed names, acid stems, Roman numerals and the charges a
// variable-charge metal may take. Maps are read by key; IDE, NETW, COMMON and
// MIXED are also searched by value, and their values are distinct.

// Greek number prefixes, position = number (0 is empty; nothing above 10).
export const PRE = ["", "mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"];
// A prefix as written before "oxide" in US usage: without its final a or o
// ("mon", "tetr", "pent"); "di" and "tri" stay as they are.
export function shortPrefix(p) {
  return /[ao]$/.test(p) ? p.slice(0, -1) : p;
}
// Hydrate prefixes, position = water count: the same words to 10, then on to
// 20 (the octadecahydrate of Al2(SO4)3), kept as a list of its own.
export const HYD = [
  ...PRE,
  "undeca",
  "dodeca",
  "trideca",
  "tetradeca",
  "pentadeca",
  "hexadeca",
  "heptadeca",
  "octadeca",
  "nonadeca",
  "icosa",
];

// Element symbol → name of its monatomic anion.
export const IDE = new Map([
  ["H", "hydride"],
  ["B", "boride"],
  ["C", "carbide"],
  ["N", "nitride"],
  ["O", "oxide"],
  ["F", "fluoride"],
  ["Si", "silicide"],
  ["P", "phosphide"],
  ["S", "sulfide"],
  ["Cl", "chloride"],
  ["As", "arsenide"],
  ["Se", "selenide"],
  ["Br", "bromide"],
  ["Te", "telluride"],
  ["I", "iodide"],
]);

// Elements that may form a two-element covalent name: nonmetals and
// metalloids without the noble gases He, Ne, Ar and Rn.
export const NONMET = new Set([
  "Xe",
  "Kr",
  "Sb",
  "Ge",
  "At",
  "H",
  "B",
  "C",
  "N",
  "O",
  "F",
  "Si",
  "P",
  "S",
  "Cl",
  "As",
  "Se",
  "Br",
  "Te",
  "I",
]);

// Network solids with fixed names.
export const NETW = new Map([
  ["SiC", "silicon carbide"],
  ["BN", "boron nitride"],
]);

// Covalent network solids (giant structures, not molecules): the two with
// fixed names and the ones named with Greek prefixes.
export const NETWORK_SOLIDS = new Set([...NETW.keys(), "SiO2", "Si3N4", "GeO2", "B2O3"]);

// Hydrogen compounds of the group 16 and 17 elements, named without prefixes
// (H2S hydrogen sulfide, HCl hydrogen chloride): the element's symbol → the
// number of hydrogen atoms to one atom of it.
export const HYDROGEN_NO_PREFIX = new Map([
  ["S", 2],
  ["Se", 2],
  ["Te", 2],
  ["F", 1],
  ["Cl", 1],
  ["Br", 1],
  ["I", 1],
]);

// The order in which textbooks write the elements of a two-nonmetal
// compound: the one further left in this list first (CO2, NH3, OF2, Cl2O).
// The 2005 IUPAC rules put oxygen before chlorine, bromine and iodine (OCl2).
export const NONMETAL_ORDER = [
  "Xe",
  "Kr",
  "B",
  "Si",
  "Ge",
  "C",
  "Sb",
  "As",
  "P",
  "N",
  "H",
  "Te",
  "Se",
  "S",
  "At",
  "I",
  "Br",
  "Cl",
  "O",
  "F",
];

// Molecules called by their common name.
export const COMMON = new Map([
  ["H2O", "water"],
  ["NH3", "ammonia"],
  ["CH4", "methane"],
  ["H2O2", "hydrogen peroxide"],
  ["N2H4", "hydrazine"],
  ["PH3", "phosphine"],
  ["O3", "ozone"],
]);

// Mixed-valence oxides with fixed names.
export const MIXED = new Map([
  ["Fe3O4", "iron(II,III) oxide"],
  ["Pb3O4", "lead(II,IV) oxide"],
  ["Co3O4", "cobalt(II,III) oxide"],
  ["Mn3O4", "manganese(II,III) oxide"],
]);

// Anion name (without " ion") → stem of its acid's name; the acid is the stem + " acid".
export const ACIDROOT = new Map([
  ["sulfate", "sulfuric"],
  ["sulfite", "sulfurous"],
  ["phosphate", "phosphoric"],
  ["carbonate", "carbonic"],
  ["nitrate", "nitric"],
  ["nitrite", "nitrous"],
  ["chlorate", "chloric"],
  ["perchlorate", "perchloric"],
  ["chlorite", "chlorous"],
  ["hypochlorite", "hypochlorous"],
  ["bromate", "bromic"],
  ["perbromate", "perbromic"],
  ["bromite", "bromous"],
  ["hypobromite", "hypobromous"],
  ["iodate", "iodic"],
  ["periodate", "periodic"],
  ["iodite", "iodous"],
  ["hypoiodite", "hypoiodous"],
  ["acetate", "acetic"],
  ["formate", "formic"],
  ["benzoate", "benzoic"],
  ["oxalate", "oxalic"],
  ["chromate", "chromic"],
  ["dichromate", "dichromic"],
  ["permanganate", "permanganic"],
  ["borate", "boric"],
  ["silicate", "silicic"],
  ["arsenate", "arsenic"],
  ["arsenite", "arsenous"],
  ["thiosulfate", "thiosulfuric"],
  ["hydrogen phosphite", "phosphorous"],
  ["azide", "hydrazoic"],
  ["chloride", "hydrochloric"],
  ["bromide", "hydrobromic"],
  ["iodide", "hydroiodic"],
  ["fluoride", "hydrofluoric"],
  ["sulfide", "hydrosulfuric"],
  ["cyanide", "hydrocyanic"],
  ["cyanate", "cyanic"],
]);

// Other names of acids that students meet, read as the name this tool writes.
export const ACID_NAME_ALT = new Map([
  ["hydriodic acid", "hydroiodic acid"],
  ["phosphonic acid", "phosphorous acid"],
  // The traditional name of H3AsO3, as "arsenious oxide" is of As2O3.
  ["arsenious acid", "arsenous acid"],
]);

// Acid formulas that do not follow "H, the size of the charge, the anion's formula".
export const ACIDF = new Map([
  ["hydrogen phosphite", "H3PO3"],
  ["acetate", "CH3COOH"],
  ["formate", "HCOOH"],
  ["benzoate", "C6H5COOH"],
]);

// Roman numerals, position = charge (0 is empty).
export const ROM = ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

// Charges a generated cation of each variable-charge metal may have. A metal
// in neither FIXED nor this map may take 2 or 3. Mercury(I) exists only as Hg2.
export const QOK = new Map([
  ["Fe", [2, 3]],
  ["Cu", [1, 2]],
  ["Mn", [2, 3, 4, 6, 7]],
  ["Cr", [2, 3, 4, 6]],
  ["Co", [2, 3, 4]],
  ["Ni", [2, 3, 4]],
  ["V", [2, 3, 4, 5]],
  ["Ti", [2, 3, 4]],
  ["Pt", [2, 4]],
  ["Pd", [2, 4]],
  ["Au", [1, 3]],
  ["Os", [4, 8]],
  ["Ru", [3, 4, 8]],
  ["Mo", [4, 6]],
  ["W", [4, 6]],
  ["Sn", [2, 4]],
  ["Pb", [2, 4]],
  ["Hg", [2]],
  ["Bi", [3, 5]],
  ["Sb", [3, 5]],
  ["Tl", [1, 3]],
  ["Ce", [3, 4]],
  ["U", [4, 6]],
  ["Ir", [3, 4]],
  ["Rh", [3]],
  ["Re", [4, 7]],
  ["Nb", [5]],
  ["Ta", [5]],
  ["Zr", [4]],
  ["Hf", [4]],
  ["In", [3]],
  ["Ge", [2, 4]],
  ["Eu", [2, 3]],
  ["Sm", [2, 3]],
  ["Yb", [2, 3]],
  ["Tc", [4, 7]],
  ["Po", [2, 4]],
]);

// Charges a metal may take that are met less often (a step warns about
// them: NiCl3, CoO2); every other charge of QOK is a commonly met one.
const LESS_COMMON = new Map([
  ["Mn", [6]],
  ["Co", [4]],
  ["Ni", [3, 4]],
  ["V", [2]],
  ["Ti", [2]],
  ["Pd", [4]],
  ["Bi", [5]],
]);

// The commonly met charges of each metal of QOK, so that no step doubts a
// well-known compound (ZrO2, MoS2, OsO4).
export const COMMONQ = new Map(
  [...QOK].map(([sym, qs]) => [sym, qs.filter((q) => !(LESS_COMMON.get(sym) || []).includes(q))]),
);

// Other ways of writing two carboxylic acids, read as the formula the acid rule knows.
export const ACIDALT = new Map([
  ["HC2H3O2", "CH3COOH"],
  ["CH3CO2H", "CH3COOH"],
  ["HCO2H", "HCOOH"],
]);

// Metals whose carbide is the acetylide C2(2-) rather than C(4-): the
// alkali metals and calcium, strontium and barium (CaC2 gives ethyne with water).
export const C2M = new Set(["Li", "Na", "K", "Rb", "Cs", "Ca", "Sr", "Ba"]);

// Metals that form peroxides (O2 2-): the alkali metals, magnesium to barium,
// zinc, cadmium and mercury(II). Beryllium forms none (BeO2 is not known).
// With any other metal, O2 in a formula is two oxide ions (CrO2 is
// chromium(IV) oxide).
export const PEROXIDE_METALS = new Set(["Li", "Na", "K", "Rb", "Cs", "Mg", "Ca", "Sr", "Ba", "Zn", "Cd", "Hg"]);

// Metals that form superoxides (O2 -): the larger alkali metals only. KO2 is
// made by burning potassium in air; lithium and the group 2 metals form none
// that can be isolated.
export const SUPEROXIDE_METALS = new Set(["Na", "K", "Rb", "Cs"]);

// Metals whose name needs a Roman numeral: a name of one of these without a
// numeral is told to add one.
export const NUMERAL_METALS = [
  "iron",
  "copper",
  "cobalt",
  "chromium",
  "manganese",
  "tin",
  "lead",
  "mercury",
  "gold",
  "nickel",
  "platinum",
  "titanium",
  "vanadium",
];

// Elements that form molecules of one element, with the numbers of atoms in
// them (H₂, N₂, O₂, O₃, the halogens, P₄, S₈).
export const MOLECULES = new Map([
  ["H", [2]],
  ["N", [2]],
  ["O", [2, 3]],
  ["F", [2]],
  ["Cl", [2]],
  ["Br", [2]],
  ["I", [2]],
  ["P", [4]],
  ["S", [8]],
]);

// Anions (by name) whose hydrogen compound is a liquid, not a gas, when pure:
// hydrogen cyanide boils at 26 °C, hydrogen azide at 37 °C.
export const PURE_LIQUID = new Set(["cyanide", "azide"]);
