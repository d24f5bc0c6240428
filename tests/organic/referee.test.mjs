// The organic names against an independent referee: OPSIN reads each name
// the engine writes (and every other form it accepts) into a structure, and
// RDKit says whether that is the structure the engine named. Thousands of
// structures within scope come from a seeded generator; the engine's own
// name reader must give the same structure back. A right structure is not
// enough ("4-methylpentane" is a real structure), so the names are also
// checked independently: the longest chain, an alkane's lowest locants,
// prefixes in alphabetical order.
//
// SEED and N in the environment try other structures and more of them.
// Needs Java with OPSIN and Debian's Python with RDKit (scripts/setup
// installs them); where they are missing and setup did not run, the test
// says so and skips. Under CI it never skips.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { nameStructure, readOrganicName, isomersOf } from "../../page/engine/organic/index.js";
import { VALENCE, neighbours } from "../../page/engine/organic/model.js";

const OPSIN = "/usr/share/java/opsin-cli.jar";
const PYTHON = "/usr/bin/python3";
const COUNT = Number(process.env.N || 8000);

function missing() {
  if (!existsSync(OPSIN)) return "OPSIN (libopsin-java)";
  if (spawnSync("java", ["-version"]).status !== 0) return "Java (default-jre-headless)";
  if (spawnSync(PYTHON, ["-c", "import rdkit"]).status !== 0) return "RDKit (python3-rdkit)";
  return null;
}

// A seeded generator (mulberry32).
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A random structure of the scope: a chain, a cycloalkane or a benzene ring,
// with alkyl branches, halogens, OH, NH2, C=O, COOH, COO-alkyl, C=C and C≡C.
function generate(rnd) {
  const pick = (list) => list[Math.floor(rnd() * list.length)];
  const atoms = [];
  const bonds = [];
  const used = [];
  const add = (el) => (atoms.push({ el, h: 0 }), used.push(0), atoms.length - 1);
  const free = (i) => VALENCE[atoms[i].el] - used[i];
  const bond = (a, b, order = 1) => {
    bonds.push({ a, b, order });
    used[a] += order;
    used[b] += order;
  };
  const shape = pick(["chain", "chain", "chain", "chain", "ring", "benzene"]);
  let main = [];
  if (shape === "benzene") {
    main = Array.from({ length: 6 }, () => add("C"));
    main.forEach((a, i) => bond(a, main[(i + 1) % 6], i % 2 ? 1 : 2));
    bonds.forEach((b) => (b.arom = true));
  } else {
    const n = shape === "ring" ? 3 + Math.floor(rnd() * 6) : 1 + Math.floor(rnd() * (rnd() < 0.15 ? 22 : 8));
    main = Array.from({ length: n }, () => add("C"));
    for (let i = 0; i + 1 < n; i++) bond(main[i], main[i + 1]);
    if (shape === "ring") bond(main[n - 1], main[0]);
  }
  const kinds = shape === "benzene" ? 1 + Math.floor(rnd() * 2) : Math.floor(rnd() * 4);
  // Now and then a ring on a chain that carries the groups (phenylmethanol).
  if (shape !== "chain" && rnd() < 0.3) {
    let prev = main[0];
    const side = [];
    for (let i = 0, len = 1 + Math.floor(rnd() * 3); i < len; i++) side.push((bond(prev, (prev = add("C"))), prev));
    main = side;
  }
  const carbonWithRoom = (need = 1) => {
    const ok = main.filter((a) => free(a) >= need);
    return ok.length ? pick(ok) : null;
  };
  for (let k = 0; k < kinds; k++) {
    const what = pick(["alkyl", "alkyl", "halo", "OH", "NH2", "oxo", "COOH", "ester", "double", "triple", "CHO"]);
    if (what === "double" || what === "triple") {
      if (shape === "benzene" || (shape === "ring" && what === "triple")) continue;
      const order = what === "double" ? 2 : 3;
      const cand = bonds.filter((b) => b.order === 1 && free(b.a) >= order - 1 && free(b.b) >= order - 1);
      if (!cand.length) continue;
      const b = pick(cand);
      b.order = order;
      used[b.a] += order - 1;
      used[b.b] += order - 1;
      continue;
    }
    const need = what === "oxo" ? 2 : 1;
    const at = carbonWithRoom(need);
    if (at === null) continue;
    const times = what === "alkyl" || what === "halo" ? 1 + Math.floor(rnd() * 2) : 1;
    for (let t = 0; t < times && free(at) >= need; t++) {
      if (what === "alkyl") {
        let prev = at;
        const len = 1 + Math.floor(rnd() * 3);
        for (let i = 0; i < len; i++) bond(prev, (prev = add("C")));
      } else if (what === "halo") bond(at, add(pick(["F", "Cl", "Br", "I"])));
      else if (what === "OH") bond(at, add("O"));
      else if (what === "NH2") bond(at, add("N"));
      else if (what === "oxo") bond(at, add("O"), 2);
      else {
        const c = add("C");
        bond(at, c);
        bond(c, add("O"), 2);
        if (what === "COOH") bond(c, add("O"));
        if (what === "ester") {
          let prev = add("O");
          bond(c, prev);
          const len = 1 + Math.floor(rnd() * 3);
          for (let i = 0; i < len; i++) bond(prev, (prev = add("C")));
        }
      }
    }
  }
  atoms.forEach((a, i) => (a.h = VALENCE[a.el] - used[i]));
  return { atoms, bonds };
}

// The structure as SMILES, every atom in brackets with its hydrogens.
function smiles(s) {
  const adj = neighbours(s);
  const seen = new Set();
  const closures = new Map();
  let digit = 0;
  const sym = (o) => (o === 2 ? "=" : o === 3 ? "#" : "");
  // Ring closures first: the back edges of a depth-first walk.
  const visit = (a, from) => {
    seen.add(a);
    for (const x of adj[a]) {
      if (x.to === from) continue;
      if (seen.has(x.to)) {
        const k = [Math.min(a, x.to), Math.max(a, x.to)].join();
        if (!closures.has(k)) closures.set(k, { d: ++digit, order: x.order });
      } else visit(x.to, a);
    }
  };
  visit(0, -1);
  const done = new Set();
  const write = (a, from) => {
    done.add(a);
    const at = s.atoms[a];
    let text = `[${at.el}${at.h ? "H" + (at.h > 1 ? at.h : "") : ""}]`;
    for (const x of adj[a]) {
      const c = closures.get([Math.min(a, x.to), Math.max(a, x.to)].join());
      if (c && x.to !== from) text += (done.has(x.to) ? "" : sym(c.order)) + c.d;
    }
    const kids = adj[a].filter(
      (x) => x.to !== from && !done.has(x.to) && !closures.has([Math.min(a, x.to), Math.max(a, x.to)].join()),
    );
    kids.forEach((x, i) => {
      const sub = sym(x.order) + write(x.to, a);
      text += i < kids.length - 1 ? `(${sub})` : sub;
    });
    return text;
  };
  return write(0, -1);
}

const CANON = `
import sys, json
from rdkit import Chem, RDLogger
from rdkit.Chem.rdMolDescriptors import CalcMolFormula
RDLogger.DisableLog("rdApp.*")
out = []
for s in json.load(sys.stdin):
    m = Chem.MolFromSmiles(s) if s else None
    out.append([Chem.MolToSmiles(m), CalcMolFormula(m)] if m else [None, None])
json.dump(out, sys.stdout)
`;

function canonical(list) {
  const r = spawnSync(PYTHON, ["-c", CANON], { input: JSON.stringify(list), maxBuffer: 1 << 28 });
  assert.equal(r.status, 0, String(r.stderr));
  return JSON.parse(String(r.stdout)).map((x) => x[0]);
}

function formulas(list) {
  const r = spawnSync(PYTHON, ["-c", CANON], { input: JSON.stringify(list), maxBuffer: 1 << 28 });
  assert.equal(r.status, 0, String(r.stderr));
  return JSON.parse(String(r.stdout));
}

function opsin(names) {
  const r = spawnSync("java", ["-jar", OPSIN, "-osmi"], { input: names.join("\n") + "\n", maxBuffer: 1 << 28 });
  const lines = String(r.stdout).split("\n");
  return names.map((_, i) => lines[i] || "");
}

// The longest carbon path of an acyclic structure, by two searches.
function longestPath(s) {
  const adj = neighbours(s);
  const far = (from) => {
    const dist = new Map([[from, 1]]);
    const todo = [from];
    let last = from;
    while (todo.length) {
      const a = todo.shift();
      last = a;
      for (const x of adj[a])
        if (s.atoms[x.to].el === "C" && !dist.has(x.to)) (dist.set(x.to, dist.get(a) + 1), todo.push(x.to));
    }
    return [last, dist.get(last)];
  };
  return far(far(s.atoms.findIndex((a) => a.el === "C"))[0])[1];
}

// For an alkane: the locants its name must have, found by trying every
// chain: the longest, then the most branches, then the lowest locants.
function alkaneLocants(s) {
  const adj = neighbours(s);
  let best = null;
  const walk = (path) => {
    const on = new Set(path);
    const locs = [];
    path.forEach((a, i) => adj[a].forEach((x) => on.has(x.to) || locs.push(i + 1)));
    const key = [-path.length, -locs.length, ...locs];
    const i = best ? key.findIndex((v, j) => v !== best.key[j]) : 0;
    if (!best || (i >= 0 && key[i] < best.key[i])) best = { key, locs };
    for (const x of adj[path.at(-1)]) if (!path.includes(x.to)) walk([...path, x.to]);
  };
  s.atoms.forEach((_, i) => walk([i]));
  return best.locs;
}

const PREFIX =
  /(?:di|tri|tetra|penta|hexa|hepta|octa)?(cyclo[a-z]+?yl|phenyl|bromo|chloro|fluoro|iodo|hydroxy|oxo|amino|methyl|ethyl|propyl|butyl)/g;

const why = missing();
const skip = why && !process.env.CI ? `the organic referee needs ${why}: run scripts/setup` : false;

test("the names written, and every form accepted, are the structures named (OPSIN and RDKit)", { skip }, () => {
  const rnd = random(Number(process.env.SEED || 20270105));
  const cases = new Map();
  for (let tries = 0; cases.size < COUNT && tries < COUNT * 20; tries++) {
    const s = generate(rnd);
    const named = nameStructure(s);
    if (named.ok && !cases.has(named.name)) cases.set(named.name, { s, named });
  }
  assert.equal(cases.size, COUNT, "the generator gives enough structures within scope");
  const list = [...cases.values()];
  const names = [];
  const expect = [];
  for (const { s, named } of list)
    for (const n of [named.name, ...named.alt]) {
      names.push(n);
      expect.push(smiles(s));
    }
  const parsed = opsin(names);
  const back = names.map((n) => {
    const r = readOrganicName(n);
    return r.structure ? smiles(r.structure) : "";
  });
  const canon = canonical([...expect, ...parsed, ...back]);
  const mine = canon.slice(0, names.length);
  const theirs = canon.slice(names.length, names.length * 2);
  const reread = canon.slice(names.length * 2);
  const wrong = [];
  const unread = [];
  names.forEach((n, i) => {
    if (!mine[i] || theirs[i] !== mine[i]) wrong.push(`${n}: ${theirs[i]} for ${mine[i]}`);
    if (reread[i] !== mine[i]) unread.push(n);
  });
  assert.deepEqual(wrong.slice(0, 20), [], `${wrong.length} of ${names.length} names are other structures for OPSIN`);
  assert.deepEqual(unread.slice(0, 20), [], `${unread.length} names do not read back to their structure`);

  // Independently: an acyclic parent with no principal group is a longest
  // chain, and prefixes stand in alphabetical order.
  for (const { s, named } of list) {
    const p = named.steps.find((x) => x.code === "parent");
    if (!p.ring && !named.steps.some((x) => x.code === "group" || x.code === "ester"))
      assert.equal(named.chain.length, longestPath(s), named.name);
    if (named.cls === "alkane" && named.chain.length > 2) {
      const locs = (named.name.match(/[0-9]+/g) || []).map(Number).sort((a, b) => a - b);
      assert.deepEqual(locs, alkaneLocants(s), named.name);
    }
    const head = named.name
      .replace(/ acid$/, "")
      .split(" ")
      .at(-1);
    const order = [...head.matchAll(PREFIX)].map((m) => m[1]);
    assert.deepEqual(order, [...order].sort(), named.name);
  }
});

test("the isomers listed for a molecular formula are that many different compounds of that formula", { skip }, () => {
  const list = ["C2H4O2", "C3H6O", "C4H8O2", "C5H10", "C6H12", "C4H9Cl", "C5H12O", "C7H8", "C6H6", "C4H6Br2"];
  const found = list.map((mf) => isomersOf(mf, Infinity));
  const got = formulas(opsin(found.flatMap((f) => f.isomers.map((i) => i.name))));
  let at = 0;
  list.forEach((mf, k) => {
    const { isomers, count } = found[k];
    assert.equal(isomers.length, count);
    const mine = got.slice(at, (at += count));
    assert.deepEqual(
      isomers.filter((x, i) => mine[i][1] !== mf).map((x) => x.name),
      [],
      `${mf}: names OPSIN reads as another formula`,
    );
    assert.equal(new Set(mine.map((g) => g[0])).size, count, `${mf}: ${count} names, fewer structures`);
  });
});
