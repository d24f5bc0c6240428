// The isomers within scope of a molecular formula: every structure of those
// atoms that the namer names, grown atom by atom from a carbon (each new atom
// bonded to one already there, one ring closure at most), duplicates dropped
// at each size by a colour-refinement key and at the end by name. Pure.

import { VALENCE, hill } from "./model.js";
import { nameParts, SENIORITY } from "./namer.js";
import { condensedFormula } from "./condensed.js";

export const MAX_HEAVY = 10;
export const SHOWN = 10;
// The most partial structures tried before the formula is said to have too
// many isomers to list (highly unsaturated formulas such as C10H8).
const MAX_STATES = 4000;

function key(st) {
  const n = st.atoms.length;
  const adj = st.atoms.map(() => []);
  for (const b of st.bonds) (adj[b.a].push(b), adj[b.b].push(b));
  let labels = st.atoms;
  let classes = 0;
  for (let round = 0; round < n; round++) {
    const next = labels.map(
      (l, i) =>
        l +
        "[" +
        adj[i]
          .map((b) => b.order + labels[b.a === i ? b.b : b.a])
          .sort()
          .join() +
        "]",
    );
    const names = [...new Set(next)].sort();
    const index = new Map(names.map((x, k) => [x, "" + k]));
    labels = next.map((x) => index.get(x));
    if (names.length === classes) break;
    classes = names.length;
  }
  return [...labels].sort().join() + "|" + st.bonds.map((b) => [labels[b.a], labels[b.b]].sort() + b.order).sort();
}

// Counts ({ C: 2, H: 4, O: 2 }) or a formula text → { count, isomers: [{ name, f, cls }]
// (the first `shown` of them),
// outside } (outside: how many more structures the tool does not name, such as ethers),
// or { tooMany: true } when the formula has more heavy atoms than are tried.
export function isomersOf(mf, shown = SHOWN) {
  const counts = typeof mf === "string" ? countsOf(mf) : mf;
  if (!counts || !counts.C) return { count: 0, isomers: [] };
  const heavy = [];
  for (const [el, n] of Object.entries(counts)) if (el !== "H") for (let i = 0; i < n; i++) heavy.push(el);
  if (heavy.some((el) => !VALENCE[el])) return { count: 0, isomers: [] };
  if (heavy.length > MAX_HEAVY) return { tooMany: true, mf: hill(counts) };
  const total = heavy.reduce((n, el) => n + VALENCE[el], 0) - (counts.H || 0);
  if (total % 2 || total < 0) return { count: 0, isomers: [] };
  const bondSum = total / 2;
  const rest = { ...counts };
  delete rest.H;
  rest.C--;
  let level = [{ atoms: ["C"], bonds: [], used: [0], sum: 0, ring: false, left: rest }];
  const done = [];
  let states = 0;
  while (level.length) {
    if (states > MAX_STATES) return { tooMany: true, mf: hill(counts) };
    const next = new Map();
    const keep = (st) => {
      const k = key(st);
      if (!next.has(k)) (next.set(k, st), states++);
    };
    for (const st of level) {
      if (states > MAX_STATES) return { tooMany: true, mf: hill(counts) };
      const remaining = Object.values(st.left).reduce((a, b) => a + b, 0);
      if (remaining === 0) {
        if (st.sum === bondSum) done.push(st);
        if (st.sum < bondSum) grow(st, keep, bondSum, true);
        continue;
      }
      grow(st, keep, bondSum, false);
    }
    level = [...next.values()];
  }
  const named = new Map();
  const outside = new Set();
  for (const st of done) {
    const s = {
      atoms: st.atoms.map((el, i) => ({ el, h: VALENCE[el] - st.used[i] })),
      bonds: st.bonds.map((b) => ({ ...b })),
    };
    const n = nameParts(s);
    if (n.out && !["valence", "group", "ketene", "heteroBond"].includes(n.out)) outside.add(key(st));
    if (n.out || named.has(n.name) || unstable(s, n)) continue;
    const length = n.chain.length;
    named.set(n.name, { name: n.name, f: condensedFormula(n.structure, n), cls: n.cls, rank: rank(n), length });
  }
  const all = [...named.values()].sort((p, q) => p.rank - q.rank || q.length - p.length || (p.name < q.name ? -1 : 1));
  const isomers = all.slice(0, shown).map(({ name, f, cls }) => ({ name, f, cls }));
  return { count: all.length, isomers, outside: outside.size };
}

// Structures that are names but not compounds one could keep in a bottle:
// a triple bond or two double bonds on one atom inside a ring, an OH on a
// C=C carbon (an enol) or two on one carbon.
function unstable(s, n) {
  const ring = new Set(n.steps.find((x) => x.code === "parent").ring ? n.chain : []);
  const doubles = s.atoms.map(() => 0);
  const oh = s.atoms.map(() => 0);
  for (const b of s.bonds) {
    if (ring.has(b.a) && ring.has(b.b) && b.order === 3) return true;
    if (b.order === 2 && s.atoms[b.a].el === "C" && s.atoms[b.b].el === "C") (doubles[b.a]++, doubles[b.b]++);
    for (const [c, o] of [
      [b.a, b.b],
      [b.b, b.a],
    ])
      if (s.atoms[o].el === "O" && s.atoms[o].h === 1) oh[c]++;
  }
  return s.atoms.some((a, i) => oh[i] > 1 || (oh[i] && doubles[i]) || (ring.has(i) && doubles[i] > 1));
}

function rank(n) {
  const g = n.steps[0].kind;
  return g ? SENIORITY.indexOf(g) : SENIORITY.length;
}

// One more atom, one more bond order, or (when all atoms are placed) the
// closing of the ring or a raised bond order.
function grow(st, keep, bondSum, closing) {
  const free = (i) => VALENCE[st.atoms[i]] - st.used[i];
  const n = st.atoms.length;
  const remaining = Object.values(st.left).reduce((a, b) => a + b, 0);
  if (!closing) {
    for (const el of Object.keys(st.left)) {
      if (!st.left[el]) continue;
      for (let x = 0; x < n; x++) {
        if (st.atoms[x] !== "C" && el !== "C") continue;
        if (st.atoms[x] === "N") continue;
        // Bonds between carbons are raised once every atom is placed; only
        // the C=O of a carbonyl is made here.
        if (free(x) < 1) continue;
        const most = el === "O" && multiple(st, x) === 0 ? Math.min(2, free(x)) : 1;
        for (let order = 1; order <= most; order++) {
          if (st.sum + order + remaining - 1 > bondSum) break;
          const used = [...st.used, order];
          used[x] += order;
          keep({
            atoms: [...st.atoms, el],
            bonds: [...st.bonds, { a: x, b: n, order }],
            used,
            sum: st.sum + order,
            ring: st.ring,
            left: { ...st.left, [el]: st.left[el] - 1 },
          });
        }
      }
    }
    return;
  }
  // All atoms placed: raise a C–C bond's order or close the one ring. No
  // carbon gets two multiple bonds (C=C=C) or one beside an OH (an enol).
  const raisable = (a, b) => multiple(st, a, b) === 0 && !hydroxyl(st, a);
  st.bonds.forEach((b, i) => {
    if (st.atoms[b.a] !== "C" || st.atoms[b.b] !== "C" || b.order >= 3 || !free(b.a) || !free(b.b)) return;
    if (!raisable(b.a, b.b) || !raisable(b.b, b.a)) return;
    const used = [...st.used];
    used[b.a]++;
    used[b.b]++;
    const bonds = st.bonds.map((x, j) => (j === i ? { ...x, order: x.order + 1 } : x));
    keep({ ...st, bonds, used, sum: st.sum + 1 });
  });
  if (st.ring) return;
  for (let x = 0; x < n; x++)
    for (let y = x + 1; y < n; y++) {
      if (st.atoms[x] !== "C" || st.atoms[y] !== "C" || !free(x) || !free(y)) continue;
      if (st.bonds.some((b) => (b.a === x && b.b === y) || (b.a === y && b.b === x))) continue;
      const used = [...st.used];
      used[x]++;
      used[y]++;
      keep({ ...st, bonds: [...st.bonds, { a: x, b: y, order: 1 }], used, sum: st.sum + 1, ring: true });
    }
}

// How many multiple bonds atom a makes, leaving out its bond to b.
function multiple(st, a, b = -1) {
  let n = 0;
  for (const x of st.bonds) if (x.order > 1 && (x.a === a || x.b === a) && x.a !== b && x.b !== b) n++;
  return n;
}

// Whether carbon a carries an OH (an O with one bond, every atom placed).
function hydroxyl(st, a) {
  return st.bonds.some((x) => {
    const o = x.a === a ? x.b : x.b === a ? x.a : -1;
    return o >= 0 && st.atoms[o] === "O" && st.used[o] === 1;
  });
}

function countsOf(text) {
  const counts = {};
  const re = /([A-Z][a-z]?)([0-9]*)/g;
  let m;
  let seen = 0;
  while ((m = re.exec(text))) {
    counts[m[1]] = (counts[m[1]] || 0) + (m[2] ? Number(m[2]) : 1);
    seen += m[0].length;
  }
  return seen === text.length ? counts : null;
}
