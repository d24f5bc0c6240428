// Facts about compounds, each with its reason: which compounds outside the
// common charges are known, which carbides and disulfides are what their
// formulas suggest, which binary molecular compounds exist and the older
// names they go by, and which combinations of the must-know ions are not
// known as solids at all. The engine names, refuses, warns and suggests from
// these tables; the quiz and practice never ask what NOT_KNOWN lists.
//
// Formulas are written as this tool writes them (ionicFormula for a salt,
// ASCII digits), so a table is read with the usual formula as its key.

// A book named in a reason.
const GE = "Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.";
const HS = "Housecroft & Sharpe, Inorganic Chemistry, 5th ed.";
const CRC = "CRC Handbook of Chemistry and Physics, Physical Constants of Inorganic Compounds";

// Compounds of metals that this tool otherwise gives one common charge (or
// a short list of charges), known as real solids with another charge.
// Their metals keep their one common charge and their names without
// numerals everywhere else; these are named as entries, with their note.
//   formula → { name, sym, q (the metal's charge here), note }
export const KNOWN_OUTSIDE = new Map([
  [
    "PrO2",
    {
      name: "praseodymium(IV) oxide",
      sym: "Pr",
      q: 4,
      note: "praseodymium usually forms Pr³⁺; this dark oxide holds Pr⁴⁺",
    },
  ],
  ["TbO2", { name: "terbium(IV) oxide", sym: "Tb", q: 4, note: "terbium usually forms Tb³⁺; this oxide holds Tb⁴⁺" }],
  [
    "TbF4",
    {
      name: "terbium(IV) fluoride",
      sym: "Tb",
      q: 4,
      note: "terbium usually forms Tb³⁺; fluorine, the strongest oxidant, gives Tb⁴⁺",
    },
  ],
  [
    "PrF4",
    {
      name: "praseodymium(IV) fluoride",
      sym: "Pr",
      q: 4,
      note: "praseodymium usually forms Pr³⁺; fluorine gives Pr⁴⁺",
    },
  ],
  [
    "AgF2",
    {
      name: "silver(II) fluoride",
      sym: "Ag",
      q: 2,
      note: "silver usually forms Ag⁺; with fluorine it forms Ag²⁺, a very strong oxidant",
    },
  ],
]);

// Carbides that are not ionic: carbon atoms sit in the gaps of the metal's
// lattice (interstitial carbides: hard, metallic, often of no simple
// ratio), so their formulas give no ionic charges to work out.
//   formula → { name, note }
export const INTERSTITIAL_CARBIDES = new Map([
  ["TiC", { name: "titanium carbide", note: "hard, used in cutting tools" }],
  ["ZrC", { name: "zirconium carbide", note: "a refractory ceramic" }],
  ["HfC", { name: "hafnium carbide", note: "one of the highest-melting solids" }],
  ["VC", { name: "vanadium carbide", note: "hardens tool steels" }],
  ["NbC", { name: "niobium carbide", note: "a refractory ceramic" }],
  ["TaC", { name: "tantalum carbide", note: "a refractory ceramic" }],
  ["WC", { name: "tungsten carbide", note: "hard metal of drill bits and cutting tools" }],
  ["W2C", { name: "tungsten carbide (W₂C)", note: "the other tungsten carbide" }],
  ["Mo2C", { name: "molybdenum carbide", note: "a hard, refractory solid" }],
  ["Cr3C2", { name: "chromium carbide", note: "hard coatings" }],
  ["Fe3C", { name: "iron carbide (cementite)", note: "cementite, the hard phase of steel and cast iron" }],
]);

// Metals whose carbide holds the methanide ion C⁴⁻ (it gives methane with
// water): Al₄C₃ and Be₂C. No other metal of this tool forms an ionic C⁴⁻ carbide.
export const METHANIDE_METALS = new Set(["Be", "Al"]);

// Disulfides that are real minerals or solids: the disulfide ion S₂²⁻ with a
// 2+ metal (the pyrite structure). For these formulas the 4+ sulfide reading
// is no known compound.
//   formula → note
export const DISULFIDES = new Map([
  ["FeS2", "pyrite (fool's gold)"],
  ["MnS2", "the mineral hauerite; no manganese(IV) sulfide is known"],
  ["CoS2", "the mineral cattierite"],
  ["NiS2", "the mineral vaésite"],
  ["RuS2", "the mineral laurite"],
  ["OsS2", "the mineral erlichmanite"],
]);

// Network solids among the binary compounds of nonmetals and metalloids:
// giant covalent structures, not molecules.
export const NETWORK_FORMULAS = new Map([
  ["SiC", "carborundum"],
  ["BN", "a giant structure like graphite or diamond"],
  ["SiO2", "quartz and sand"],
  ["Si3N4", "a hard ceramic"],
  ["GeO2", "a giant structure like quartz"],
  ["B2O3", "a glassy giant structure"],
]);

// Binary molecular compounds known as real substances, by formula as
// textbooks write it, each with the name this tool writes (Greek prefixes).
// A typed formula that is in none of the tables is not called a compound.
export const MOLECULAR = new Map(
  [
    "CO",
    "CO2",
    "C3O2",
    "CS2",
    "CF4",
    "CCl4",
    "CBr4",
    "CI4",
    "NO",
    "NO2",
    "N2O",
    "N2O3",
    "N2O4",
    "N2O5",
    "NF3",
    "NCl3",
    "N2F4",
    "SO2",
    "SO3",
    "SF2",
    "SF4",
    "SF6",
    "S2F10",
    "SCl2",
    "S2Cl2",
    "S2Br2",
    "P4O6",
    "P4O10",
    "P2O5",
    "P2O3",
    "PF3",
    "PF5",
    "PCl3",
    "PCl5",
    "PBr3",
    "PBr5",
    "PI3",
    "P2I4",
    "P4S3",
    "P4S10",
    "BF3",
    "BCl3",
    "BBr3",
    "BI3",
    "B2H6",
    "SiF4",
    "SiCl4",
    "SiBr4",
    "SiI4",
    "SiH4",
    "OF2",
    "O2F2",
    "Cl2O",
    "ClO2",
    "Cl2O6",
    "Cl2O7",
    "Br2O",
    "I2O5",
    "ClF",
    "ClF3",
    "ClF5",
    "BrF",
    "BrF3",
    "BrF5",
    "IF5",
    "IF7",
    "ICl",
    "ICl3",
    "IBr",
    "BrCl",
    "XeF2",
    "XeF4",
    "XeF6",
    "XeO3",
    "XeO4",
    "KrF2",
    "SeO2",
    "SeO3",
    "SeF4",
    "SeF6",
    "SeCl4",
    "TeF6",
    "TeCl4",
    "TeO2",
    "AsF3",
    "AsF5",
    "AsCl3",
    "As2O3",
    "As4O6",
    "As2O5",
    "As2S3",
    "As4S4",
    "SbF3",
    "SbF5",
    "SbCl3",
    "SbCl5",
    "GeCl4",
    "GeF4",
    "GeH4",
  ].map((f) => [f, true]),
);

// Older names of molecular compounds that students meet, read as those
// compounds: the name → { f, name } with the formula and this tool's name.
// Several are named after the empirical formula (P₂O₅ for P₄O₁₀) or the
// monomer (NO₂ for N₂O₄), which is why their prefixes do not match.
export const TRADITIONAL_NAMES = new Map([
  [
    "phosphorus pentoxide",
    { f: "P4O10", name: "tetraphosphorus decoxide", note: "named after its empirical formula, P₂O₅" },
  ],
  [
    "phosphorus pentaoxide",
    { f: "P4O10", name: "tetraphosphorus decoxide", note: "named after its empirical formula, P₂O₅" },
  ],
  [
    "phosphorus trioxide",
    { f: "P4O6", name: "tetraphosphorus hexoxide", note: "named after its empirical formula, P₂O₃" },
  ],
  ["nitrogen tetroxide", { f: "N2O4", name: "dinitrogen tetroxide", note: "the dimer of nitrogen dioxide" }],
  ["nitrogen tetraoxide", { f: "N2O4", name: "dinitrogen tetroxide", note: "the dimer of nitrogen dioxide" }],
  ["nitrogen pentoxide", { f: "N2O5", name: "dinitrogen pentoxide", note: "an older name" }],
  ["nitrogen trioxide", { f: "N2O3", name: "dinitrogen trioxide", note: "an older name, after NO₁.₅ doubled" }],
  ["nitrogen peroxide", { f: "NO2", name: "nitrogen dioxide", note: "an old name" }],
  ["chlorine heptoxide", { f: "Cl2O7", name: "dichlorine heptoxide", note: "an older name" }],
  ["chlorine monoxide", { f: "Cl2O", name: "dichlorine monoxide", note: "an older name" }],
  ["sulfur monochloride", { f: "S2Cl2", name: "disulfur dichloride", note: "named after its empirical formula, SCl" }],
  [
    "arsenic trioxide",
    { f: "As2O3", name: "diarsenic trioxide", note: "named after its empirical formula; the molecule is As₄O₆" },
  ],
  ["arsenic pentoxide", { f: "As2O5", name: "diarsenic pentoxide", note: "an older name" }],
  [
    "phosphorus pentasulfide",
    { f: "P4S10", name: "tetraphosphorus decasulfide", note: "named after its empirical formula, P₂S₅" },
  ],
  ["iodine pentoxide", { f: "I2O5", name: "diiodine pentoxide", note: "an older name" }],
  ["chlorine hexoxide", { f: "Cl2O6", name: "dichlorine hexoxide", note: "an older name" }],
  ["nitrogen sesquioxide", { f: "N2O3", name: "dinitrogen trioxide", note: "sesqui- means one and a half: NO₁.₅" }],
  ["carbon suboxide", { f: "C3O2", name: "tricarbon dioxide", note: "its traditional name" }],
  ["arsenic trisulfide", { f: "As2S3", name: "diarsenic trisulfide", note: "an older name; the mineral orpiment" }],
]);

// Combinations of must-know ions that are not known as solids that can be
// isolated at room temperature. The converter still names such a formula,
// with a step saying it is not a known compound and why; the quiz and the
// practice never ask one, and no correction suggests one.
//   usual formula → { reason, ref }
export const NOT_KNOWN = new Map([
  [
    "CuI2",
    {
      reason: "Cu²⁺ oxidises iodide to iodine: copper(I) iodide, CuI, forms instead",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu(CN)2",
    {
      reason: "Cu²⁺ oxidises cyanide: copper(I) cyanide and cyanogen form instead",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "FeI3",
    {
      reason: "Fe³⁺ oxidises iodide to iodine: iron(II) iodide forms instead",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "PbBr4",
    {
      reason: "lead(IV) oxidises bromide: lead(II) bromide and bromine form instead",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "PbI4",
    {
      reason: "lead(IV) oxidises iodide: lead(II) iodide and iodine form instead",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Cu2CO3",
    {
      reason: "copper(I) forms no carbonate: Cu⁺ in water gives copper and Cu²⁺",
      ref: `${HS}, the chemistry of copper(I)`,
    },
  ],
  [
    "Fe2(CO3)3",
    {
      reason: "Fe³⁺ is too acidic: with carbonate it gives iron(III) hydroxide and carbon dioxide",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Al2(CO3)3",
    {
      reason: "Al³⁺ is too acidic: with carbonate it gives aluminium hydroxide and carbon dioxide",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Cr2(CO3)3",
    {
      reason: "Cr³⁺ is too acidic: with carbonate it gives chromium(III) hydroxide and carbon dioxide",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Sn(CO3)2",
    { reason: "tin(IV) forms no carbonate: its ion is far too acidic", ref: `${GE}, Germanium, Tin and Lead` },
  ],
  [
    "Pb(CO3)2",
    {
      reason: "lead(IV) forms no carbonate: its ion is far too acidic and oxidising",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Al(HCO3)3",
    {
      reason: "aluminium gives no hydrogen carbonate: Al³⁺ with it gives the hydroxide and carbon dioxide",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  ["AgHCO3", { reason: "silver hydrogen carbonate is not known as a solid: silver carbonate forms", ref: CRC }],
  [
    "Fe(HCO3)3",
    {
      reason: "Fe³⁺ with hydrogen carbonate gives the hydroxide and carbon dioxide",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Cu(HCO3)2",
    { reason: "copper(II) hydrogen carbonate is not known as a solid: basic copper carbonate forms", ref: CRC },
  ],
  ["Zn(HCO3)2", { reason: "zinc hydrogen carbonate is not known as a solid: basic zinc carbonate forms", ref: CRC }],
  [
    "Ca(HCO3)2",
    {
      reason: "calcium hydrogen carbonate exists only in solution (hard water): evaporated, it gives calcium carbonate",
      ref: `${GE}, Beryllium, Magnesium, Calcium, Strontium, Barium and Radium`,
    },
  ],
  [
    "Mg(HCO3)2",
    {
      reason: "magnesium hydrogen carbonate exists only in solution: evaporated, it gives magnesium carbonate",
      ref: `${GE}, Beryllium, Magnesium, Calcium, Strontium, Barium and Radium`,
    },
  ],
  ["Ba(HCO3)2", { reason: "barium hydrogen carbonate exists only in solution", ref: CRC }],
  [
    "Hg2O",
    {
      reason: "mercury(I) oxide is not known: it gives mercury and mercury(II) oxide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Hg2S",
    {
      reason: "mercury(I) sulfide is not known: it gives mercury and mercury(II) sulfide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Hg2(OH)2",
    {
      reason: "mercury(I) hydroxide is not known: it gives mercury and mercury(II) oxide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "CuOH",
    {
      reason: "copper(I) hydroxide is not known as a solid: copper(I) oxide forms",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "AgOH",
    {
      reason: "silver hydroxide is not known as a solid: silver oxide, Ag₂O, forms",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Pb(OH)4",
    { reason: "lead(IV) hydroxide is not known: lead(IV) oxide forms", ref: `${GE}, Germanium, Tin and Lead` },
  ],
  ["Pb(NO3)4", { reason: "lead(IV) nitrate is not known", ref: `${GE}, Germanium, Tin and Lead` }],
  [
    "CuF",
    {
      reason: "copper(I) fluoride is not known as a pure solid: it gives copper and copper(II) fluoride",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuNO3",
    { reason: "copper(I) nitrate is not known: Cu⁺ gives copper and Cu²⁺", ref: `${GE}, Copper, Silver and Gold` },
  ],
  ["Fe2(SO3)3", { reason: "Fe³⁺ oxidises sulfite: iron(II) sulfate forms", ref: `${GE}, Iron, Ruthenium and Osmium` }],
  [
    "Al2(SO3)3",
    { reason: "aluminium sulfite is not known: Al³⁺ with sulfite gives the hydroxide and sulfur dioxide", ref: CRC },
  ],
  [
    "NH4OH",
    {
      reason: "ammonium hydroxide is not isolable: it is a name for ammonia dissolved in water, NH₃(aq)",
      ref: `${HS}, the chemistry of nitrogen`,
    },
  ],
]);
