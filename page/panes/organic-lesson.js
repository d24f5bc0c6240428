// The organic lesson's generated content, made from the organic engine when
// the page is assembled (assemble.mjs), so that it always agrees with the
// converter and the practice and start-up does no such work: the table of
// the first ten alkanes (name, molecular formula, condensed formula) and
// their skeletal formulas, each drawing named by its text alternative.

import { organicNameReading } from "../engine/organic/index.js";
import { skeletalSVG, drawingText } from "../engine/organic/draw.js";
import { formulaText } from "../engine/notation.js";

const ALKANES = [
  "methane",
  "ethane",
  "propane",
  "butane",
  "pentane",
  "hexane",
  "heptane",
  "octane",
  "nonane",
  "decane",
];

const readings = () =>
  ALKANES.map((name) => {
    const r = organicNameReading(name);
    if (!r?.ok || r.name !== name) throw new Error(`the organic engine does not name ${name}`);
    return r;
  });

// The rows of the alkane table (its head is in the markup).
export function alkaneRows() {
  return readings()
    .map((r) => `<tr><td><b>${r.name}</b></td><td>${formulaText(r.mf)}</td><td>${formulaText(r.formula)}</td></tr>`)
    .join("\n");
}

// The skeletal formulas, one figure each, captioned with the name.
export function alkaneDrawings() {
  return readings()
    .map((r) => {
      const o = { chain: r.chain, principal: r.principal, name: r.name };
      const svg = skeletalSVG(r.structure, { ...o, title: drawingText(r.structure, o) });
      return `<li><figure>${svg}<figcaption>${r.name}</figcaption></figure></li>`;
    })
    .join("\n");
}

// The markers in the pane's markup and what takes their place.
export const ORGANIC_LESSON_PARTS = [
  ["<!-- organic:alkane-rows -->", alkaneRows],
  ["<!-- organic:alkane-drawings -->", alkaneDrawings],
];
