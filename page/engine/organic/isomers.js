// The isomers within scope of a molecular formula: every structure of those
// atoms that the namer names, grown atom by atom from a carbon (each new atom
// bonded to one already there, one ring closure at most), duplicates dropped
// at each size by a colour-refinement key and at the end by name. Pure.

import { VALENCE, hill } from "./model.js";
import { nameStructure, SENIORITY } from "./namer.js";
import { condensedFormula } from "./condensed.js";

export const MAX_HEAVY = 10;
export const SHOWN = 10;

function key(st) {
  let labels = st.atoms.map((el) => el);
  for (let round = 0; round < st.atoms.length; round++) {
    const next = labels.map((l, i) => {
      const around = [];
      for (const b of st.bonds)
        if (b.a === i) around.push(b.order + labels[b.b]);
        else if (b.b === i) around.push(b.order + labels[b.a]);
      return `${l}[${around.sort().join()}]`;
    });
    const names = [...new Set(next)].sort();
    labels = next.map((l) => String(names.indexOf(l)) + st.atoms[next.indexOf(l)]);
  }
  return [...labels].sort().join() + "|" + st.bonds.map((b) => [labels[b.a], labels[b.b]].sort() + b.order).sort();
}

// Counts ({ C: 2, H: 4, O: 2 }) or a formula text → { count, isomers: [{ name, f, cls }],
// outside } (outside: how many more structures the tool does not name, such as ethers),
// or { tooMany: true } when the formula has more heavy atoms than are tried.
export function isomersOf(mf) {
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
  while (level.length) {
    const next = new Map();
    const keep = (st) => {
      const k = key(st);
      if (!next.has(k)) next.set(k, st);
    };
    for (const st of level) {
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
    const n = nameStructure(s);
    if (n.out && !["valence", "group", "ketene", "heteroBond"].includes(n.out)) outside.add(key(st));
    if (n.out || named.has(n.name) || unstable(s, n)) continue;
    const length = n.chain.length;
    named.set(n.name, { name: n.name, f: condensedFormula(n.structure, n), cls: n.cls, rank: rank(n), length });
  }
  const all = [...named.values()].sort((p, q) => p.rank - q.rank || q.length - p.length || (p.name < q.name ? -1 : 1));
  const isomers = all.slice(0, SHOWN).map(({ name, f, cls }) => ({ name, f, cls }));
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
        for (let order = 1; order <= Math.min(3, free(x), VALENCE[el]); order++) {
          if (st.sum + order + remaining - 1 > bondSum) break;
          if (el === "N" && order > 1) break;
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
  // All atoms placed: raise a C–C bond's order or close the one ring.
  st.bonds.forEach((b, i) => {
    if (st.atoms[b.a] !== "C" || st.atoms[b.b] !== "C" || b.order >= 3 || !free(b.a) || !free(b.b)) return;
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
