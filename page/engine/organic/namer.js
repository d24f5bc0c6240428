// Structure → systematic substitutive name, as school syllabi teach it with the
// current locant placement ("propan-2-ol", "but-2-ene"), and the reasoning as
// data: the principal characteristic group, the parent chain or ring, the
// numbering and the prefixes. Pure.
//
// The parent is chosen by the ordered criteria of substitutive nomenclature:
// most principal groups, then (a ring beats a chain) the longest chain, most
// multiple bonds, most double bonds, lowest locants for the principal groups,
// then for the multiple bonds together, then for the double bonds, most
// substituent prefixes, lowest locants for all prefixes, lowest locants for
// the prefix cited first in alphabetical order. Each candidate chain or ring,
// in each direction, gets a key of these in that order; the least key wins.

import { HALO, STEMS, MULT, neighbours, badValence, molecularFormula, connected } from "./model.js";

// The characteristic groups that can be the principal one, most senior first.
export const SENIORITY = ["acid", "ester", "ald", "ket", "ol", "amine"];
export const CLASS_OF = {
  acid: "carboxylic acid",
  ester: "ester",
  ald: "aldehyde",
  ket: "ketone",
  ol: "alcohol",
  amine: "amine",
};
const ACYL = new Set(["acid", "ester", "ald"]);
export const CHAIN_SUFFIX = { acid: "oic acid", ester: "oate", ald: "al", ket: "one", ol: "ol", amine: "amine" };
export const RING_SUFFIX = {
  acid: "carboxylic acid",
  ester: "carboxylate",
  ald: "carbaldehyde",
  ket: "one",
  ol: "ol",
  amine: "amine",
};
// Benzene with one principal group: the retained names IUPAC prefers.
export const BENZENE_ONE = {
  acid: "benzoic acid",
  ester: "benzoate",
  ald: "benzaldehyde",
  ol: "phenol",
  amine: "aniline",
};
// The criteria of the key, in order (see above).
export const CRITERIA = [
  "groups",
  "length",
  "multiple",
  "double",
  "principal",
  "multipleLocants",
  "doubleLocants",
  "substituents",
  "prefixLocants",
  "alphabetical",
];

// Retained and common names beside the systematic ones; the first two are
// the names this tool gives (formic acid, acetic acid).
export const RETAINED = {
  "methanoic acid": "formic acid",
  "ethanoic acid": "acetic acid",
  methanal: "formaldehyde",
  ethanal: "acetaldehyde",
  propanone: "acetone",
  ethyne: "acetylene",
  methylbenzene: "toluene",
  trichloromethane: "chloroform",
  "ethane-1,2-diol": "ethylene glycol",
  "propane-1,2,3-triol": "glycerol",
  "ethanedioic acid": "oxalic acid",
  "propanoic acid": "propionic acid",
  "butanoic acid": "butyric acid",
  phenylmethanol: "benzyl alcohol",
  methanol: "methyl alcohol",
  ethanol: "ethyl alcohol",
  "propan-2-ol": "isopropyl alcohol",
  "1-phenylethanone": "acetophenone",
};
const NAME_IS_RETAINED = new Set(["methanoic acid", "ethanoic acid"]);
export const BENZENE_ALT = {
  "benzoic acid": ["benzenecarboxylic acid"],
  benzaldehyde: ["benzenecarbaldehyde"],
  aniline: ["benzenamine", "phenylamine"],
};

const out = (code, data) => ({ out: code, ...data });
const cmp = (x, y) => {
  if (Array.isArray(x)) {
    for (let i = 0; i < x.length && i < y.length; i++) if (x[i] !== y[i]) return x[i] - y[i];
    return x.length - y.length;
  }
  return x - y;
};
function firstDiff(k1, k2) {
  for (let i = 0; i < k1.length; i++) if (cmp(k1[i], k2[i]) !== 0) return i;
  return -1;
}
const better = (k1, k2) => {
  const i = firstDiff(k1, k2);
  return i >= 0 && cmp(k1[i], k2[i]) < 0;
};

// What each heteroatom is and which carbonyl each carbon carries.
function survey(s, adj) {
  const on = s.atoms.map(() => []);
  for (let i = 0; i < s.atoms.length; i++) {
    const a = s.atoms[i];
    if (a.el === "C") continue;
    const nb = adj[i];
    if (!nb.every((x) => s.atoms[x.to].el === "C")) return out("heteroBond", { atom: i });
    const c = nb[0]?.to;
    if (a.el === "O" && nb.length === 1 && a.h === 1) on[c].push({ kind: "OH", atom: i });
    else if (a.el === "O" && nb.length === 1 && nb[0].order === 2) on[c].push({ kind: "O", atom: i });
    else if (a.el === "O" && nb.length === 2) {
      on[c].push({ kind: "OR", atom: i, via: nb[1].to });
      on[nb[1].to].push({ kind: "OR", atom: i, via: c });
    } else if (a.el === "N" && nb.length === 1 && a.h === 2) on[c].push({ kind: "NH2", atom: i });
    else if (HALO[a.el] && nb.length === 1) on[c].push({ kind: "X", atom: i, el: a.el });
    else return out(a.el === "N" ? "nitrogenGroup" : "group", { atom: i });
  }
  const carbonyl = s.atoms.map(() => null);
  for (let c = 0; c < s.atoms.length; c++) {
    const o = on[c];
    const oxo = o.filter((k) => k.kind === "O").length;
    if (oxo > 1) return out("group", { atom: c });
    if (oxo === 0) continue;
    const others = o.filter((k) => k.kind !== "O");
    if (others.length === 0 && !s.atoms[c].h && adj[c].filter((x) => x.order === 1).length < 2) return out("ketene");
    if (others.length === 0) carbonyl[c] = s.atoms[c].h ? "ald" : "ket";
    else if (others.length === 1 && others[0].kind === "OH") carbonyl[c] = "acid";
    else if (others.length === 1 && others[0].kind === "OR") carbonyl[c] = "ester";
    else return out(others.some((k) => k.kind === "NH2") ? "amide" : "acylGroup", { atom: c });
  }
  for (let c = 0; c < s.atoms.length; c++)
    for (const k of on[c])
      if (k.kind === "OR" && carbonyl[c] !== "ester" && carbonyl[k.via] !== "ester")
        return out("ether", { atom: k.atom });
      else if (k.kind === "OR" && carbonyl[c] === "ester" && carbonyl[k.via] === "ester")
        return out("group", { atom: k.atom });
  return { on, carbonyl };
}

// The principal groups: [{ c, kind }] of the most senior kind present.
function principalGroups(s, sv) {
  const found = [];
  for (let c = 0; c < s.atoms.length; c++) {
    if (s.atoms[c].el !== "C") continue;
    if (sv.carbonyl[c]) found.push({ c, kind: sv.carbonyl[c] });
    for (const k of sv.on[c])
      if (k.kind === "OH" && sv.carbonyl[c] !== "acid") found.push({ c, kind: "ol", atom: k.atom });
      else if (k.kind === "NH2") found.push({ c, kind: "amine", atom: k.atom });
  }
  const top = SENIORITY.find((k) => found.some((g) => g.kind === k));
  return { kind: top || null, groups: found.filter((g) => g.kind === top) };
}

// The length of an unbranched saturated alkyl group entered at `c` from
// `from`, or 0 when the group is anything else.
function alkylLength(s, adj, sv, c, from) {
  let n = 0;
  let prev = from;
  for (let at = c; at !== -1; n++) {
    if (s.atoms[at].el !== "C" || sv.on[at].some((k) => k.atom !== from)) return 0;
    const next = adj[at].filter((x) => x.to !== prev);
    if (next.length > 1 || adj[at].some((x) => x.order !== 1)) return 0;
    prev = at;
    at = next.length ? next[0].to : -1;
  }
  return n;
}

// The ring of a structure with one ring, in cyclic order; [] when none.
function ringOf(s, adj) {
  const deg = adj.map((x) => x.length);
  const gone = new Set();
  let leaves = deg.map((d, i) => i).filter((i) => deg[i] <= 1);
  while (leaves.length) {
    const next = [];
    for (const i of leaves) {
      gone.add(i);
      for (const x of adj[i]) if (!gone.has(x.to) && --deg[x.to] === 1) next.push(x.to);
    }
    leaves = next;
  }
  const ring = [];
  let at = s.atoms.findIndex((a, i) => !gone.has(i));
  if (at < 0) return ring;
  while (at !== undefined && !ring.includes(at)) {
    ring.push(at);
    at = adj[at].map((x) => x.to).find((j) => !gone.has(j) && !ring.includes(j));
  }
  return ring;
}

// A canonical text of the branch entered at `c` from `from` (for E/Z).
function branchText(s, adj, c, from, seen = new Set([from])) {
  seen.add(c);
  const kids = adj[c]
    .filter((x) => !seen.has(x.to))
    .map((x) => x.order + branchText(s, adj, x.to, c, new Set(seen)))
    .sort();
  return `${s.atoms[c].el}${s.atoms[c].h}(${kids.join(",")})`;
}

// One candidate parent in one numbering: its key and what the name needs.
function evaluate(order, ctx) {
  const { s, adj, sv, pk, ring } = ctx;
  const pos = new Map(order.map((a, i) => [a, i + 1]));
  const pg = [];
  const prefixes = [];
  let complex = null;
  for (const g of pk.groups) {
    if (pos.has(g.c)) pg.push(pos.get(g.c));
    else if (ring && ACYL.has(pk.kind)) {
      const r = adj[g.c].find((x) => pos.has(x.to));
      if (r) pg.push(pos.get(r.to));
    }
  }
  for (const a of order) {
    const loc = pos.get(a);
    for (const x of adj[a]) {
      const b = x.to;
      if (pos.has(b) || s.atoms[b].el !== "C") continue;
      if (ring && ACYL.has(pk.kind) && pk.groups.some((g) => g.c === b)) continue;
      const n = ctx.sideRing?.has(b) ? 0 : alkylLength(s, adj, sv, b, a);
      if (ctx.sideRing?.has(b) && x.order === 1 && ctx.sideRingName) prefixes.push({ loc, name: ctx.sideRingName });
      else if (n && x.order === 1) prefixes.push({ loc, name: STEMS[n] + "yl" });
      else complex = complex || (x.order > 1 ? "sideUnsaturation" : "complexSubstituent");
    }
    const carbonyl = sv.carbonyl[a];
    for (const k of sv.on[a]) {
      if (k.kind === "X") prefixes.push({ loc, name: HALO[k.el] });
      else if (k.kind === "OR") continue;
      else if (k.kind === "O" && carbonyl !== pk.kind) prefixes.push({ loc, name: "oxo" });
      else if (k.kind === "OH" && carbonyl !== "acid" && pk.kind !== "ol") prefixes.push({ loc, name: "hydroxy" });
      else if (k.kind === "NH2" && pk.kind !== "amine") prefixes.push({ loc, name: "amino" });
    }
  }
  const mb = [];
  const db = [];
  const triple = [];
  if (!ctx.aromatic)
    for (const b of s.bonds) {
      if (b.order === 1 || s.atoms[b.a].el !== "C" || s.atoms[b.b].el !== "C") continue;
      const i = pos.get(b.a);
      const j = pos.get(b.b);
      if (i === undefined || j === undefined) {
        if (i !== undefined || j !== undefined) complex = complex || "sideUnsaturation";
        continue;
      }
      const loc = Math.abs(i - j) === 1 ? Math.min(i, j) : Math.max(i, j);
      mb.push(loc);
      (b.order === 2 ? db : triple).push(loc);
    }
  const asc = (x) => x.sort((p, q) => p - q);
  asc(pg);
  asc(mb);
  asc(db);
  asc(triple);
  const alpha = [...prefixes].sort((p, q) => (p.name < q.name ? -1 : p.name > q.name ? 1 : p.loc - q.loc));
  const key = [
    -pg.length,
    -order.length,
    -mb.length,
    -db.length,
    pg,
    mb,
    db,
    -prefixes.length,
    asc(prefixes.map((p) => p.loc)),
    alpha.map((p) => p.loc),
  ];
  return { order, key, pg, mb, db, triple, prefixes: alpha, complex };
}

// Every candidate parent: each ordered path of the carbon tree from one end
// carbon to another, or each numbering of the ring. A path that could go on
// at either end is never the parent (the longer path holds all it holds, and
// the length decides right after the principal groups), so only paths
// between end carbons are weighed, in the order a walk from every carbon
// would meet them.
function candidates(ctx) {
  const { s, adj, scope, ringAtoms } = ctx;
  const found = [];
  if (ringAtoms.length) {
    const n = ringAtoms.length;
    for (let start = 0; start < n; start++)
      for (const dir of [1, -1])
        found.push(
          evaluate(
            ringAtoms.map((_, i) => ringAtoms[(start + dir * i + n * 2) % n]),
            ctx,
          ),
        );
    return found;
  }
  const carbon = (x) => scope.has(x.to) && s.atoms[x.to].el === "C";
  const carbons = [...scope].filter((i) => s.atoms[i].el === "C");
  for (const start of carbons) {
    if (adj[start].filter(carbon).length > 1) continue;
    const walk = (path) => {
      const last = path[path.length - 1];
      let on = false;
      for (const x of adj[last])
        if (carbon(x) && !path.includes(x.to)) {
          on = true;
          walk([...path, x.to]);
        }
      if (!on) found.push(evaluate(path, ctx));
    };
    walk([start]);
  }
  return found;
}

// The parent's name from its stem and its components (the -ene, -yne and the
// suffix), each with its locants shown or not; `old` puts the first shown
// locants before the stem ("2-propanol", "1-butene").
export function parentText(stem, comps, old = false) {
  let text = stem;
  let front = "";
  comps.forEach((c, i) => {
    const word = MULT[c.locs.length] + c.word;
    if (i === 0 && c.unsat && c.locs.length > 1) text += "a";
    if (text.endsWith("e") && /^[aeiouy]/.test(word)) text = text.slice(0, -1);
    if (c.show && old && !front) front = c.locs.join(",") + "-";
    else if (c.show) text += "-" + c.locs.join(",") + "-";
    text += word;
  });
  return front + text;
}

// The prefixes part of a name: alphabetical, each with its locants and di-, tri-.
export function prefixText(groups, show) {
  return groups.map((g) => (show ? g.locs.join(",") + "-" : "") + MULT[g.locs.length] + g.name).join(show ? "-" : "");
}

export function joinName(prefix, parent) {
  if (!prefix) return parent;
  return prefix + (/^[0-9]/.test(parent) ? "-" : "") + parent;
}

function groupPrefixes(list) {
  const groups = [];
  for (const p of list) {
    const g = groups.find((x) => x.name === p.name);
    if (g) g.locs.push(p.loc);
    else groups.push({ name: p.name, locs: [p.loc] });
  }
  return groups;
}

// The name of a structure and what the reading is made of: { name, cls,
// chain, principal, ... }, or { out: code } when it is outside the tool's
// scope (index.js makes the reading).
export function nameParts(s) {
  if (!s || !s.atoms || s.atoms.length === 0) return out("empty");
  const adj = neighbours(s);
  const bad = badValence(s, adj);
  if (bad >= 0) return out("valence", { atom: bad });
  if (!connected(s, adj)) return out("parts");
  if (!s.atoms.some((a) => a.el === "C")) return out("noCarbon");
  const rings = s.bonds.length - s.atoms.length + 1;
  if (rings > 1) return out("rings");
  const sv = survey(s, adj);
  if (sv.out) return sv;
  const pk = principalGroups(s, sv);
  const ringAtoms = rings ? ringOf(s, adj) : [];
  if (ringAtoms.some((i) => s.atoms[i].el !== "C")) return out("heteroRing");
  const scope = new Set(s.atoms.map((_, i) => i));
  let ester = null;
  if (pk.kind !== "ester" && sv.carbonyl.includes("ester")) return out("esterAndAcid");
  if (pk.kind === "ester") {
    if (pk.groups.length > 1) return out("esters");
    const acyl = pk.groups[0].c;
    const link = sv.on[acyl].find((k) => k.kind === "OR");
    const n = alkylLength(s, adj, sv, link.via, link.atom);
    if (!n) return out("esterAlkyl");
    let at = link.via;
    let prev = link.atom;
    const alkyl = [];
    while (at !== undefined) {
      alkyl.push(at);
      scope.delete(at);
      const next = adj[at].find((x) => x.to !== prev);
      prev = at;
      at = next?.to;
    }
    ester = { alkyl, o: link.atom, n, acyl };
  }
  const aromatic =
    ringAtoms.length === 6 &&
    ringAtoms.every((a) => adj[a].filter((x) => x.order === 2 && ringAtoms.includes(x.to)).length === 1);
  let ctx = { s, adj, sv, pk, ring: ringAtoms.length > 0, ringAtoms, aromatic, scope, allRing: ringAtoms };
  let all = candidates(ctx);
  let best = all[0];
  for (const c of all) if (better(c.key, best.key)) best = c;
  if (ctx.ring && best.pg.length < pk.groups.length) {
    // The principal group is on a side chain: the chain is the parent and
    // the ring a substituent (phenyl, cyclohexyl) when nothing else is on it.
    const sideRing = new Set(ringAtoms);
    const links = s.bonds.filter((b) => sideRing.has(b.a) !== sideRing.has(b.b));
    const saturated = s.bonds.every((b) => b.order === 1 || !sideRing.has(b.a) || !sideRing.has(b.b));
    const bare =
      links.length === 1 &&
      links[0].order === 1 &&
      (aromatic || saturated) &&
      ringAtoms.every((a) => sv.on[a].length === 0);
    const chainScope = new Set([...scope].filter((a) => !sideRing.has(a)));
    const sideRingName = bare ? (aromatic ? "phenyl" : "cyclo" + STEMS[ringAtoms.length] + "yl") : null;
    ctx = { ...ctx, ring: false, ringAtoms: [], aromatic: false, scope: chainScope, sideRing, sideRingName };
    all = candidates(ctx);
    best = all[0];
    for (const c of all) if (better(c.key, best.key)) best = c;
  }
  if (best.pg.length < pk.groups.length) return out(ctx.ring || ctx.sideRing ? "groupOffRing" : "groupsOffChain");
  if (best.complex) return out(best.complex);
  if (best.prefixes.length > 0 && groupPrefixes(best.prefixes).some((g) => g.locs.length > 10)) return out("many");
  if (best.order.length >= STEMS.length) return out("long");

  const structure = aromatic
    ? {
        atoms: s.atoms.map((a) => ({ ...a })),
        bonds: s.bonds.map((b) =>
          ringAtoms.includes(b.a) && ringAtoms.includes(b.b) ? { ...b, arom: true } : { ...b },
        ),
      }
    : s;
  return describe(ctx, best, all, ester, structure);
}

// Which criterion told the winner from its strongest rival.
function decidedBy(best, rivals) {
  let at = -1;
  for (const r of rivals) {
    const i = firstDiff(best.key, r.key);
    if (i > at) at = i;
  }
  return at < 0 ? "symmetric" : CRITERIA[at];
}

function describe(ctx, best, all, ester, structure) {
  const { s, adj, pk, ring, aromatic } = ctx;
  const kind = pk.kind;
  const n = best.order.length;
  const count = best.pg.length;
  const same = (c) => c.order.length === n && c.order.every((a) => best.order.includes(a));
  const reverse = all.filter((c) => c !== best && same(c));
  // The other chains of the same length, each in its best numbering; chains
  // that are the same as the winner by symmetry are no rivals.
  const bestOf = new Map();
  for (const c of all) {
    if (same(c) || c.key[1] !== best.key[1]) continue;
    const set = [...c.order].sort((p, q) => p - q).join();
    if (!bestOf.has(set) || better(c.key, bestOf.get(set).key)) bestOf.set(set, c);
  }
  const rivals = [...bestOf.values()].filter((c) => firstDiff(c.key, best.key) >= 0);
  const features = count + best.mb.length + best.prefixes.length;
  const groups = groupPrefixes(best.prefixes);

  // Which locants the name shows.
  let showPg = count > 0;
  let showMb = best.mb.length > 0;
  let showPrefix = best.prefixes.length > 0;
  let school = false;
  if ((!ring && n === 1) || (ring && features === 1)) showPg = showMb = showPrefix = false;
  // Every position taken by one kind of prefix: hexafluoroethane, tetrachloroethene.
  if (count === 0 && groups.length === 1 && s.atoms.every((a) => a.el !== "C" || a.h === 0)) showPrefix = false;
  if (!ring && n === 2) {
    showMb = false;
    if (count === 1) showPg = false;
    if (features === 1 || ACYL.has(kind)) showPrefix = false;
  }
  if (!ring && ACYL.has(kind)) showPg = false;
  if (aromatic && count === 1) showPg = false;
  if (!ring && features === 1 && ((n === 3 && (best.mb.length || kind === "ket")) || (n === 4 && kind === "ket")))
    school = true;

  const comps = [];
  const unsat = [
    { locs: best.db, word: "ene" },
    { locs: best.triple, word: "yne" },
  ].filter((c) => c.locs.length);
  for (const c of unsat) comps.push({ ...c, unsat: true, show: showMb && !school });
  if (!aromatic && unsat.length === 0) comps.push({ locs: [], word: ring ? "ane" : "ane", show: false });
  let stem = (ring ? "cyclo" : "") + STEMS[n];
  let parentWord;
  const suffixKind = kind === "ester" ? "ester" : kind;
  if (aromatic && count === 1) parentWord = BENZENE_ONE[suffixKind];
  else {
    if (aromatic) stem = "benzene";
    if (count) comps.push({ locs: best.pg, word: (ring ? RING_SUFFIX : CHAIN_SUFFIX)[kind], show: showPg && !school });
  }
  const parent = parentWord || parentText(stem, comps);
  const prefix = prefixText(groups, showPrefix);
  const acidPart = joinName(prefix, parent);
  const alkyl = ester ? STEMS[ester.n] + "yl" : "";
  let name = ester ? `${alkyl} ${acidPart}` : acidPart;
  const systematic = name;

  // Other accepted forms.
  const alt = [];
  const add = (x) => x && x !== name && !alt.includes(x) && alt.push(x);
  const withAlkyl = (x) => (ester ? `${alkyl} ${x}` : x);
  if (school) {
    const full = comps.map((c) => ({ ...c, show: c.locs.length > 0 }));
    add(withAlkyl(joinName(prefix, parentText(stem, full))));
  }
  if (!ring && comps.some((c) => c.show)) add(withAlkyl(joinName(prefix, parentText(stem, comps, true))));
  if (ring && !parentWord && count + best.mb.length === 1 && (best.pg[0] === 1 || best.mb[0] === 1) && showPrefix)
    add(
      withAlkyl(
        joinName(
          prefix,
          parentText(
            stem,
            comps.map((c) => ({ ...c, show: false })),
          ),
        ),
      ),
    );
  if (!ring && n === 2 && ACYL.has(kind) && groups.length) add(withAlkyl(joinName(prefixText(groups, true), parent)));
  for (const x of BENZENE_ALT[parentWord] || []) add(withAlkyl(joinName(prefix, x)));
  let retainedName = null;
  const retained = RETAINED[ester ? acidPart.replace(/oate$/, "oic acid") : acidPart];
  if (retained) {
    const r = ester ? `${alkyl} ${retained.replace(/ic acid$/, "ate")}` : retained;
    retainedName = r;
    if (NAME_IS_RETAINED.has(acidPart) && !ester) name = r;
    add(r);
    add(systematic);
  }
  if (kind === "amine" && !ring && count === 1 && best.pg[0] === 1 && best.prefixes.length === 0 && unsat.length === 0)
    add(STEMS[n] + "ylamine");

  // The class word.
  let cls;
  if (kind === "ol" && count > 1) cls = count === 2 ? "diol" : "triol";
  else if (kind) cls = CLASS_OF[kind];
  else if (aromatic) cls = "arene";
  else if (best.triple.length) cls = "alkyne";
  else if (best.db.length) cls = ring ? "cycloalkene" : "alkene";
  else if (best.prefixes.some((p) => p.name.endsWith("o") && HALO_NAMES.has(p.name))) cls = "halogenoalkane";
  else cls = ring ? "cycloalkane" : "alkane";
  if (kind === "ol" && aromatic && count === 1) cls = "phenol";

  // The principal group's atoms.
  const principal = [];
  for (const g of pk.groups) {
    if (g.atom !== undefined) principal.push(g.atom);
    else {
      principal.push(g.c);
      for (const k of ctx.sv.on[g.c]) if (k.kind !== "X") principal.push(k.atom);
    }
  }

  // E/Z: a double bond of a chain whose ends each carry two different groups.
  const warnings = [];
  const smallRing = ctx.allRing.length < 8 ? new Set(ctx.allRing) : new Set();
  if (!aromatic)
    for (const b of s.bonds) {
      if (b.order !== 2 || s.atoms[b.a].el !== "C" || s.atoms[b.b].el !== "C") continue;
      if (smallRing.has(b.a) && smallRing.has(b.b)) continue;
      const differs = (x, y) => {
        const others = adj[x].filter((z) => z.to !== y);
        if (s.atoms[x].h >= 2 || others.length === 0) return false;
        if (others.length === 1) return true;
        return branchText(s, adj, others[0].to, x) !== branchText(s, adj, others[1].to, x);
      };
      if (differs(b.a, b.b) && differs(b.b, b.a)) {
        const i = best.order.indexOf(b.a) + 1;
        const j = best.order.indexOf(b.b) + 1;
        warnings.push({ code: "ez", atoms: [b.a, b.b], locant: Math.min(i, j) });
      }
    }

  const steps = [];
  steps.push(
    kind
      ? {
          code: "group",
          kind,
          cls: CLASS_OF[kind],
          count,
          suffix: parentWord ? null : (ring ? RING_SUFFIX : CHAIN_SUFFIX)[kind],
          prefixed: [...new Set(best.prefixes.map((p) => p.name).filter((p) => OXY_PREFIXES.has(p)))],
        }
      : { code: "hydrocarbon", cls },
  );
  if (ester) steps.push({ code: "ester", alkyl, length: ester.n, anion: acidPart });
  steps.push({
    code: "parent",
    ring,
    aromatic,
    length: n,
    stem: STEMS[n],
    chosenBy: ring || rivals.length === 0 ? "only" : decidedBy(best, rivals),
    group: count > 0,
    db: best.db.length,
    triple: best.triple.length,
    parent,
  });
  steps.push({
    code: "numbering",
    by: n === 1 ? "one" : decidedBy(best, reverse),
    ring,
    principal: best.pg,
    double: best.db,
    triple: best.triple,
  });
  if (groups.length) steps.push({ code: "prefixes", groups, shown: showPrefix });
  steps.push({
    code: "assemble",
    name: systematic,
    prefix,
    parent,
    elided: comps.some((c, i) => i > 0 && /^[aeiouy]/.test(MULT[c.locs.length] + c.word)),
  });
  if (retained)
    steps.push({
      code: "retained",
      name: alt.find((x) => x !== systematic) ? retainedName : retained,
      systematic,
      given: name,
    });

  return {
    name,
    cls,
    mf: molecularFormula(s),
    alt,
    chain: best.order,
    principal,
    steps,
    warnings,
    structure,
    ester: ester ? { alkyl: ester.alkyl, o: ester.o } : null,
  };
}

const HALO_NAMES = new Set(Object.values(HALO));
const OXY_PREFIXES = new Set(["oxo", "hydroxy", "amino"]);
