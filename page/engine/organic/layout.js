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
//                continuation turns 60 degrees the way that crowds least, and
//                the branches of each main-chain atom turn a little as a whole
//                when that keeps them off the branches already placed
//   hydrogens    only those asked for (all in a displayed formula), in the
//                widest gaps between the bonds of their atom
//
// Pure: a structure in, positions out.

const D = Math.PI / 180;
const ROTATE = [0, 15, -15, 30, -30, 45, -45].map((d) => d * D);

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

// The widest gap between the angles `taken`: [its start, its width].
export function widestGap(taken) {
  const a = taken.slice().sort((x, y) => x - y);
  let start = 0,
    wide = -1;
  a.forEach((x, i) => {
    const g = (i + 1 < a.length ? a[i + 1] : a[0] + 2 * Math.PI) - x;
    if (g > wide + 1e-9) ((wide = g), (start = x));
  });
  return [start, wide];
}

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
        if (q && j !== i && !n[i].some(([k]) => k === j))
          e += 1 / ((p[i][0] - q[0]) ** 2 + (p[i][1] - q[1]) ** 2 + 1e-6) ** 2;
      });
    return e;
  };
  // Places the unplaced neighbours of i and theirs, turned by `turn`; returns the atoms placed.
  const grow = (p, i, turn = 0) => {
    const kids = n[i].filter(([j]) => !p[j]).map(([j]) => j);
    if (!kids.length) return [];
    const a = taken(p, i);
    let dirs = gapAngles(a, kids.length).map((x) => x + turn);
    if (a.length === 1 && kids.length === 1) {
      const back = a[0] + Math.PI;
      const options = sp(i) ? [back] : [back - 60 * D, back + 60 * D];
      const e = options.map((x) => ((p[kids[0]] = at(p[i], x)), crowd(p, kids)));
      dirs = [options[e.indexOf(Math.min(...e))]];
    }
    kids.forEach((j, k) => (p[j] = at(p[i], dirs[k])));
    return kids.concat(...kids.map((j) => grow(p, j)));
  };
  for (const c of main) {
    let best = null;
    for (const r of ROTATE) {
      const p = pos.slice();
      const placed = grow(p, c, r);
      const e = crowd(p, placed) * (1 + Math.abs(r));
      if (!best || e < best.e - 1e-9) best = { e, p };
      if (!placed.length) break;
    }
    best.p.forEach((q, j) => (pos[j] = q));
  }
  // Anything the chain does not reach (not met in a well-formed structure) grows from atom 0's side.
  s.atoms.forEach((_, i) => pos[i] || ((pos[i] = [0, -1.5]), grow(pos, i)));
  // Hydrogens: a fan in the widest gap, turned a little where that crowds less.
  const atoms = s.atoms.slice();
  const bonds = s.bonds.slice();
  s.atoms.forEach((_, i) => {
    const k = hydrogens(i);
    if (!k) return;
    const fan = gapAngles(taken(pos, i), k);
    const js = fan.map(() => atoms.push({ el: "H", h: 0 }) - 1);
    js.forEach((j) => {
      bonds.push({ a: i, b: j, order: 1 });
      n.push([[i]]);
    });
    let best = null;
    for (const r of ROTATE) {
      fan.forEach((x, m) => (pos[js[m]] = at(pos[i], x + r, hLength)));
      const e = crowd(pos, js) * (1 + Math.abs(r));
      if (!best || e < best.e - 1e-9) best = { e, r };
    }
    fan.forEach((x, m) => (pos[js[m]] = at(pos[i], x + best.r, hLength)));
    js.forEach((j) => n[i].push([j]));
  });
  return { atoms, bonds, pos, ring };
}
