// Condensed structural formulas as textbooks write them, read into the
// structure model and written back from it: CH3CH2CH(CH3)CH3, (CH3)2CHOH,
// CH3CH=CHCH3, HC≡CCH3 (or CH3C#CH), CH3COOCH2CH3, CH3(CH2)4CH3, C6H5CH3,
// C2H5OH. Pure.
//
// Reading: each carbon written joins the carbon before it (the backbone); a
// group after a carbon hangs on that carbon: halogens, OH and NH2 always, O
// and N with fewer hydrogens when the carbon still has room for the
// multiple bond (the O of CHO and CO, the first O of COO), else they join
// the backbone (the second O of COO). A bracketed group hangs on the carbon
// before it unless its last atom has room left (a repeat unit, (CH2)4);
// groups written before the first carbon ((CH3)2CH…, HO…, Cl…) hang on it.
// The shorthand groups C2H5 (ethyl) and C6H5 (phenyl) are read; C3H7 and
// longer could be more than one group. Rings are read only as C6H5: a
// cycloalkane has no condensed form here (C6H12 is a molecular formula).

import { VALENCE, hill, neighbours, badValence, valenceData } from "./model.js";
import { asciiSubscripts } from "../formula-reader.js";
import { messageReading } from "../readings.js";

const ORGANIC = new Set(Object.keys(VALENCE).concat("H"));
const TOKEN = /([A-Z][a-z]?)|([0-9]+)|([()])|([=#≡-])/y;

// Text → tokens, or null when a character or an element is not organic.
function tokens(text) {
  const list = [];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < text.length) {
    const at = TOKEN.lastIndex;
    const m = TOKEN.exec(text);
    if (!m) return null;
    if (m[1]) {
      if (!ORGANIC.has(m[1])) return { foreign: m[1] };
      list.push({ el: m[1], at });
    } else if (m[2]) list.push({ n: Number(m[2]) });
    else if (m[3]) list.push({ br: m[3] });
    else list.push({ bond: m[4] === "=" ? 2 : m[4] === "-" ? 1 : 3 });
  }
  return list;
}

// Tokens → nested items: atoms { el, h, k, hFirst }, groups { seq, k }, bonds.
function items(toks) {
  let i = 0;
  const count = () => (toks[i] && toks[i].n !== undefined ? toks[i++].n : 1);
  const seq = (inner) => {
    const list = [];
    while (i < toks.length) {
      const t = toks[i];
      if (t.br === ")") {
        if (!inner) return null;
        i++;
        return list;
      }
      i++;
      if (t.br === "(") {
        const sub = seq(true);
        if (!sub || sub.length === 0) return null;
        list.push({ seq: sub, k: count() });
      } else if (t.bond) list.push({ bond: t.bond });
      else if (t.n !== undefined) return null;
      else if (t.el === "H") {
        // Hydrogens written before their atom: HC≡, HO…, H2N…, HCOOH.
        const h = count();
        const next = toks[i];
        if (!next || !next.el || next.el === "H") return null;
        i++;
        const k = count();
        list.push({ el: next.el, h: h + hydrogens(), k, hFirst: true });
      } else {
        const k = count();
        list.push({ el: t.el, h: hydrogens(), k });
      }
    }
    return inner ? null : list;
  };
  const hydrogens = () => (toks[i]?.el === "H" ? (i++, count()) : 0);
  return seq(false);
}

// Items → a structure (atoms in text order), or { code } when it cannot be
// one: "ambiguous" for C3H7 and longer, "molecular" for a count on C that is
// no group, "form" for text that is no condensed formula.
function build(list) {
  const atoms = [];
  const bonds = [];
  const used = [];
  const free = (x) => VALENCE[atoms[x].el] - atoms[x].h - used[x];
  const add = (el, h) => (atoms.push({ el, h }), used.push(0), atoms.length - 1);
  const bond = (a, b, order) => {
    bonds.push({ a, b, order });
    used[a] += order;
    used[b] += order;
  };
  // A heteroatom hanging on carbon c: its bond order.
  const hang = (c, x, order) => {
    const v = VALENCE[atoms[x].el] - atoms[x].h;
    bond(c, x, order || (v > 1 && free(c) >= v ? v : 1));
  };
  let fail = null;
  // One sequence hung on atom `at` (or standing alone): its backbone end.
  const run = (seq, at) => {
    let cur = at;
    let order = null;
    const pending = [];
    const join = (x) => {
      if (cur !== null) bond(cur, x, order || 1);
      for (const p of pending.splice(0)) hang(x, p.atom, p.order);
      cur = x;
      order = null;
    };
    const place = (x) => {
      if (cur === null) pending.push({ atom: x, order });
      else if (VALENCE[atoms[x].el] - atoms[x].h === 1 || (!order && free(cur) >= VALENCE[atoms[x].el] - atoms[x].h))
        hang(cur, x, order);
      else return join(x);
      order = null;
    };
    for (let idx = 0; idx < seq.length && !fail; idx++) {
      const it = seq[idx];
      if (it.bond) order = it.bond;
      else if (it.seq)
        for (let r = 0; r < it.k; r++) {
          if (cur === null) {
            const mark = atoms.length;
            run(it.seq, null);
            pending.push({ atom: mark, order: null });
          } else {
            const end = run(it.seq, cur);
            if (end !== cur && free(end) > 0) cur = end;
          }
        }
      else if (it.el === "C" && it.k > 1) {
        const n = it.k;
        if (it.h === 2 * n + 1 && n === 2) {
          const c1 = add("C", 2);
          join(c1);
          bond(c1, add("C", 3), 1);
        } else if (it.h === 5 && n === 6) {
          const ring = [add("C", 0)];
          for (let r = 1; r < 6; r++) ring.push(add("C", 1));
          for (let r = 0; r < 6; r++)
            bonds.push({ a: ring[r], b: ring[(r + 1) % 6], order: r % 2 ? 1 : 2, arom: true });
          for (const r of ring) used[r] += 3;
          join(ring[0]);
        } else {
          const code = it.h === 2 * n + 1 ? "ambiguous" : n === 6 && it.h === 4 ? "positions" : "molecular";
          fail = { code, group: `C${n}H${it.h}` };
        }
      } else if (it.el === "C") {
        join(add("C", it.h));
      } else
        for (let r = 0; r < it.k; r++) {
          const x = add(it.el, it.h);
          // OHC… at the start: the aldehyde group written backwards.
          if (cur === null && it.el === "O" && it.h === 1 && !it.hFirst && seq[idx + 1]?.el === "C") {
            atoms[x].h = 0;
            seq[idx + 1] = { ...seq[idx + 1], h: seq[idx + 1].h + 1 };
          }
          place(x);
        }
    }
    if (pending.length && !fail) fail = { code: "form" };
    return cur;
  };
  run(list, null);
  return fail || { atoms, bonds };
}

// Text → a structure | { molecular: counts, mf } for a bare molecular
// formula | a message reading (the reason it is no formula of the organic
// scope: "valence", "ambiguous", "positions", "molecular", "form") | null
// when it is not organic text.
export function readCondensed(text) {
  // CO2H, as many textbooks write the carboxyl group, is COOH.
  const t = asciiSubscripts(String(text))
    .replace(/\s+/g, "")
    .replace(/[–—−]/g, "-")
    .replace(/CO2H(?![0-9a-z])/g, "COOH");
  // No carbon, a hydrate dot or a charge at the end: the inorganic side's.
  if (!t || !t.includes("C") || /[·.•∙⋅*]/.test(t) || /[-+]$/.test(t)) return null;
  const toks = tokens(t);
  if (!toks || toks.foreign) return null;
  if (!toks.some((x) => x.el === "C")) return null;
  const list = items(toks);
  const plain = toks.every((x) => x.el || x.n !== undefined);
  const els = toks.filter((x) => x.el).map((x) => x.el);
  const once = plain && new Set(els).size === els.length && els[0] === "C";
  const molecular = () => {
    const counts = {};
    for (let i = 0; i < toks.length; i++)
      if (toks[i].el) counts[toks[i].el] = toks[i + 1]?.n !== undefined ? toks[i + 1].n : 1;
    return { molecular: counts, mf: hill(counts) };
  };
  const message = (code, data) => messageReading("formula", t, "organic", code, data);
  if (!list) return once ? molecular() : message("form");
  const s = build(list);
  if (s.code) return once ? molecular() : message(s.code, { group: s.group });
  const adj = neighbours(s);
  const bad = badValence(s, adj);
  if (bad >= 0) return once ? molecular() : message("valence", valenceData(s, adj, bad));
  return s;
}

// Structure → condensed formula text, written along the parent chain from
// its highest locant (CH3CH2CH(CH3)CH3), the ester's alkyl group after COO,
// a benzene ring as C6H5 or C6H4. `named` is nameStructure's result.
export function condensedFormula(s, named) {
  const adj = neighbours(s);
  const chain = named.chain;
  const inChain = new Set(chain);
  const ring =
    chainIsRing(adj, chain) || (chain.length === 6 && named.structure.bonds.some((b) => b.arom && b.a === chain[0]));
  // A ring hanging on the chain, written C6H5 or C6H11.
  const inRing = ringSet(s, adj);
  const ringAtomsOf = () => {
    const h = [...inRing].reduce((n, a) => n + s.atoms[a].h, 0);
    return `C${inRing.size}H${h}`;
  };
  const hText = (h) => (h === 0 ? "" : h === 1 ? "H" : "H" + h);
  const bondText = (o) => (o === 2 ? "=" : o === 3 ? "≡" : "");
  const orderOf = (a, b) => adj[a].find((x) => x.to === b)?.order || 1;
  // A side group entered at x from y, written outward.
  const side = (x, y) => (s.atoms[x].el === "C" ? carbonRun(x, y) : atomText(x, [y], "last", null));
  const atomText = (a, skip, where, next) => {
    const at = s.atoms[a];
    if (at.el !== "C") return at.el + hText(at.h);
    let halo = "";
    let oxo = "";
    let tail = "";
    let lead = "";
    let ringLead = "";
    const branches = [];
    const halos = {};
    for (const x of adj[a]) {
      if (skip.includes(x.to) || x.to === next) continue;
      const b = s.atoms[x.to];
      if (b.el === "C" && inRing.has(x.to) && !inChain.has(x.to)) {
        const ringText = ringAtomsOf(x.to);
        if (where === "first" || where === "only") ringLead = ringText;
        else branches.push(ringText);
      } else if (b.el === "C") branches.push(carbonRun(x.to, a));
      else if (b.el === "O" && x.order === 2) oxo += "O";
      else if (b.el === "O" && b.h === 0) tail += "O" + carbonRun(adj[x.to].find((z) => z.to !== a).to, x.to);
      else if (b.el === "O" || b.el === "N") {
        const g = b.el + hText(b.h);
        if (where === "first" && b.el === "O" && adj[a].some((z) => z.order === 2 && s.atoms[z.to].el === "O"))
          return "HOOC";
        if (where === "first") lead = (b.el === "O" ? "HO" : "H2N") + lead;
        else if ((where === "last" || where === "only") && !tail) tail = g + tail;
        else branches.push(g);
      } else halos[b.el] = (halos[b.el] || 0) + 1;
    }
    for (const [el, n] of Object.entries(halos)) halo += el + (n > 1 ? n : "");
    if (where === "first" && oxo && at.h === 1 && !tail && branches.length === 0 && next !== undefined && next !== null)
      return "OHC";
    if (ringLead && lead) {
      branches.push(lead === "HO" ? "OH" : "NH2");
      lead = "";
    }
    const groups = {};
    // Carbon branches first, then OH and NH2, whatever order the atoms came in.
    branches.sort((p, q) => (q[0] === "C") - (p[0] === "C") || (p < q ? -1 : p > q ? 1 : 0));
    for (const b of branches) groups[b] = (groups[b] || 0) + 1;
    const br = Object.entries(groups)
      .map(([g, n]) => `(${g})${n > 1 ? n : ""}`)
      .join("");
    return ringLead + lead + "C" + hText(at.h) + halo + br + oxo + tail;
  };
  // An unbranched run of carbons entered at x from y (a branch or the alkyl group).
  const carbonRun = (x, y) => {
    let text = "";
    let prev = y;
    for (let at = x; at !== undefined; ) {
      const nx = adj[at].find((z) => z.to !== prev && s.atoms[z.to].el === "C");
      text += (prev !== y ? bondText(orderOf(prev, at)) : "") + atomText(at, [prev], "last", nx?.to);
      prev = at;
      at = nx?.to;
    }
    return text;
  };
  if (ring) {
    const subs = [];
    let ringH = 0;
    for (const a of chain) {
      ringH += s.atoms[a].h;
      for (const x of adj[a]) if (!inChain.has(x.to)) subs.push(side(x.to, a));
    }
    const core = `C${chain.length}` + hText(ringH);
    if (subs.length <= 1) return core + (subs[0] || "");
    const counted = {};
    for (const g of subs) counted[g] = (counted[g] || 0) + 1;
    return (
      core +
      Object.entries(counted)
        .map(([g, k]) => `(${g})${k > 1 ? k : ""}`)
        .join("")
    );
  }
  const ringFirst = adj[chain[0]].some((x) => inRing.has(x.to) && !inChain.has(x.to));
  const order = ringFirst ? [...chain] : [...chain].reverse();
  let text = "";
  order.forEach((a, i) => {
    const where = order.length === 1 ? "only" : i === 0 ? "first" : i === order.length - 1 ? "last" : "middle";
    const skip = [order[i - 1], order[i + 1]].filter((x) => x !== undefined);
    if (i > 0) text += bondText(orderOf(order[i - 1], a));
    let piece = atomText(a, skip, where, order.length === 1 ? null : order[i + 1]);
    if (where === "only" && s.atoms[a].h === 1 && /O/.test(piece)) piece = "H" + piece.replace("CH", "C");
    text += piece;
  });
  return text.replace(/((?:CH2){4,})/g, (m) => `(CH2)${m.length / 3}`);
}

function chainIsRing(adj, chain) {
  return chain.length > 2 && adj[chain[0]].some((x) => x.to === chain[chain.length - 1]);
}

// The atoms of the one ring of a structure (what is left when leaves are
// taken off again and again).
function ringSet(s, adj) {
  const deg = adj.map((x) => x.length);
  const left = new Set(s.atoms.map((_, i) => i));
  let leaves = [...left].filter((i) => deg[i] <= 1);
  while (leaves.length) {
    const next = [];
    for (const i of leaves) {
      left.delete(i);
      for (const x of adj[i]) if (left.has(x.to) && --deg[x.to] === 1) next.push(x.to);
    }
    leaves = next;
  }
  return left;
}
