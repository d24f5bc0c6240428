// The page's tables and engine as Node sees them: the very modules the page
// is bundled from, imported directly, so engine tests need no browser.
//
//   import { scope } from "../engine/engine.mjs";
//   scope.genCat("Ti", 3)
//
// `engineEval(names, fn, arg)` hands `fn` the named bindings (each must exist)
// and returns what it computes, as the page-side tests' seam did.

const MODULES = [
  "data/elements.js",
  "data/ions.js",
  "data/derived.js",
  "data/vocabulary.js",
  "engine/notation.js",
  "engine/ionic.js",
  "engine/formula-to-name.js",
  "engine/name-to-formula.js",
];

export const scope = Object.assign(
  {},
  ...(await Promise.all(MODULES.map((m) => import(new URL(`../../page/${m}`, import.meta.url).href)))),
);

export function engineEval(names, fn, arg) {
  const picked = {};
  for (const n of names) {
    if (!(n in scope)) throw new Error(`the engine exports no ${n}`);
    picked[n] = scope[n];
  }
  return fn(picked, arg);
}
