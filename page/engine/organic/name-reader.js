// Name → structure: every form the namer writes and the accepted others (the
// older locant style "2-propanol", "1-butene"; retained names "acetone",
// "toluene"; "ethylamine"). A name is parsed into its parts (prefixes with
// their locants, the parent's stem, its -ene/-yne and suffix), the
// structure is built from the parts, and the namer names it again: when the
// name read is not the one it writes ("4-methylpentane"), the reading says
// so. Locants left out are tried in every place; the name reads only when
// all places give one compound ("propene"), else it says locants are needed
// ("propanol"). Pure.

import { VALENCE, STEMS, MULT, HALO } from "./model.js";
import { nameParts, RETAINED, BENZENE_ONE, BENZENE_ALT } from "./namer.js";

// Retained and older names → the systematic ones the parser reads.
const OTHER = new Map();
for (const [sys, ret] of Object.entries(RETAINED)) OTHER.set(ret, sys);
for (const [sys, alts] of Object.entries(BENZENE_ALT)) for (const a of alts) OTHER.set(a, sys);
const RETAINED_RING = [...Object.entries(BENZENE_ONE), ["amine", "phenylamine"], ["amine", "benzenamine"]];
const ESTER_ANION = { formate: "methanoate", acetate: "ethanoate", propionate: "propanoate", butyrate: "butanoate" };

const SUBST = [];
for (let k = STEMS.length - 1; k >= 1; k--) SUBST.push([STEMS[k] + "yl", { alkyl: k }]);
for (const [el, word] of Object.entries(HALO)) SUBST.push([word, { el }]);
SUBST.push(["hydroxy", { group: "OH" }], ["oxo", { group: "O" }], ["amino", { group: "NH2" }]);
SUBST.push(["phenyl", { ring: 6, aromatic: true }]);
for (let k = 8; k >= 3; k--) SUBST.push([`cyclo${STEMS[k]}yl`, { ring: k }]);
const MULTS = MULT.map((m, k) => [m, k]).filter(([m]) => m);
const SUFFIXES = [
  ["carboxylic acid", "acid", true],
  ["carboxylate", "ester", true],
  ["carbaldehyde", "ald", true],
  ["oic acid", "acid"],
  ["oate", "ester"],
  ["amine", "amine"],
  ["one", "ket"],
  ["ol", "ol"],
  ["al", "ald"],
];
const ACYL = new Set(["acid", "ester", "ald"]);
const LOCS = /^(\d+(?:,\d+)*)-/;

function readLocs(s, at) {
  const m = LOCS.exec(s.slice(at));
  return m ? { locs: m[1].split(",").map(Number), at: at + m[0].length } : null;
}

// A multiplier then a word from `words` at `at`: every way it reads.
function multWord(s, at, words) {
  const found = [];
  for (const [m, k] of [["", 1], ...MULTS])
    for (const [w, info, ...rest] of words)
      if (s.startsWith(m + w, at)) found.push({ k, word: w, info, rest, at: at + m.length + w.length });
  return found;
}

// The parent and its components from `at` to the end, or null.
function readParent(s, at, front) {
  if (/^benzen(?:e|a)/.test(s.slice(at)) || RETAINED_RING.some(([, w]) => s.startsWith(w, at))) {
    const retained = RETAINED_RING.find(([, w]) => s.slice(at) === w);
    if (retained)
      return {
        ring: true,
        aromatic: true,
        n: 6,
        comps: [{ kind: retained[0], locs: [1], k: 1, ring: ACYL.has(retained[0]) }],
      };
    let i = at + (s.startsWith("benzene", at) ? 7 : 6);
    if (i === s.length) return { ring: true, aromatic: true, n: 6, comps: [] };
    const l = (s[i] === "-" && readLocs(s, i + 1)) || null;
    if (l) i = l.at;
    for (const r of multWord(s, i, SUFFIXES))
      if (r.at === s.length && (r.rest[0] || ["ol", "amine"].includes(r.word)))
        return {
          ring: true,
          aromatic: true,
          n: 6,
          comps: [{ kind: r.info, locs: l?.locs || front, k: r.k, ring: r.rest[0] }],
        };
    return null;
  }
  let i = at;
  const ring = s.startsWith("cyclo", i);
  if (ring) i += 5;
  for (let n = STEMS.length - 1; n >= 1; n--) {
    if (!s.startsWith(STEMS[n], i)) continue;
    const parsed = readComponents(s, i + STEMS[n].length, front);
    if (parsed) return { ring, aromatic: false, n, comps: parsed };
  }
  return null;
}

// "-1,3-dien-5-yne", "ane", "-2-ol", "anedioic acid": the components.
function readComponents(s, at, front) {
  let i = at;
  if (s[i] === "a" && !s.startsWith("an", i)) i++;
  else if (s.startsWith("a-", i)) i++;
  const comps = [];
  let locsFront = front;
  const take = (k) => {
    if (!locsFront || locsFront.length !== k) return null;
    const l = locsFront;
    locsFront = null;
    return l;
  };
  // Unsaturation: "an", or "en"/"yn" each with locants and a multiplier.
  if (s.startsWith("an", i)) {
    i += 2;
  } else {
    for (const word of ["en", "yn"]) {
      let j = i;
      let locs = null;
      if (s[j] === "-") {
        const l = readLocs(s, j + 1);
        if (!l) break;
        locs = l.locs;
        j = l.at;
      }
      const m = multWord(s, j, [[word, word]]).filter((r) => r.k === 1 || s.startsWith(MULT[r.k], j));
      const best = m[m.length - 1];
      if (!best) continue;
      comps.push({ kind: word, locs: locs || take(best.k), k: best.k });
      i = best.at;
      if (s.startsWith("e-", i)) i++;
    }
    if (!comps.length) return null;
  }
  if (s[i] === "e") i++;
  if (i === s.length) return locsFront && comps.length ? null : comps;
  let locs = null;
  if (s[i] === "-") {
    const l = readLocs(s, i + 1);
    if (!l) return null;
    locs = l.locs;
    i = l.at;
  }
  for (const r of multWord(s, i, SUFFIXES))
    if (r.at === s.length) {
      comps.push({ kind: r.info, locs: locs || take(r.k), k: r.k, ring: !!r.rest[0] });
      return comps;
    }
  return null;
}

// A stereodescriptor in front ("trans-", "(E)-"): read past, and said to be
// outside the tool.
const STEREO = /^(?:cis|trans|\(?[ez]\)?)-/;

// The whole name → parts: { prefixes, parent, ester?, stereo? }, or null.
export function parseName(raw) {
  let s = String(raw).toLowerCase().trim().replace(/\s+/g, " ");
  const stereo = STEREO.exec(s)?.[0];
  if (stereo) s = s.slice(stereo.length);
  s = OTHER.get(s) || s;
  let ester = null;
  const words = s.split(" ");
  if (words.length === 2 && !s.endsWith(" acid")) {
    const alkyl = SUBST.find(([w, info]) => info.alkyl && w === words[0]);
    if (!alkyl) return null;
    let anion = ESTER_ANION[words[1]] || words[1];
    const retained = OTHER.get(anion.replace(/ate$/, "ic acid"));
    if (retained) anion = retained.replace(/oic acid$/, "oate");
    if (!/(oate|benzoate|carboxylate)$/.test(anion)) return null;
    ester = alkyl[1].alkyl;
    s = anion;
  }
  const am = /^([a-z]+)ylamine$/.exec(s);
  if (am && STEMS.includes(am[1])) s = am[1] + "an-1-amine";
  const parts = readPrefixes(s, 0, [], ester, false) || readPrefixes(s, 0, [], ester, true);
  return parts && stereo ? { ...parts, stereo } : parts;
}

// Prefixes from `at`, then the parent. `loose` also reads locants without
// their multiplier ("2,3-methylbutane"), noting the slip.
function readPrefixes(s, at, prefixes, ester, loose) {
  const l = readLocs(s, at);
  const i = l ? l.at : at;
  for (const r of multWord(s, i, SUBST)) {
    const slip = loose && l && r.k === 1 && l.locs.length > 1;
    if (l && l.locs.length !== r.k && !slip) continue;
    const next = s[r.at] === "-" ? r.at + 1 : r.at;
    const p = { ...r.info, k: slip ? l.locs.length : r.k, locs: l ? l.locs : null, slip: slip ? r.word : undefined };
    const got = readPrefixes(s, next, [...prefixes, p], ester, loose);
    if (got) return got;
  }
  const parent = readParent(s, i, l ? l.locs : null);
  return parent ? { prefixes, parent, ester } : null;
}

// Parts with every locant known → a structure, or null when impossible.
export function buildStructure(parts) {
  const { parent, prefixes } = parts;
  const atoms = [];
  const bonds = [];
  const add = (el) => atoms.push({ el, h: 0 }) - 1;
  const bond = (a, b, order = 1) => bonds.push({ a, b, order });
  const n = parent.n;
  for (let i = 0; i < n; i++) add("C");
  for (let i = 0; i + 1 < n; i++) bond(i, i + 1);
  if (parent.ring) bond(n - 1, 0);
  const bondAt = (loc) =>
    bonds.find((b) => (b.a === loc - 1 && b.b === loc) || (b.a === n - 1 && b.b === 0 && loc === n));
  if (parent.aromatic)
    bonds.forEach((b, i) => {
      b.order = i % 2 ? 1 : 2;
      b.arom = true;
    });
  const okLoc = (loc) => Number.isInteger(loc) && loc >= 1 && loc <= n;
  for (const c of parent.comps) {
    if (c.locs.length !== c.k || !c.locs.every(okLoc)) return null;
    for (const loc of c.locs) {
      const at = loc - 1;
      if (c.kind === "en" || c.kind === "yn") {
        const b = bondAt(loc);
        if (!b || b.order !== 1) return null;
        b.order = c.kind === "en" ? 2 : 3;
        continue;
      }
      let c1 = at;
      if (c.ring) {
        c1 = add("C");
        bond(at, c1);
      }
      if (c.kind === "ol") bond(c1, add("O"));
      else if (c.kind === "amine") bond(c1, add("N"));
      else if (c.kind === "ket" || c.kind === "ald") bond(c1, add("O"), 2);
      else {
        bond(c1, add("O"), 2);
        const o = add("O");
        bond(c1, o);
        if (c.kind === "ester") {
          if (!parts.ester) return null;
          let prev = o;
          for (let k = 0; k < parts.ester; k++) bond(prev, (prev = add("C")));
        }
      }
    }
  }
  if (parts.ester && !parent.comps.some((c) => c.kind === "ester")) return null;
  for (const p of prefixes) {
    if (p.locs.length !== p.k || !p.locs.every(okLoc)) return null;
    for (const loc of p.locs) {
      if (p.ring) {
        const ring = Array.from({ length: p.ring }, () => add("C"));
        ring.forEach((a, i) => {
          bond(a, ring[(i + 1) % p.ring], p.aromatic ? 2 - (i % 2) : 1);
          if (p.aromatic) bonds[bonds.length - 1].arom = true;
        });
        bond(loc - 1, ring[0]);
      } else if (p.alkyl) {
        let prev = loc - 1;
        for (let k = 0; k < p.alkyl; k++) bond(prev, (prev = add("C")));
      } else if (p.el) bond(loc - 1, add(p.el));
      else bond(loc - 1, add(p.group === "NH2" ? "N" : "O"), p.group === "O" ? 2 : 1);
    }
  }
  const used = atoms.map(() => 0);
  for (const b of bonds) ((used[b.a] += b.order), (used[b.b] += b.order));
  for (let i = 0; i < atoms.length; i++) {
    atoms[i].h = VALENCE[atoms[i].el] - used[i];
    if (atoms[i].h < 0) return null;
  }
  return { atoms, bonds };
}

// Locant sets for k groups among positions 1..max (repeats allowed).
function locantSets(k, max) {
  const sets = [];
  const grow = (from, set) => {
    if (set.length === k) return sets.push(set);
    for (let l = from; l <= max; l++) grow(l, [...set, l]);
  };
  grow(1, []);
  return sets;
}

// A name → { structure, named, parts, preferred } | { code, ... }.
export function readOrganicName(raw) {
  const parts = parseName(raw);
  if (!parts) return { code: "notRead" };
  const { n, ring } = parts.parent;
  for (const c of parts.parent.comps)
    if (!c.locs && !ring && ACYL.has(c.kind)) c.locs = c.k === 1 ? [1] : c.k === 2 ? [1, n] : null;
  const written = [...parts.parent.comps, ...parts.prefixes].some((x) => x.locs);
  const bare = parts.parent.comps.filter((c) => !c.locs && c.k === 1);
  const first = bare.find((c) => c.kind !== "en" && c.kind !== "yn") || bare[0];
  if (written && first && (ring || n === 2)) first.locs = [1];
  const open = [...parts.parent.comps, ...parts.prefixes].filter((x) => !x.locs);
  let options = [[]];
  for (const x of open) {
    const max =
      x.kind === "en" || x.kind === "yn" ? (parts.parent.ring ? parts.parent.n : parts.parent.n - 1) : parts.parent.n;
    const sets = locantSets(x.k, max);
    options = options.flatMap((o) => sets.map((set) => [...o, set]));
    if (options.length > 4000) return { code: "locantsNeeded", names: [] };
  }
  const found = new Map();
  for (const o of options) {
    const fill = new Map(open.map((x, i) => [x, o[i]]));
    const full = {
      ester: parts.ester,
      prefixes: parts.prefixes.map((p) => (fill.has(p) ? { ...p, locs: fill.get(p) } : p)),
      parent: {
        ...parts.parent,
        comps: parts.parent.comps.map((c) => (fill.has(c) ? { ...c, locs: fill.get(c) } : c)),
      },
    };
    const s = buildStructure(full);
    if (!s) continue;
    const named = nameParts(s);
    if (!named.out && !sameGroups(named, full)) continue;
    const key = named.out ? JSON.stringify(s) : named.name;
    if (!found.has(key)) found.set(key, { structure: s, named });
  }
  if ([...found.values()].some((f) => !f.named.out)) for (const [k, f] of found) if (f.named.out) found.delete(k);
  if (found.size === 0) return { code: "impossible" };
  if (found.size > 1)
    return {
      code: "locantsNeeded",
      names: [...found.values()]
        .filter((f) => !f.named.out && f.named.chain.length === parts.parent.n)
        .map((f) => f.named.name),
    };
  const [{ structure, named }] = found.values();
  if (named.out) return { code: "outside", reason: named.out, structure };
  const typed = String(raw).toLowerCase().trim().replace(/\s+/g, " ");
  const plain = parts.stereo ? typed.slice(parts.stereo.length) : typed;
  const preferred = plain === named.name || named.alt.includes(plain);
  const slips = parts.prefixes.filter((p) => p.slip).map((p) => ({ code: "multiplier", prefix: p.slip, count: p.k }));
  if (parts.stereo) slips.push({ code: "stereo", written: parts.stereo.slice(0, -1) });
  return { structure: named.structure, named, parts, preferred, slips };
}

// Whether the structure built has the principal group the name gives it:
// an OH put on the carbon of an -al makes an acid, not a hydroxyaldehyde.
function sameGroups(named, parts) {
  const suffix = parts.parent.comps.find((c) => !["en", "yn"].includes(c.kind));
  const group = named.steps[0];
  return suffix ? group.kind === suffix.kind && group.count === suffix.k : !group.kind;
}
