// Heavy robustness run of both converters: well over 100,000 generated inputs
// each, from arbitrary Unicode text and from mutations of the formulas and
// names that the page's own tables give. The inputs are generated in Node by
// fast-check with a fixed seed and checked inside the page in large batches;
// a failing input is replayed through fast-check (same seed, its run index as
// the path) so that the report names a shrunk counterexample.
//
// Properties, for every input:
//  - no call throws;
//  - formulaToName gives nothing exactly when the text is blank once white
//    space, superscript digits and signs are removed, and the charge message
//    for every text with a charge sign; nameToFormula gives nothing exactly
//    for blank text;
//  - every answer is nothing, an error record (one own key `err`, a non-empty
//    text) or a success record of the documented shape;
//  - every formula of nameToFormula is well-formed formula text over the
//    page's element symbols;
//  - names hold no markup, and steps and formula-side messages hold no markup
//    other than bare <sub>, <sup> and <b>.
// A last test types markup-laden text into the real inputs and checks that
// only the pane's own elements appear in the output areas.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { openBrowser } from "./harness.mjs";
import { engineEval } from "../engine/engine.mjs";
import { tableInputs } from "../../bench/corpus.mjs";

const SEED = 20261216;
const BATCH = 6000;

// White space of every kind that the page's text handling counts as such.
const BLANKS = [
  "\t", "\n", "\v", "\f", "\r", " ", "\u00a0", "\u1680",
  ..."\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a",
  "\u2028", "\u2029", "\u202f", "\u205f", "\u3000", "\ufeff",
];
const DOTS = ["·", "•", "∙", "*", ".", "⋅"];
const SIGNS = ["+", "-", "−", "⁺", "⁻", "^", "²⁺", "³⁻", "2-"];
const MARKUP = ["<", ">", "&", '"', "'", "<b>", "</sub>", "<i>x</i>", "&lt;", "&amp;", "<script>",
  "<img src=x onerror=alert(1)>", '<sub onclick="x">', "<sup>2</sup>", "<!--", "]]>"];
const BRACKETS = ["(", ")", "[", "]", "{", "}", "(II)", "(iii)", "(IX)", "(ii,iii)", "( I )", "()"];
const HYDRATES = [".5H2O", "·H₂O", "*10H2O", ".0H2O", ".12H2O", " • 5 H2O", " pentahydrate", " monohydrate", " hydrate"];
const BRITISH = [["aluminum", "aluminium"], ["cesium", "caesium"], ["sulf", "sulph"], ["Al", "Alu"]];
// Names that a look-up in a plain object would find on its prototype.
const PROTO = ["constructor", "__proto__", "toString", "valueOf", "hasOwnProperty", "prototype"];
const SUB = "₀₁₂₃₄₅₆₇₈₉";
const SUP = "⁰¹²³⁴⁵⁶⁷⁸⁹";

const oneChar = fc.oneof(
  { weight: 4, arbitrary: fc.fullUnicode() },
  { weight: 3, arbitrary: fc.constantFrom(..."ABCFHIKLMNOPSZabcdeghilmnorstuxy0123456789()[]{}.,;+-^*/\\ ") },
  { weight: 2, arbitrary: fc.constantFrom(...BLANKS) },
  { weight: 1, arbitrary: fc.integer({ min: 0x300, max: 0x36f }).map((c) => String.fromCharCode(c)) },
  { weight: 1, arbitrary: fc.integer({ min: 0xd800, max: 0xdfff }).map((c) => String.fromCharCode(c)) },
  { weight: 1, arbitrary: fc.constantFrom(...SUB, ...SUP, ...DOTS, "⁺", "⁻", "−", "\u0085", "\u200b", "\u180e") },
  { weight: 1, arbitrary: fc.constantFrom(...MARKUP) },
);
const arbitraryText = fc.array(oneChar, { maxLength: 24 }).map((a) => a.join(""));
const blankText = fc.array(fc.constantFrom(...BLANKS), { minLength: 1, maxLength: 8 }).map((a) => a.join(""));

// One mutation: an operation, a position, a choice and a character, all
// plain numbers and text so that fast-check shrinks them towards the simplest.
const mutation = fc.record({
  op: fc.integer({ min: 0, max: 14 }),
  pos: fc.nat(64),
  pick: fc.nat(64),
  ch: oneChar,
});

function applyMutation(s, { op, pos, pick, ch }) {
  const p = pos % (s.length + 1);
  const ins = (t) => s.slice(0, p) + t + s.slice(p);
  const from = (list) => list[pick % list.length];
  switch (op) {
    case 0: return ins(from(BLANKS));
    case 1: {
      if (pick % 3 === 0) return s.toUpperCase();
      if (pick % 3 === 1) return s.toLowerCase();
      const c = s.charAt(p);
      const f = c === c.toUpperCase() ? c.toLowerCase() : c.toUpperCase();
      return s.slice(0, p) + f + s.slice(p + 1);
    }
    case 2: return ins(from(BRACKETS));
    case 3: return pick % 2 ? ins(from(DOTS)) : s.replace(/\./g, from(DOTS));
    case 4: return ins(String(pick % 10));
    case 5: return pick % 2
      ? s.replace(/[0-9]/g, (d) => SUB[d])
      : ins(SUP[pick % 10]);
    case 6: return pick % 2 ? s + from(SIGNS) : ins(from(SIGNS));
    case 7: {
      const [us, uk] = from(BRITISH);
      return pick % 4 === 3 ? s.split(us).join(uk).toUpperCase() : s.split(us).join(uk);
    }
    case 8: return ins(from(MARKUP));
    case 9: return s.slice(0, p) + s.slice(p + 1);
    case 10: return s.slice(0, p) + s.charAt(p) + s.slice(p);
    case 11: return s.slice(0, p) + s.charAt(p + 1) + s.charAt(p) + s.slice(p + 2);
    case 12: return s + from(HYDRATES);
    case 13: {
      const words = s.split(" ");
      words[pos % words.length] = from(PROTO);
      return words.join(" ");
    }
    default: return ins(ch);
  }
}

const mutated = (bases) =>
  fc
    .tuple(fc.constantFrom(...bases), fc.array(mutation, { minLength: 1, maxLength: 4 }))
    .map(([b, ms]) => ms.reduce(applyMutation, b));

let h;
let page;
let bases;

// Installed in the page: checks one input against both converters and names
// the first property it breaks, or gives null. Self-contained (shipped as source).
function installChecker(symbols) {
  const t = window.TQ._t;
  const SYM = new Set(symbols);
  const TYPES = new Set(["ionic", "covalent", "acid", "hydrate", "common"]);
  const CHARGE_MSG =
    "This looks like an ion (it has a charge). Enter a neutral compound, or see the Brimvale table for ion names.";
  const show = (v) => JSON.stringify(v);

  // Markup other than bare <sub>, <sup>, <b> and their closing tags.
  const foreignMarkup = (s) => s.replace(/<\/?(?:sub|sup|b)>/g, "").includes("<");
  const onlyKeys = (r, allowed, required) => {
    const ks = Object.keys(r);
    for (const k of ks) if (!allowed.includes(k)) return `unexpected key ${k}`;
    for (const k of required) if (!ks.includes(k)) return `missing key ${k}`;
    return null;
  };
  const stepsProblem = (steps, max) => {
    if (!Array.isArray(steps) || steps.length < 1 || steps.length > max) return `steps ${show(steps)}`;
    for (const s of steps) {
      if (typeof s !== "string" || s === "") return `bad step ${show(s)}`;
      if (foreignMarkup(s)) return `markup in step ${show(s)}`;
    }
    return null;
  };
  const errProblem = (r) => {
    const ks = Object.keys(r);
    if (ks.length !== 1) return `error record with keys ${ks}`;
    if (typeof r.err !== "string" || r.err === "") return `err ${show(r.err)}`;
    return null;
  };

  // Formula text: symbols of the element table, counts (never 1, no leading
  // zero) after a symbol or a closing bracket, ( ) and [ ] properly nested
  // around non-empty groups, optional "·", a water count above 1, "H2O".
  function formulaProblem(f) {
    if (typeof f !== "string" || f === "") return `formula ${show(f)}`;
    const parts = f.split("·");
    if (parts.length > 2) return "two hydrate dots";
    if (parts.length === 2 && !/^(?:[2-9]|[1-9][0-9]+)?H2O$/.test(parts[1])) return `water part ${show(parts[1])}`;
    const s = parts[0];
    let i = 0;
    const count = () => {
      const m = /^[0-9]+/.exec(s.slice(i));
      if (!m) return null;
      i += m[0].length;
      return m[0] === "1" || m[0][0] === "0" ? `count ${m[0]}` : null;
    };
    const group = (close) => {
      let units = 0;
      while (i < s.length && s[i] !== close) {
        const c = s[i];
        if (/[A-Z]/.test(c)) {
          const sym = /^[A-Z][a-z]?/.exec(s.slice(i))[0];
          if (!SYM.has(sym)) return `unknown symbol ${sym}`;
          i += sym.length;
        } else if (c === "(" || c === "[") {
          i++;
          const inner = group(c === "(" ? ")" : "]");
          if (inner) return inner;
          if (s[i] !== (c === "(" ? ")" : "]")) return "unclosed bracket";
          i++;
        } else return `stray ${show(c)}`;
        const bad = count();
        if (bad) return bad;
        units++;
      }
      return units ? null : "empty group";
    };
    const bad = group(undefined);
    if (bad) return bad;
    return i === s.length ? null : "unbalanced bracket";
  }

  function checkF2N(x) {
    let r;
    try {
      r = t.formulaToName(x);
    } catch (e) {
      return `threw ${e}`;
    }
    const trimmed = x.trim();
    const charged = /[⁺⁻+\u2212^]/.test(trimmed) || trimmed.endsWith("-");
    const rest = x.replace(/\s/g, "").replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻+\u2212-]/g, "");
    if (charged) return r && r.err === CHARGE_MSG ? null : `charged text answered ${show(r)}`;
    const blank = blankness(rest);
    if (r == null) return blank ? null : "nothing for non-blank text";
    if (blank === true) return `blank text answered ${show(r)}`;
    if (typeof r !== "object") return `answer ${show(r)}`;
    if ("err" in r) return errProblem(r) || (foreignMarkup(r.err) ? `markup in err ${show(r.err)}` : null);
    const keys = onlyKeys(r, ["name", "type", "steps", "alt", "alt2"], ["name", "type", "steps"]);
    if (keys) return keys;
    if (typeof r.name !== "string" || r.name === "" || r.name.includes("<")) return `name ${show(r.name)}`;
    if (!TYPES.has(r.type)) return `type ${show(r.type)}`;
    for (const k of ["alt", "alt2"]) if (k in r && typeof r[k] !== "string") return `${k} ${show(r[k])}`;
    if (r.alt && r.type !== "acid") return `alt on a ${r.type} result`;
    if (r.alt2 && r.type !== "covalent") return `alt2 on a ${r.type} result`;
    if ((r.alt || "").includes("<") || (r.alt2 || "").includes("<")) return "markup in alt";
    if (r.type === "hydrate" && !/ (?:mono|di|tri|tetra|penta|hexa|hepta|octa|nona|deca|[1-9][0-9]+-)hydrate$/.test(r.name))
      return `hydrate name ${show(r.name)}`;
    return stepsProblem(r.steps, Infinity);
  }

  function checkN2F(x) {
    let r;
    try {
      r = t.nameToFormula(x);
    } catch (e) {
      return `threw ${e}`;
    }
    const blank = blankness(x);
    if (r == null) return blank ? null : "nothing for non-blank text";
    if (blank === true) return `blank text answered ${show(r)}`;
    if (typeof r !== "object") return `answer ${show(r)}`;
    if ("err" in r) return errProblem(r);
    const keys = onlyKeys(r, ["f", "type", "steps"], ["f", "type", "steps"]);
    if (keys) return keys;
    if (!TYPES.has(r.type)) return `type ${show(r.type)}`;
    const bad = formulaProblem(r.f);
    if (bad) return `formula ${show(r.f)}: ${bad}`;
    if ((r.type === "hydrate") !== r.f.includes("·")) return `type ${r.type} with formula ${show(r.f)}`;
    return stepsProblem(r.steps, 3);
  }

  // true: only white space; false: something else; "either": only white space
  // and the next-line character U+0085, which may count as a line break.
  function blankness(s) {
    if (s.trim() === "") return true;
    return s.replace(/[\s\u0085]/g, "") === "" ? "either" : false;
  }

  const CHECK = { f2n: checkF2N, n2f: checkN2F };
  window.__robust = {
    one: (side, x) => CHECK[side](x),
    // Checks a batch (JSON text, so that lone surrogates survive the trip).
    batch(json) {
      const xs = JSON.parse(json);
      let units = 0;
      const failures = [];
      for (let i = 0; i < xs.length; i++) {
        units += xs[i].length;
        for (const side of ["f2n", "n2f"]) {
          const why = CHECK[side](xs[i]);
          if (why && failures.length < 50) failures.push({ i, side, why });
        }
      }
      return { n: xs.length, units, failures };
    },
  };
}

before(async () => {
  h = await openBrowser();
  page = await h.open("");
  bases = await page.evaluate(tableInputs);
  const symbols = engineEval(["ELS"], ({ ELS }) => ELS.map((e) => e.s));
  assert.equal(symbols.length, 86);
  await page.evaluate(installChecker, symbols);
});

after(async () => {
  await h.close();
});

// Generates `runs` inputs from `arb`, checks them in the page in batches and,
// for each property that fails, replays the first failing input through
// fast-check to shrink it. Fails with the shrunk counterexamples.
async function runProperty(label, arb, runs, seed) {
  const inputs = fc.sample(arb, { seed, numRuns: runs });
  const failures = [];
  for (let start = 0; start < inputs.length; start += BATCH) {
    const chunk = inputs.slice(start, start + BATCH);
    const r = await page.evaluate((json) => window.__robust.batch(json), JSON.stringify(chunk));
    assert.equal(r.n, chunk.length);
    assert.equal(r.units, chunk.reduce((n, x) => n + x.length, 0), "inputs reached the page unchanged");
    for (const f of r.failures) failures.push({ ...f, i: start + f.i });
    if (failures.length >= 50) break;
  }
  if (!failures.length) return;

  const seen = new Map();
  for (const f of failures) {
    const kind = f.side + ": " + f.why.replace(/"(?:[^"\\]|\\.)*"/g, "…").replace(/[{[].*$/, "…");
    if (!seen.has(kind)) seen.set(kind, f);
  }
  const reports = [];
  for (const [kind, f] of seen) {
    const out = await fc.check(
      fc.asyncProperty(arb, async (x) => (await page.evaluate(([s, y]) => window.__robust.one(s, y), [f.side, x])) === null),
      { seed, path: String(f.i) },
    );
    const x = out.counterexample ? out.counterexample[0] : inputs[f.i];
    const why = await page.evaluate(([s, y]) => window.__robust.one(s, y), [f.side, x]);
    const cps = [...x].map((c) => "U+" + c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")).join(" ");
    reports.push(`${kind}\n    input ${JSON.stringify(x)} (${cps})\n    ${why}\n    first seen as ${JSON.stringify(inputs[f.i])}`);
  }
  assert.fail(`${label}: ${failures.length}+ failing inputs; shrunk counterexamples:\n  ${reports.join("\n  ")}`);
}

test("arbitrary Unicode text: both converters answer with a well-formed record and never throw", async () => {
  await runProperty("arbitrary text", arbitraryText, 60000, SEED);
});

test("blank text of every kind gives nothing on both sides", async () => {
  await runProperty("blank text", blankText, 2000, SEED + 1);
  const blanks = await page.evaluate((b) => [TQ._t.formulaToName(b), TQ._t.nameToFormula(b)], BLANKS.join(""));
  assert.deepEqual(blanks, [null, null]);
});

test("mutated formulas from the tables: well-formed answers, never a throw, no markup", async () => {
  await runProperty("mutated formulas", mutated(bases.formulas), 60000, SEED + 2);
});

test("mutated names from the tables: well-formed answers and formulas, never a throw", async () => {
  await runProperty("mutated names", mutated(bases.names), 60000, SEED + 3);
});

test("markup typed into the converter inputs never becomes markup in the outputs", async () => {
  const planted = fc.tuple(
    fc.constantFrom(...bases.formulas, ...bases.names, "sodium(I) chloride", "zinc(II) sulfate", "monosodium chloride"),
    fc.constantFrom(...MARKUP),
    fc.nat(40),
  ).map(([b, m, p]) => b.slice(0, p % (b.length + 1)) + m + b.slice(p % (b.length + 1)));
  const fixed = [
    "sodium(I) <img src=x onerror=alert(1)>",
    "zinc(II) <b>chloride</b>",
    "aluminium(III) &lt;oxide&gt;",
    "monocarbon <i>dioxide</i>",
    "<script>alert(1)</script>",
    "Na<b>Cl</b>",
    "CuSO4.5H2O<img src=x>",
  ];
  const inputs = fixed.concat(fc.sample(planted, { seed: SEED + 4, numRuns: 300 }));
  const bad = await page.evaluate((json) => {
    const ALLOWED = new Set(["P", "DIV", "SPAN", "OL", "LI", "SUB", "SUP", "B"]);
    const out = [];
    for (const x of JSON.parse(json)) {
      for (const [inId, outId, fn] of [["f2nIn", "f2nOut", "formulaToName"], ["n2fIn", "n2fOut", "nameToFormula"]]) {
        const input = document.getElementById(inId);
        const area = document.getElementById(outId);
        input.value = x;
        input.dispatchEvent(new Event("input"));
        for (const e of area.querySelectorAll("*")) {
          const attrs = [...e.attributes].map((a) => a.name).filter((a) => a !== "class");
          if (!ALLOWED.has(e.tagName) || attrs.length) out.push({ x, outId, element: e.outerHTML.slice(0, 120) });
        }
        const r = window.TQ._t[fn](x);
        if (fn === "nameToFormula" && r && r.err) {
          const p = area.querySelector("p.err");
          if (!p || p.textContent !== r.err || p.children.length) out.push({ x, outId, err: r.err, shown: p && p.innerHTML });
        }
      }
    }
    return out;
  }, JSON.stringify(inputs));
  assert.deepEqual(bad, []);
});
