// Tables of typical mistakes that the mistake coach recognises: other ways
// of writing a name or a formula that students meet in textbooks, exams and
// everyday life, each with the form this tool reads. Every entry is checked
// by converting it before it is offered, so an entry the engine cannot read
// is never suggested.

// Common and traditional names → the systematic name this tool reads.
export const COMMON_NAMES = new Map([
  ["blue vitriol", "copper(II) sulfate pentahydrate"],
  ["epsom salt", "magnesium sulfate heptahydrate"],
  ["epsom salts", "magnesium sulfate heptahydrate"],
  ["gypsum", "calcium sulfate dihydrate"],
  ["washing soda", "sodium carbonate decahydrate"],
  ["glauber's salt", "sodium sulfate decahydrate"],
  ["nitrous oxide", "dinitrogen monoxide"],
  ["laughing gas", "dinitrogen monoxide"],
  ["nitric oxide", "nitrogen monoxide"],
  ["hydrogen cyanide", "hydrocyanic acid"],
  ["hydrogen azide", "hydrazoic acid"],
  ["table salt", "sodium chloride"],
  ["salt", "sodium chloride"],
  ["baking soda", "sodium hydrogen carbonate"],
  ["caustic soda", "sodium hydroxide"],
  ["lye", "sodium hydroxide"],
  ["caustic potash", "potassium hydroxide"],
  ["potash", "potassium carbonate"],
  ["quicklime", "calcium oxide"],
  ["slaked lime", "calcium hydroxide"],
  ["limestone", "calcium carbonate"],
  ["chalk", "calcium carbonate"],
  ["saltpeter", "potassium nitrate"],
  ["saltpetre", "potassium nitrate"],
  ["dry ice", "carbon dioxide"],
  ["muriatic acid", "hydrochloric acid"],
  ["oil of vitriol", "sulfuric acid"],
  ["rust", "iron(III) oxide"],
  ["bleach", "sodium hypochlorite"],
  ["silica", "silicon dioxide"],
  ["alumina", "aluminum oxide"],
  ["magnetite", "iron(II,III) oxide"],
]);

// Common names whose compound is outside this tool's tables: named, never suggested.
export const COMMON_OUTSIDE = new Map([
  ["borax", "sodium tetraborate decahydrate (Na₂B₄O₇·10H₂O)"],
  ["plaster of paris", "calcium sulfate hemihydrate (CaSO₄·½H₂O)"],
]);

// British and exam forms of words in a name → the form this tool reads, and
// acid stems cut short ("stem"). Applied to the lower-cased name, longest first.
// Every entry but the stems is a right name, which the practice marking
// accepts with a note on the usual form:
// - an oxoanion or oxoacid with the oxidation number of its central atom,
//   as the UK syllabi (AQA, OCR, Edexcel, WJEC) teach them: sulfate(VI),
//   sulfuric(VI) acid, manganate(VII) (permanganate), sulfate(IV) (sulfite);
// - the systematic names of the carboxylates and their acids, IUPAC's
//   organic nomenclature (2013 recommendations, P-65) and the UK syllabi's:
//   ethanoate, ethanoic acid, methanoate, ethanedioate;
// - oxonium for H3O+, IUPAC 2005 (the Red Book, IR-6.4: oxidanium, with
//   oxonium acceptable);
// - the hydrogen anions in one word, as IUPAC 2005 writes them (IR-8.5:
//   hydrogencarbonate, dihydrogenphosphate).
export const EXAM_WORDS = [
  ["oxonium", "hydronium"],
  ["manganate(vii)", "permanganate"],
  ["manganate(vi)", "manganate"],
  ["chlorate(vii)", "perchlorate"],
  ["chlorate(v)", "chlorate"],
  ["chlorate(iii)", "chlorite"],
  ["chlorate(i)", "hypochlorite"],
  ["bromate(v)", "bromate"],
  ["bromate(i)", "hypobromite"],
  ["iodate(v)", "iodate"],
  ["iodate(vii)", "periodate"],
  ["sulfate(vi)", "sulfate"],
  ["sulfate(iv)", "sulfite"],
  ["nitrate(v)", "nitrate"],
  ["nitrate(iii)", "nitrite"],
  ["phosphate(v)", "phosphate"],
  ["carbonate(iv)", "carbonate"],
  ["chromate(vi)", "chromate"],
  ["dichromate(vi)", "dichromate"],
  ["sulfuric(vi)", "sulfuric"],
  ["sulfuric(iv)", "sulfurous"],
  ["nitric(v)", "nitric"],
  ["nitric(iii)", "nitrous"],
  ["phosphoric(v)", "phosphoric"],
  ["chloric(vii)", "perchloric"],
  ["chloric(v)", "chloric"],
  ["chloric(i)", "hypochlorous"],
  ["ethanoate", "acetate"],
  ["ethanoic", "acetic"],
  ["methanoate", "formate"],
  ["methanoic", "formic"],
  ["ethanedioate", "oxalate"],
  ["ethanedioic", "oxalic"],
  ["hydrogencarbonate", "hydrogen carbonate"],
  ["hydrogensulfate", "hydrogen sulfate"],
  ["hydrogensulfite", "hydrogen sulfite"],
  ["hydrogenphosphate", "hydrogen phosphate"],
  ["dihydrogenphosphate", "dihydrogen phosphate"],
  ["hydrogensulfide", "hydrogen sulfide"],
  ["sulfic", "sulfuric", "stem"],
  ["sulfous", "sulfurous", "stem"],
  ["phosphic", "phosphoric", "stem"],
  ["phosphous", "phosphorous", "stem"],
].sort((a, b) => b[0].length - a[0].length);

// Formulas of ions as other textbooks write them → as this tool writes them.
export const ION_SPELLINGS = [
  ["C2H3O2", "CH3COO", "acetate"],
  ["CH3CO2", "CH3COO", "acetate"],
  ["HCO2", "HCOO", "formate"],
  ["C6H5CO2", "C6H5COO", "benzoate"],
  ["OCl", "ClO", "hypochlorite"],
  ["OBr", "BrO", "hypobromite"],
  ["OI", "IO", "hypoiodite"],
];

// Monatomic anions that this tool's ion table lacks, by symbol, with their
// usual charge and name: binary compounds of these (GaAs, CdTe) balance but are not covered.
export const OUTSIDE_ANIONS = new Map([
  ["As", [-3, "arsenide"]],
  ["Sb", [-3, "antimonide"]],
  ["Te", [-2, "telluride"]],
  ["Si", [-4, "silicide"]],
]);

// Compounds of two one-letter elements whose formula students type with a
// small second letter, making an element symbol: Co for CO, Hf for HF. Only
// for these is an element symbol answered with the two-capital
// formula; the others (Pb, Sn, Ni, Si) are the element a student meant.
export const TWO_CAPITALS = new Set(["CO", "HF"]);
