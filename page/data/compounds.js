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
      reason: "Al³⁺ is too acidic: with carbonate it gives aluminum hydroxide and carbon dioxide",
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
      reason: "aluminum gives no hydrogen carbonate: Al³⁺ with it gives the hydroxide and carbon dioxide",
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
    { reason: "aluminum sulfite is not known: Al³⁺ with sulfite gives the hydroxide and sulfur dioxide", ref: CRC },
  ],
  [
    "NH4OH",
    {
      reason: "ammonium hydroxide is not isolable: it is a name for ammonia dissolved in water, NH₃(aq)",
      ref: `${HS}, the chemistry of nitrogen`,
    },
  ],
  [
    "LiHCO3",
    {
      reason:
        "lithium hydrogen carbonate exists only in solution: of the alkali metals only sodium, potassium, rubidium and cesium give solid hydrogen carbonates",
      ref: `${GE}, Lithium, Sodium, Potassium, Rubidium, Caesium and Francium`,
    },
  ],
  [
    "Fe(HCO3)2",
    {
      reason:
        "iron(II) hydrogen carbonate exists only in solution (in some ground waters): evaporated, it gives iron(II) carbonate",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Mn(HCO3)2",
    {
      reason: "manganese(II) hydrogen carbonate exists only in solution: evaporated, it gives manganese(II) carbonate",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Co(HCO3)2",
    {
      reason: "cobalt(II) hydrogen carbonate is not known as a solid: a basic cobalt carbonate forms",
      ref: `${GE}, Cobalt, Rhodium and Iridium`,
    },
  ],
  [
    "Ni(HCO3)2",
    {
      reason: "nickel(II) hydrogen carbonate is not known as a solid: a basic nickel carbonate forms",
      ref: `${GE}, Nickel, Palladium and Platinum`,
    },
  ],
  [
    "Pb(HCO3)2",
    {
      reason: "lead(II) hydrogen carbonate is not known as a solid: lead carbonate or basic lead carbonate forms",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Hg(HCO3)2",
    {
      reason: "mercury(II) hydrogen carbonate is not known as a solid: a basic mercury(II) carbonate forms",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Hg2(HCO3)2",
    {
      reason: "mercury(I) hydrogen carbonate is not known as a solid: mercury(I) carbonate forms",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Sn(HCO3)2",
    {
      reason: "tin(II) hydrogen carbonate is not known: Sn²⁺ with it gives hydrous tin(II) oxide and carbon dioxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Al(CN)3",
    {
      reason: "Al³⁺ is too acidic: with cyanide it gives aluminum hydroxide and hydrogen cyanide",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Al(NO2)3",
    {
      reason:
        "the solutions of Al³⁺ are acidic, and nitrite decomposes in acid (to nitrogen monoxide and nitric acid): no solid salt of the two is known",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Al2(S2O3)3",
    {
      reason:
        "the solutions of Al³⁺ are acidic, and thiosulfate decomposes in acid (to sulfur and sulfur dioxide): no solid salt of the two is known",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Al(ClO)3",
    {
      reason: "Al³⁺ is too acidic: with hypochlorite it gives aluminum hydroxide and hypochlorous acid",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Al(ClO2)3",
    {
      reason:
        "the solutions of Al³⁺ are acidic, and chlorite decomposes in acid (to chlorine dioxide, chloride and chlorate): no solid salt of the two is known",
      ref: `${GE}, Aluminium, Gallium, Indium and Thallium`,
    },
  ],
  [
    "Fe(NO2)3",
    {
      reason:
        "the solutions of Fe³⁺ are acidic, and nitrite decomposes in acid (to nitrogen monoxide and nitric acid): no solid salt of the two is known",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Fe2(S2O3)3",
    {
      reason: "Fe³⁺ oxidises thiosulfate to tetrathionate: iron(II) forms, not an iron(III) thiosulfate",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Fe(ClO)3",
    {
      reason: "Fe³⁺ is too acidic: with hypochlorite it gives iron(III) hydroxide and hypochlorous acid",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Fe(ClO2)3",
    {
      reason:
        "the solutions of Fe³⁺ are acidic, and chlorite decomposes in acid (to chlorine dioxide, chloride and chlorate): no solid salt of the two is known",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Cr(HCO3)3",
    {
      reason: "Cr³⁺ is too acidic: with hydrogen carbonate it gives chromium(III) hydroxide and carbon dioxide",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Cr2(SO3)3",
    {
      reason: "Cr³⁺ is too acidic: with sulfite it gives chromium(III) hydroxide and sulfur dioxide",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Cr(NO2)3",
    {
      reason:
        "the solutions of Cr³⁺ are acidic, and nitrite decomposes in acid (to nitrogen monoxide and nitric acid): no solid salt of the two is known",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Cr2(S2O3)3",
    {
      reason:
        "the solutions of Cr³⁺ are acidic, and thiosulfate decomposes in acid (to sulfur and sulfur dioxide): no solid salt of the two is known",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Cr(ClO2)3",
    {
      reason:
        "the solutions of Cr³⁺ are acidic, and chlorite decomposes in acid (to chlorine dioxide, chloride and chlorate): no solid salt of the two is known",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Sn(HCO3)4",
    {
      reason: "Sn⁴⁺ is too acidic: with hydrogen carbonate it gives hydrous tin(IV) oxide and carbon dioxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(SO3)2",
    {
      reason: "Sn⁴⁺ is too acidic: with sulfite it gives hydrous tin(IV) oxide and sulfur dioxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(CN)4",
    {
      reason: "Sn⁴⁺ is too acidic: with cyanide it gives hydrous tin(IV) oxide and hydrogen cyanide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(NO2)4",
    {
      reason:
        "the solutions of Sn⁴⁺ are acidic, and nitrite decomposes in acid (to nitrogen monoxide and nitric acid): no solid salt of the two is known",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(S2O3)2",
    {
      reason:
        "the solutions of Sn⁴⁺ are acidic, and thiosulfate decomposes in acid (to sulfur and sulfur dioxide): no solid salt of the two is known",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(ClO)4",
    {
      reason: "Sn⁴⁺ is too acidic: with hypochlorite it gives hydrous tin(IV) oxide and hypochlorous acid",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(ClO2)4",
    {
      reason:
        "the solutions of Sn⁴⁺ are acidic, and chlorite decomposes in acid (to chlorine dioxide, chloride and chlorate): no solid salt of the two is known",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Fe(CN)2",
    {
      reason:
        "iron(II) and cyanide give the hexacyanidoferrate(II) ion and Prussian-blue-type solids, not a simple cyanide",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Fe(CN)3",
    {
      reason:
        "iron(III) and cyanide give the hexacyanidoferrate(III) ion and Prussian-blue-type solids, not a simple cyanide",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Cr(CN)3",
    {
      reason: "chromium(III) and cyanide give the hexacyanidochromate(III) ion, not a simple cyanide",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Hg2(CN)2",
    {
      reason: "mercury(I) cyanide is not known: it gives mercury and mercury(II) cyanide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Fe(ClO)2",
    {
      reason: "hypochlorite oxidises Fe²⁺ to iron(III): no such hypochlorite forms",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Mn(ClO)2",
    {
      reason: "hypochlorite oxidises Mn²⁺ to manganese(IV) oxide: no such hypochlorite forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Co(ClO)2",
    {
      reason: "hypochlorite oxidises Co²⁺ to cobalt(III) oxide hydroxide: no such hypochlorite forms",
      ref: `${GE}, Cobalt, Rhodium and Iridium`,
    },
  ],
  [
    "Ni(ClO)2",
    {
      reason: "hypochlorite oxidises Ni²⁺ to nickel(III) oxide hydroxide: no such hypochlorite forms",
      ref: `${GE}, Nickel, Palladium and Platinum`,
    },
  ],
  [
    "Pb(ClO)2",
    {
      reason: "hypochlorite oxidises Pb²⁺ to lead(IV) oxide: no such hypochlorite forms",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Cr(ClO)3",
    {
      reason: "hypochlorite oxidises Cr³⁺ to chromate: no such hypochlorite forms",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "Sn(ClO)2",
    {
      reason: "hypochlorite oxidises Sn²⁺ to tin(IV): no such hypochlorite forms",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Hg2(ClO)2",
    {
      reason: "hypochlorite oxidises mercury(I) to mercury(II): no such hypochlorite forms",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "AgClO",
    {
      reason: "silver hypochlorite is not known as a solid: it gives silver chloride and silver chlorate",
      ref: `${GE}, The Halogens: Fluorine, Chlorine, Bromine, Iodine and Astatine`,
    },
  ],
  [
    "Zn(ClO)2",
    {
      reason: "zinc hypochlorite is not known as a solid: with hypochlorite Zn²⁺ gives its hydroxide",
      ref: `${GE}, The Halogens: Fluorine, Chlorine, Bromine, Iodine and Astatine`,
    },
  ],
  [
    "Cu(ClO)2",
    {
      reason: "copper(II) hypochlorite is not known as a solid: with hypochlorite Cu²⁺ gives its hydroxide or oxide",
      ref: `${GE}, The Halogens: Fluorine, Chlorine, Bromine, Iodine and Astatine`,
    },
  ],
  [
    "Hg(ClO)2",
    {
      reason: "mercury(II) hypochlorite is not known as a solid: with hypochlorite Hg²⁺ gives mercury(II) oxide",
      ref: `${GE}, The Halogens: Fluorine, Chlorine, Bromine, Iodine and Astatine`,
    },
  ],
  [
    "NH4ClO",
    {
      reason: "ammonium hypochlorite is not known: ammonium and hypochlorite give chloramines",
      ref: `${GE}, The Halogens: Fluorine, Chlorine, Bromine, Iodine and Astatine`,
    },
  ],
  ["Fe(ClO2)2", { reason: "chlorite oxidises Fe²⁺: no such chlorite forms", ref: `${GE}, Iron, Ruthenium and Osmium` }],
  ["Sn(ClO2)2", { reason: "chlorite oxidises Sn²⁺: no such chlorite forms", ref: `${GE}, Germanium, Tin and Lead` }],
  [
    "Mn(ClO2)2",
    { reason: "chlorite oxidises Mn²⁺: no such chlorite forms", ref: `${GE}, Manganese, Technetium and Rhenium` },
  ],
  [
    "Hg2(ClO2)2",
    { reason: "chlorite oxidises mercury(I): no such chlorite forms", ref: `${GE}, Zinc, Cadmium and Mercury` },
  ],
  [
    "Fe(MnO4)2",
    {
      reason: "permanganate oxidises Fe²⁺: no such permanganate forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Sn(MnO4)2",
    {
      reason: "permanganate oxidises Sn²⁺: no such permanganate forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Cr(MnO4)3",
    {
      reason: "permanganate oxidises Cr³⁺ (to dichromate): no such permanganate forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Hg2(MnO4)2",
    {
      reason: "permanganate oxidises mercury(I): no such permanganate forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "Mn(MnO4)2",
    {
      reason: "permanganate and Mn²⁺ give manganese(IV) oxide: no manganese(II) permanganate forms",
      ref: `${GE}, Manganese, Technetium and Rhenium`,
    },
  ],
  [
    "FeCrO4",
    {
      reason: "chromate oxidises Fe²⁺: chromium(III) forms, not a chromate",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "FeCr2O7",
    {
      reason: "dichromate oxidises Fe²⁺: chromium(III) forms, not a dichromate",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "SnCrO4",
    {
      reason: "chromate oxidises Sn²⁺: chromium(III) forms, not a chromate",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "SnCr2O7",
    {
      reason: "dichromate oxidises Sn²⁺: chromium(III) forms, not a dichromate",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  ["Sn(ClO3)2", { reason: "chlorate oxidises Sn²⁺: no tin(II) chlorate forms", ref: `${GE}, Germanium, Tin and Lead` }],
  [
    "Fe(NO2)2",
    {
      reason: "Fe²⁺ reduces nitrite to nitrogen monoxide: no iron(II) nitrite forms",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  ["Sn(NO2)2", { reason: "Sn²⁺ reduces nitrite: no tin(II) nitrite forms", ref: `${GE}, Germanium, Tin and Lead` }],
  [
    "CuS2O3",
    {
      reason: "Cu²⁺ oxidises thiosulfate: copper(I) thiosulfato complexes form instead",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Ag2S2O3",
    {
      reason: "silver thiosulfate is not isolable: as it forms it darkens to silver sulfide",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "HgS2O3",
    {
      reason: "mercury(II) thiosulfate is not known as a solid: it gives mercury(II) sulfide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Hg2S2O3",
    {
      reason: "mercury(I) thiosulfate is not known: it gives mercury and mercury(II) sulfide",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "CuSO3",
    {
      reason: "Cu²⁺ oxidises sulfite: a mixed copper(I)–copper(II) sulfite forms, not copper(II) sulfite",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "SnCO3",
    {
      reason: "tin(II) forms no carbonate: Sn²⁺ with carbonate gives hydrous tin(II) oxide and carbon dioxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "HgCO3",
    {
      reason: "mercury(II) forms no simple carbonate: a basic carbonate (with mercury(II) oxide) forms",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Fe2S3",
    {
      reason:
        "iron(III) sulfide is not isolable: Fe³⁺ oxidises sulfide, and the solid breaks down at room temperature to iron(II) sulfide and sulfur",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "PbS2",
    {
      reason: "lead(IV) oxidises sulfide: lead(II) sulfide and sulfur form instead",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "(NH4)2S",
    {
      reason:
        "ammonium sulfide is not isolable as a solid at room temperature: it loses ammonia, leaving ammonium hydrogen sulfide; it is sold as a solution",
      ref: `${GE}, Nitrogen`,
    },
  ],
  [
    "(NH4)2O",
    { reason: "ammonium oxide is not known: ammonium and oxide give ammonia and water", ref: `${GE}, Nitrogen` },
  ],
  [
    "Hg(OH)2",
    {
      reason: "mercury(II) hydroxide is not known as a solid: mercury(II) oxide forms",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  [
    "Fe(CH3COO)3",
    {
      reason:
        "iron(III) acetate as Fe(CH₃COO)₃ is not known: the basic acetate, with three iron atoms round an oxide ion, forms",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Cr(CH3COO)3",
    {
      reason:
        "chromium(III) acetate as Cr(CH₃COO)₃ is not known: the basic acetate, with three chromium atoms round an oxide ion, forms",
      ref: `${GE}, Chromium, Molybdenum and Tungsten`,
    },
  ],
  [
    "K3N",
    {
      reason:
        "potassium nitride is not stable at room temperature: of the alkali metals only lithium forms a stable nitride",
      ref: `${GE}, Lithium, Sodium, Potassium, Rubidium, Caesium and Francium`,
    },
  ],
  [
    "Cu3N2",
    {
      reason: "no ionic nitride of copper with this charge is known: copper(I) nitride, Cu₃N, is the known one",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Fe3N2",
    {
      reason: "no ionic nitride of iron with this charge is known: iron's nitrides are interstitial (Fe₄N, Fe₃N, Fe₂N)",
      ref: `${GE}, Iron, Ruthenium and Osmium`,
    },
  ],
  [
    "Co3N2",
    {
      reason: "no ionic nitride of cobalt with this charge is known: cobalt's nitrides are interstitial (Co₃N, Co₂N)",
      ref: `${GE}, Cobalt, Rhodium and Iridium`,
    },
  ],
  [
    "Ni3N2",
    {
      reason: "no ionic nitride of nickel with this charge is known: nickel's nitride is the interstitial Ni₃N",
      ref: `${GE}, Nickel, Palladium and Platinum`,
    },
  ],
  [
    "Sn3N2",
    {
      reason: "no ionic nitride of tin with this charge is known: tin(IV) nitride, Sn₃N₄, is the known one",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Pb3N2",
    {
      reason: "no ionic nitride of lead with this charge is known: lead forms no nitride",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "(Hg2)3N2",
    {
      reason: "no ionic nitride of mercury with this charge is known: mercury(I) forms no nitride",
      ref: `${GE}, Zinc, Cadmium and Mercury`,
    },
  ],
  ["(NH4)3N", { reason: "ammonium nitride is not known: ammonium and nitride give ammonia", ref: `${GE}, Nitrogen` }],
  [
    "CuHCO3",
    {
      reason:
        "copper(I) hydrogen carbonate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with hydrogen carbonate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuNO2",
    {
      reason:
        "copper(I) nitrite is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with nitrite is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuHSO4",
    {
      reason:
        "copper(I) hydrogen sulfate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with hydrogen sulfate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu2S2O3",
    {
      reason:
        "copper(I) thiosulfate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with thiosulfate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu3PO4",
    {
      reason:
        "copper(I) phosphate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with phosphate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu2HPO4",
    {
      reason:
        "copper(I) hydrogen phosphate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with hydrogen phosphate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuH2PO4",
    {
      reason:
        "copper(I) dihydrogen phosphate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with dihydrogen phosphate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuClO4",
    {
      reason:
        "copper(I) perchlorate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with perchlorate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuClO3",
    {
      reason:
        "copper(I) chlorate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with chlorate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuClO2",
    {
      reason:
        "copper(I) chlorite is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with chlorite is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuClO",
    {
      reason:
        "copper(I) hypochlorite is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with hypochlorite is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "CuMnO4",
    {
      reason:
        "copper(I) permanganate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with permanganate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu2CrO4",
    {
      reason:
        "copper(I) chromate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with chromate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu2Cr2O7",
    {
      reason:
        "copper(I) dichromate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with dichromate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Cu2C2O4",
    {
      reason:
        "copper(I) oxalate is not known as a solid: Cu⁺ gives copper and Cu²⁺ in water, and no simple salt of it with oxalate is isolated",
      ref: `${GE}, Copper, Silver and Gold`,
    },
  ],
  [
    "Pb3(PO4)4",
    {
      reason: "lead(IV) forms no phosphate: its ion is far too acidic and oxidising",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(SCN)4",
    {
      reason: "no tin(IV) thiocyanate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(C2O4)2",
    {
      reason: "no tin(IV) oxalate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(HSO4)4",
    {
      reason: "no tin(IV) hydrogen sulfate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn3(PO4)4",
    {
      reason: "no tin(IV) phosphate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(H2PO4)4",
    {
      reason: "no tin(IV) dihydrogen phosphate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(ClO3)4",
    {
      reason: "no tin(IV) chlorate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(MnO4)4",
    {
      reason: "no tin(IV) permanganate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(CrO4)2",
    {
      reason: "no tin(IV) chromate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
  [
    "Sn(Cr2O7)2",
    {
      reason: "no tin(IV) dichromate is known: in water tin(IV) gives hydrous tin(IV) oxide",
      ref: `${GE}, Germanium, Tin and Lead`,
    },
  ],
]);
