// The organic structure model and what every organic module shares of it.
//
// A structure is a plain object { atoms, bonds }:
//   atoms  [{ el, h }]: an element symbol and the hydrogens on that atom
//          (hydrogens are never atoms of their own)
//   bonds  [{ a, b, order }]: atom indices and the bond order (1, 2 or 3);
//          the bonds of a benzene ring alternate 1 and 2 and carry arom: true
// Pure: constant tables and functions of their arguments.

// How many bonds each element of the organic scope makes (hydrogens included).
export const VALENCE = { C: 4, N: 3, O: 2, F: 1, Cl: 1, Br: 1, I: 1 };
export const HALO = { F: "fluoro", Cl: "chloro", Br: "bromo", I: "iodo" };

// Chain stems by carbon count (1 to 30), and the multiplying prefixes.
export const STEMS = (
  ",meth,eth,prop,but,pent,hex,hept,oct,non,dec,undec,dodec,tridec,tetradec,pentadec,hexadec,heptadec," +
  "octadec,nonadec,icos,henicos,docos,tricos,tetracos,pentacos,hexacos,heptacos,octacos,nonacos,triacont"
).split(",");
export const MULT = ",,di,tri,tetra,penta,hexa,hepta,octa,nona,deca".split(",");

// Each atom's neighbours: [{ to, order }].
export function neighbours(s) {
  const adj = s.atoms.map(() => []);
  for (const b of s.bonds) {
    adj[b.a].push({ to: b.b, order: b.order });
    adj[b.b].push({ to: b.a, order: b.order });
  }
  return adj;
}

// The bonds an atom makes, hydrogens included.
export function bondCount(s, adj, i) {
  return adj[i].reduce((n, x) => n + x.order, s.atoms[i].h);
}

// The first atom whose bonds do not add up to its valence, or -1.
export function badValence(s, adj = neighbours(s)) {
  return s.atoms.findIndex((a, i) => !(a.h >= 0) || bondCount(s, adj, i) !== VALENCE[a.el]);
}

// What a message says of an atom whose bonds do not add up: which atom of
// its element it is, counted in atom order (the order the formula was
// written in), how many bonds it would make and how many it makes.
export function valenceData(s, adj, atom) {
  const el = s.atoms[atom].el;
  const ordinal = s.atoms.slice(0, atom + 1).filter((a) => a.el === el).length;
  return { atom, el, ordinal, bonds: bondCount(s, adj, atom), valence: VALENCE[el] };
}

// Element counts of a structure: { C: 2, H: 6, O: 1 }.
export function elementCounts(s) {
  const n = {};
  for (const a of s.atoms) {
    n[a.el] = (n[a.el] || 0) + 1;
    if (a.h) n.H = (n.H || 0) + a.h;
  }
  return n;
}

// A molecular formula in Hill order (C, H, then alphabetical), ASCII digits.
export function hill(counts) {
  const order = Object.keys(counts)
    .filter((e) => e !== "C" && e !== "H")
    .sort();
  if (!counts.C) order.unshift("H");
  else order.unshift("C", "H");
  return order
    .filter((e) => counts[e])
    .map((e) => e + (counts[e] > 1 ? counts[e] : ""))
    .join("");
}

export const molecularFormula = (s) => hill(elementCounts(s));

// Whether every atom is reachable from the first.
export function connected(s, adj = neighbours(s)) {
  if (s.atoms.length === 0) return false;
  const seen = new Set([0]);
  const todo = [0];
  while (todo.length) for (const x of adj[todo.pop()]) if (!seen.has(x.to)) (seen.add(x.to), todo.push(x.to));
  return seen.size === s.atoms.length;
}
