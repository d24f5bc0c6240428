// The conventions a practice set can be written in, beside the page's own.
//
// Spelling: the page writes US spellings (aluminum, cesium, sulfur); a set
// may write its questions and its key in UK spelling, IUPAC's own for the
// elements (aluminium, caesium) and the older sulphur that many UK syllabi
// still print. Each pair is [page's, UK], applied to a name as written.
export const UK_SPELLINGS = [
  ["aluminum", "aluminium"],
  ["cesium", "caesium"],
  ["sulf", "sulph"],
];

// Forms: UK syllabi name the oxoanions by the oxidation state of their
// central atom, and acetate by its systematic name. Each pair is [the page's
// word, the UK form], whole words of a name; the acids follow their anions.
// Every UK form here is one the marking reads as the page's word (EXAM_WORDS
// in mistakes.js), which a test checks.
export const UK_FORMS = [
  ["sulfate", "sulfate(VI)"],
  ["sulfite", "sulfate(IV)"],
  ["nitrate", "nitrate(V)"],
  ["nitrite", "nitrate(III)"],
  ["phosphate", "phosphate(V)"],
  ["perchlorate", "chlorate(VII)"],
  ["chlorate", "chlorate(V)"],
  ["chlorite", "chlorate(III)"],
  ["hypochlorite", "chlorate(I)"],
  ["permanganate", "manganate(VII)"],
  ["chromate", "chromate(VI)"],
  ["dichromate", "dichromate(VI)"],
  ["acetate", "ethanoate"],
  ["sulfuric acid", "sulfuric(VI) acid"],
  ["sulfurous acid", "sulfuric(IV) acid"],
  ["nitric acid", "nitric(V) acid"],
  ["nitrous acid", "nitric(III) acid"],
  ["phosphoric acid", "phosphoric(V) acid"],
  ["perchloric acid", "chloric(VII) acid"],
  ["chloric acid", "chloric(V) acid"],
  ["hypochlorous acid", "chloric(I) acid"],
  ["acetic acid", "ethanoic acid"],
];
