// Layout of an organic structure for its drawings: a position for every atom,
// in bond lengths, y pointing up.
//
// The page's own code rather than a general depiction library: the structures
// drawn are trees hung on one main chain or one ring, which a zigzag, a regular
// polygon and a greedy placement of the branches lay out in a few kilobytes,
// where a library that lays out any molecule adds hundreds of kilobytes that
// the page would parse at every start-up.
//
//   main chain   a zigzag at 120 degrees from left to right, chain[0] first;
//                straight through a carbon with a triple bond (or two doubles)
//   ring         a regular polygon, chain[0] at the top, numbered clockwise
//   branches     outward, the free angle around an atom shared evenly; a lone
//                continuation turns 60 degrees the way that crowds least, a fan
//                of branches turns a little as a whole where that crowds less,
//                and each main-chain atom's branches are placed a second time
//                once all the others stand
//   hydrogens    only those asked for (all in a displayed formula), in the
//                widest gaps between the bonds of their atom
//   crowding     atoms still too close are pushed apart, bond lengths held and
//                the main chain fixed, unless that crosses bonds
//
// Pure: a structure in, positions out.

const D = Math.PI / 180;
const ROTATE = [0, 15, -15, 30, -30, 45, -45].map((d) => d * D);
// Branches of a chain atom are tried turned as a whole, and drawn closer together.
const TRIALS = ROTATE.flatMap((r) => [
  [r, 1],
  [r, 0.6],
]);

export function neighbours(s) {
  const n = s.atoms.map(() => []);
  for (const b of s.bonds) (n[b.a].push([b.b, b]), n[b.b].push([b.a, b]));
  return n;
}

// True when the chain closes on itself: a ring drawn as a polygon.
export const isRing = (s, chain) =>
  chain.length > 2 &&
  s.bonds.some(
    (b) =>
      (b.a === chain[0]) + (b.b === chain[0]) + (b.a === chain.at(-1)) + (b.b === chain.at(-1)) === 2 && b.a !== b.b,
  );

const angle = (p, q) => Math.atan2(q[1] - p[1], q[0] - p[0]);
const at = (p, a, r = 1) => [p[0] + r * Math.cos(a), p[1] + r * Math.sin(a)];

// The gaps between the angles `taken`, each [its start, its width], and the widest.
export function gaps(taken) {
  const a = taken.slice().sort((x, y) => x - y);
  return a.map((x, i) => [x, (i + 1 < a.length ? a[i + 1] : a[0] + 2 * Math.PI) - x]);
}
export const widestGap = (taken) => gaps(taken).reduce((w, g) => (g[1] > w[1] + 1e-9 ? g : w), [0, -1]);

// The angles of k new bonds, evenly in the widest gap between the angles
// `taken` (all round when nothing is taken).
export function gapAngles(taken, k) {
  if (!taken.length) return k === 2 ? [90 * D, -30 * D] : Array.from({ length: k }, (_, j) => (j * 2 * Math.PI) / k);
  const [start, wide] = widestGap(taken);
  return Array.from({ length: k }, (_, j) => start + (wide * (j + 1)) / (k + 1));
}

// layout(structure, chain, hydrogens, hLength) → { atoms, bonds, pos, ring }:
// the structure with the hydrogens asked for added as atoms (hydrogens(i) is
// how many atom i shows, at hLength bond lengths), and a position for each atom.
export function layout(s, chain = [], hydrogens = () => 0, hLength = 0.8) {
  const n = neighbours(s);
  const atoms = s.atoms.slice();
  const bonds = s.bonds.slice();
  // The hydrogens drawn as atoms, after the structure's atoms.
  const hs = s.atoms.map((_, i) =>
    Array.from({ length: hydrogens(i) }, () => {
      const j = atoms.push({ el: "H", h: 0 }) - 1;
      bonds.push({ a: i, b: j, order: 1 });
      return j;
    }),
  );
  const bonded = neighbours({ atoms, bonds }).map((js) => new Set(js.map(([j]) => j)));
  const pos = [];
  const sp = (i) => n[i].some(([, b]) => b.order === 3) || n[i].filter(([, b]) => b.order === 2 && !b.arom).length > 1;
  const main = chain.length ? chain : [0];
  const ring = isRing(s, main);
  if (ring) {
    const r = 0.5 / Math.sin(Math.PI / main.length);
    main.forEach((c, k) => (pos[c] = at([0, 0], (90 - (k * 360) / main.length) * D, r)));
  } else {
    let h = 30 * D,
      t = -1;
    main.forEach((c, k) => {
      if (!k) return (pos[c] = [0, 0]);
      pos[c] = at(pos[main[k - 1]], h);
      if (!sp(c)) ((h += t * 60 * D), (t = -t));
    });
  }
  // The directions of the bonds placed at i; a ring atom counts the ring's inside as taken.
  const inRing = new Set(ring ? main : []);
  const taken = (p, i) =>
    n[i]
      .filter(([j]) => p[j])
      .map(([j]) => angle(p[i], p[j]))
      .concat(inRing.has(i) ? [angle(p[i], [0, 0])] : []);
  // Crowding of the atoms in `fresh` by every other placed atom they are not bonded to.
  const crowd = (p, fresh) => {
    let e = 0;
    for (const i of fresh)
      p.forEach((q, j) => {
        if (q && j !== i && !bonded[i].has(j)) e += 1 / ((p[i][0] - q[0]) ** 2 + (p[i][1] - q[1]) ** 2 + 1e-6) ** 3;
      });
    return e;
  };
  // The hydrogens of i: a fan in the widest gap, turned a little where that crowds less.
  const fan = (p, i) => {
    const js = hs[i];
    const a = gapAngles(taken(p, i), js.length);
    let best = null;
    for (const r of js.length ? ROTATE : []) {
      js.forEach((j, m) => (p[j] = at(p[i], a[m] + r, hLength)));
      const e = crowd(p, js) + 0.2 * Math.abs(r);
      if (!best || e < best.e - 1e-9) best = { e, r };
    }
    js.forEach((j, m) => (p[j] = at(p[i], a[m] + best.r, hLength)));
    return js;
  };
  // Places the unplaced neighbours of i and theirs, turned by `turn`, then
  // their hydrogens; returns the atoms placed.
  const grow = (p, i, turn = 0, close = 1) => {
    const kids = n[i].filter(([j]) => !p[j]).map(([j]) => j);
    const a = taken(p, i);
    const g = gapAngles(a, kids.length);
    const mid = (g[0] + g.at(-1)) / 2;
    let dirs = g.map((x) => mid + (x - mid) * close + turn);
    if (a.length === 1 && kids.length === 1) {
      const back = a[0] + Math.PI;
      const options = sp(i) ? [back] : [back - 60 * D, back + 60 * D];
      const e = options.map((x) => ((p[kids[0]] = at(p[i], x)), crowd(p, kids)));
      dirs = [options[e.indexOf(Math.min(...e))]];
    }
    // A fan of branches further out turns as a whole where that crowds less.
    let best = null;
    for (const r of kids.length > 1 && !turn && close === 1 ? ROTATE : [0]) {
      kids.forEach((j, k) => (p[j] = at(p[i], dirs[k] + r)));
      const e = crowd(p, kids) + 0.2 * Math.abs(r);
      if (!best || e < best.e - 1e-9) best = { e, r };
    }
    kids.forEach((j, k) => (p[j] = at(p[i], dirs[k] + best.r)));
    return kids.concat(...kids.map((j) => grow(p, j)));
  };
  // Twice along the chain: the second time each atom's branches are placed
  // again knowing the branches of the atoms after it.
  const branches = new Map();
  for (const c of main.concat(main)) {
    let best = null;
    const base = pos.slice();
    for (const j of branches.get(c) || []) base[j] = undefined;
    const branched = n[c].some(([j]) => !base[j]);
    for (const [r, close] of branched ? TRIALS : [[0, 1]]) {
      const p = base.slice();
      const placed = grow(p, c, r, close);
      const e = crowd(p, placed) + 0.2 * (Math.abs(r) + 1 - close);
      if (!best || e < best.e - 1e-9) best = { e, p, placed };
    }
    branches.set(c, best.placed);
    best.p.forEach((q, j) => (pos[j] = q));
  }
  // Anything the chain does not reach (not met in a well-formed structure) grows from below atom 0.
  s.atoms.forEach((_, i) => pos[i] || ((pos[i] = [0, -1.5]), grow(pos, i)));
  s.atoms.forEach((_, i) => fan(pos, i));
  // Kept only where pushing atoms apart crossed no more bonds than before.
  const before = pos.map((q) => q.slice());
  const crossed = crossings(pos, bonds);
  relax(pos, atoms, bonded, new Set(main));
  return { atoms, bonds, pos: crossings(pos, bonds) > crossed ? before : pos, ring };
}

// Where atoms still crowd each other (dense branching, the hydrogens of a
// displayed formula), pushes them apart while bond lengths and the angles at
// each atom are held as drawn, the main chain staying where it is: position
// by position, a few dozen rounds.
const NEAR = 1.1; // the least distance kept between atoms, in bond lengths (0.5 for a hydrogen)
function relax(pos, atoms, bonded, fixed) {
  const least = (i, j) => (atoms[i].el === "H" || atoms[j].el === "H" ? 0.5 : NEAR);
  const d = (i, j) => Math.hypot(pos[i][0] - pos[j][0], pos[i][1] - pos[j][1]);
  // Held distances: bonds, and the angles between heavy atoms (pairs bonded to
  // one atom); a hydrogen may turn about its atom, but not close to its neighbours.
  const held = [];
  const free = [];
  const heavy = (i) => atoms[i].el !== "H";
  pos.forEach((_, i) =>
    pos.forEach((__, j) => {
      if (j <= i) return;
      const one = [...bonded[i]].some((k) => bonded[j].has(k));
      if (bonded[i].has(j) || (one && heavy(i) && heavy(j) && fixed.has(i) && fixed.has(j))) held.push([i, j, d(i, j)]);
      // Atoms further apart than this do not come near in the few rounds there are.
      else if (d(i, j) < 2.5) free.push([i, j, one ? Math.max(0.85 * d(i, j), least(i, j)) : least(i, j)]);
    }),
  );
  const move = (i, j, want) => {
    const now = d(i, j) || 1e-6;
    const [fi, fj] = [fixed.has(i), fixed.has(j)];
    if (fi && fj) return;
    const k = (want - now) / now / (fi || fj ? 1 : 2);
    const dx = (pos[j][0] - pos[i][0]) * k;
    const dy = (pos[j][1] - pos[i][1]) * k;
    if (!fi) ((pos[i][0] -= dx), (pos[i][1] -= dy));
    if (!fj) ((pos[j][0] += dx), (pos[j][1] += dy));
  };
  for (let round = 0; round < 60; round++) {
    const close = free.filter(([i, j, want]) => d(i, j) < want);
    if (!close.length) return;
    for (const [i, j, want] of close) move(i, j, want);
    for (let k = 0; k < 3; k++) for (const [i, j, want] of held) move(i, j, want);
  }
}

// How many pairs of bonds without a shared atom cross.
function crossings(pos, bonds) {
  const side = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
  let k = 0;
  bonds.forEach((b, i) =>
    bonds.slice(i + 1).forEach((c) => {
      const [p, q, r, t] = [b.a, b.b, c.a, c.b].map((j) => pos[j]);
      if (
        b.a !== c.a &&
        b.a !== c.b &&
        b.b !== c.a &&
        b.b !== c.b &&
        side(p, q, r) * side(p, q, t) < 0 &&
        side(r, t, p) * side(r, t, q) < 0
      )
        k++;
    }),
  );
  return k;
}
