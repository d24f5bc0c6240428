// Drawings of organic structures: the skeletal and the displayed formula as
// inline SVG markup, and the drawing's text alternative.
//
//   skeletalSVG(structure, { chain, principal, title })   → SVG markup
//   displayedSVG(structure, { chain, principal, title })  → SVG markup
//   drawingText(structure, { chain, principal, name, displayed }) → plain text
//   drawnAtoms(structure, { chain }, displayed) → where the drawing puts each atom
//
// A structure is { atoms: [{ el, h }], bonds: [{ a, b, order, arom? }] }; chain
// lists the main chain's (or ring's) atoms in numbering order, principal the
// atoms of the principal characteristic group.
//
// The markup is one <svg role="img"> named by the title (without a title, hidden
// from assistive technology: its text alternative then stands beside it), sized by its viewBox,
// drawn in currentColor so that it follows the text colour of dark mode and
// print, in four groups, bottom to top: data-part="mark" (the principal group's
// rings), "bonds" (one <path> per bond, in the structure's bond order, then
// the hydrogens'), "atoms" (the atom labels) and "locants" (the chain numbers,
// in chain order). The principal group is marked by colour (MARK, at least
// 3:1 against the page's light and dark backgrounds) and by shape: a ring round
// each of its atoms, its bonds heavier and its labels bold, so that the marking
// survives forced colours and black-and-white print.
//
// Skeletal conventions: carbons are vertices without labels, except a carbon
// without a carbon neighbour (CH4, H3C-OH); other atoms are labelled with their
// hydrogens (OH, NH2, Cl), the hydrogens on the side away from the bonds
// (HO-, H2N-); the H of CHO is drawn. A double bond's second line lies inside
// a ring or on the side of the neighbouring bonds, and is centred when the bond
// ends at an atom with nothing else on it. The displayed formula labels every
// atom and draws every hydrogen.
//
// Pure: strings from data, nothing here reads the document.

import { layout, neighbours, isRing, gaps } from "./layout.js";
import { spokenFormula } from "../speech.js";
import { EL } from "../../data/derived.js";
import { escapeHTML } from "../notation.js";

export const MARK = "#d9480f";
const FONT = 15;
const PAD = 12;

const r1 = (v) => Math.round(v * 10) / 10;
const width = (t) => [...t].reduce((w, c) => w + (c < "a" ? 0.68 : 0.34), 0) * FONT;

export const skeletalSVG = (s, o = {}) => drawing(s, o, false);
export const displayedSVG = (s, o = {}) => drawing(s, o, true);

// The layout of a drawing, scaled and placed in its viewBox (X, Y: pixels).
function frame(s, chain, full) {
  const n = neighbours(s);
  const aldehydeH = (i) =>
    s.atoms[i].el === "C" && n[i].some(([j, b]) => b.order === 2 && s.atoms[j].el === "O") ? s.atoms[i].h : 0;
  // A displayed formula's bonds are longer, its C-H bonds shorter, to leave room for the labels.
  const U = full ? 52 : 40;
  const lay = layout(s, chain, full ? (i) => s.atoms[i].h : aldehydeH, full ? 0.62 : 0.8);
  const xs = lay.pos.map((p) => p[0]);
  const ys = lay.pos.map((p) => p[1]);
  const x0 = Math.min(...xs) - 0.7;
  const y1 = Math.max(...ys) + 0.7;
  return {
    ...lay,
    n,
    U,
    aldehydeH,
    X: (x) => r1((x - x0) * U + PAD),
    Y: (y) => r1((y1 - y) * U + PAD),
    w: r1((Math.max(...xs) + 0.7 - x0) * U + 2 * PAD),
    h: r1((y1 - Math.min(...ys) + 0.7) * U + 2 * PAD),
  };
}

// Where a drawing puts each atom, in its viewBox's pixels: the structure's
// atoms, then the hydrogens it draws as atoms, with the bonds to them.
export function drawnAtoms(s, { chain = [] } = {}, displayed = false) {
  const f = frame(s, chain, displayed);
  return { atoms: f.atoms, bonds: f.bonds, at: f.pos.map(([x, y]) => [f.X(x), f.Y(y)]) };
}

function drawing(s, { chain = [], principal = [], title = "" }, full) {
  const { atoms, bonds, pos, ring, n, U, aldehydeH, X, Y, w, h } = frame(s, chain, full);
  const hasC = (i) => n[i].some(([j]) => s.atoms[j].el === "C");
  const labelled = (i) => full || atoms[i].el !== "C" || (!hasC(i) && !aldehydeH(i));
  // Hydrogens written in the label: those not drawn as atoms.
  const written = (i) => (full || i >= s.atoms.length || aldehydeH(i) ? 0 : atoms[i].h);
  const marked = new Set(principal);
  const around = atoms.map(() => []);
  for (const b of bonds) (around[b.a].push(b.b), around[b.b].push(b.a));
  // Bond directions at i, the inside of the ring counted as taken.
  const inRing = new Set(ring ? chain : []);
  const dirs = (i) =>
    around[i]
      .map((j) => Math.atan2(pos[j][1] - pos[i][1], pos[j][0] - pos[i][0]))
      .concat(inRing.has(i) ? [Math.atan2(-pos[i][1], -pos[i][0])] : []);

  // Bonds: each a path of one, two or three lines, cut back from labels.
  const cut = (i) => (labelled(i) ? (full ? 9 : 12) / U : 0);
  const side = (b, ux, uy) => {
    const [pa, pb] = [pos[b.a], pos[b.b]];
    if (inRing.has(b.a) && inRing.has(b.b)) return Math.sign(-uy * -pa[0] + ux * -pa[1]) || 1;
    if (full) return 0;
    let sum = 0,
      first = 0,
      ends = 0;
    for (const [i, p, o] of [
      [b.a, pa, b.b],
      [b.b, pb, b.a],
    ]) {
      const others = around[i].filter((j) => j !== o);
      ends += !others.length;
      for (const j of others) {
        const v = Math.sign(-uy * (pos[j][0] - p[0]) + ux * (pos[j][1] - p[1]));
        sum += v;
        first ||= v;
      }
    }
    return sum ? Math.sign(sum) : ends ? 0 : first;
  };
  const bondPath = (b) => {
    const [pa, pb] = [pos[b.a], pos[b.b]];
    const len = Math.hypot(pb[0] - pa[0], pb[1] - pa[1]);
    const ux = (pb[0] - pa[0]) / len;
    const uy = (pb[1] - pa[1]) / len;
    const line = (off, ta, tb) =>
      `M${X(pa[0] + ux * ta - uy * off)} ${Y(pa[1] + uy * ta + ux * off)}L${X(pb[0] - ux * tb - uy * off)} ${Y(pb[1] - uy * tb + ux * off)}`;
    const [ta, tb] = [cut(b.a), cut(b.b)];
    if (b.order === 3) return line(0, ta, tb) + line(0.16, ta, tb) + line(-0.16, ta, tb);
    if (b.order !== 2) return line(0, ta, tb);
    const k = side(b, ux, uy);
    if (!k) return line(0.08, ta, tb) + line(-0.08, ta, tb);
    return line(0, ta, tb) + line(0.17 * k, Math.max(ta, 0.14), Math.max(tb, 0.14));
  };
  const bondsSVG = bonds
    .map((b) => {
      const m = marked.has(b.a) && marked.has(b.b) ? ` stroke="${MARK}" stroke-width="2.8"` : "";
      return `<path d="${bondPath(b)}"${m}/>`;
    })
    .join("");

  // Labels: the element centred on its atom, its hydrogens on the free side.
  const label = (i) => {
    const { el } = atoms[i];
    const k = written(i);
    const x = pos[i][0];
    const left = k && dirs(i).reduce((sx, a) => sx + Math.cos(a), 0) > 0.3;
    const hs = k ? `H${k > 1 ? `<tspan dy="4" font-size="11">${k}</tspan>` : ""}` : "";
    const bold = marked.has(i) ? ' font-weight="bold"' : "";
    return left
      ? `<text x="${r1(X(x) + width(el) / 2)}" y="${Y(pos[i][1])}" dy="5" text-anchor="end"${bold}>${hs}${k > 1 ? `<tspan dy="-4">${el}</tspan>` : el}</text>`
      : `<text x="${r1(X(x) - width(el) / 2)}" y="${Y(pos[i][1])}" dy="5"${bold}>${el}${hs}</text>`;
  };
  const labels = atoms.map((_, i) => (labelled(i) ? label(i) : "")).join("");

  // The principal group: a ring round each atom (its bonds are drawn heavier above).
  const mark = principal.map((i) => `<circle cx="${X(pos[i][0])}" cy="${Y(pos[i][1])}" r="${0.38 * U}"/>`).join("");

  // Locants: in a gap between the bonds of each chain atom, the one where the
  // number stands clearest of the other atoms (beside a label, above or below it).
  const locants = chain
    .map((c, k) => {
      const a = dirs(c);
      const d = marked.has(c) ? 0.6 : full ? 0.4 : labelled(c) ? 0.62 : 0.4;
      // Never inside a ring, where the double bonds' second lines are.
      const inside = Math.atan2(-pos[c][1], -pos[c][0]);
      const middles = gaps(a)
        .map(([x, y]) => x + y / 2)
        .filter((g) => !inRing.has(c) || Math.cos(g - inside) < 0.5);
      const upDown = [-Math.PI / 2, Math.PI / 2].filter((v) => a.every((x) => Math.cos(x - v) < 0.7));
      const tries =
        labelled(c) && !full && upDown.length ? upDown : middles.concat(upDown, a.length ? [] : [-Math.PI / 2]);
      let best = null;
      for (const g of tries) {
        const p = [pos[c][0] + d * Math.cos(g), pos[c][1] + d * Math.sin(g)];
        const clear = Math.min(...pos.map((q, i) => (i === c ? 9 : Math.hypot(q[0] - p[0], q[1] - p[1]))));
        if (!best || clear > best.clear + 0.02) best = { clear, p };
      }
      return `<text x="${X(best.p[0])}" y="${Y(best.p[1])}" dy="3.5">${k + 1}</text>`;
    })
    .join("");

  const name = escapeHTML(title);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}" ${name ? `role="img" aria-label="${name}"` : 'aria-hidden="true"'} font-family="sans-serif" font-size="${FONT}" fill="currentColor">` +
    (name ? `<title>${name}</title>` : "") +
    `<g data-part="mark" fill="${MARK}" fill-opacity="0.14" stroke="${MARK}" stroke-width="1.6">${mark}</g>` +
    `<g data-part="bonds" fill="none" stroke="currentColor" stroke-width="1.6" stroke-linecap="round">${bondsSVG}</g>` +
    `<g data-part="atoms">${labels}</g>` +
    `<g data-part="locants" font-size="10" text-anchor="middle">${locants}</g></svg>`
  );
}

// The text alternative ------------------------------------------------------

const COUNT = ["", "one", "two", "three", "four", "five", "six"];
const ALKYL = ["meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec"];
const an = (t) => (/^([AEFHILMNORSX]\b|[aeiou])/.test(t) ? "an " : "a ");
const list = (xs) => (xs.length < 2 ? xs.join("") : `${xs.slice(0, -1).join(", ")} and ${xs.at(-1)}`);

// A group's formula as written: its carbon first, hydrogens after their atom
// (CHO, COOH, NH2), but before a carbon with two oxygens (HCOOH, HCOO).
function formulaOf(s, part) {
  const atoms = part.map((i) => s.atoms[i]).sort((p, q) => (q.el === "C") - (p.el === "C") || p.h - q.h);
  const before = atoms.filter((a) => a.el === "O").length > 1;
  return atoms
    .map((a) => {
      const h = a.h ? "H" + (a.h > 1 ? a.h : "") : "";
      return a.el === "C" && before ? h + a.el : a.el + h;
    })
    .join("");
}

// Atoms reached from `from` without passing through `stop`.
function reach(n, from, stop) {
  const seen = new Set([from]);
  const todo = [from];
  while (todo.length) for (const [j] of n[todo.pop()]) if (!seen.has(j) && !stop.has(j)) (seen.add(j), todo.push(j));
  return [...seen];
}

export function drawingText(s, { chain = [], principal = [], name = "", displayed = false }) {
  const n = neighbours(s);
  const main = chain.length ? chain : [0];
  const place = new Map(main.map((c, k) => [c, k + 1]));
  const m = main.length;
  const ring = isRing(s, main);
  const benzene = ring && m === 6 && s.bonds.some((b) => b.arom);
  const parts = [
    benzene
      ? "a benzene ring, its carbon atoms numbered 1 to 6"
      : m === 1
        ? "one carbon atom"
        : `a ${ring ? "ring" : "chain"} of ${m} carbon atoms numbered 1 to ${m}`,
  ];
  // "carbons 2 and 3", "carbon 2" for two on one carbon.
  const carbons = (ls) => (new Set(ls).size > 1 ? "carbons " + list(ls) : "carbon " + ls[0]);
  const many = (ls) => (COUNT[ls.length] || ls.length) + " ";
  const multiple = { 2: [], 3: [] };
  for (const b of s.bonds)
    if (!b.arom && multiple[b.order] && place.has(b.a) && place.has(b.b)) {
      const [p, q] = [place.get(b.a), place.get(b.b)].sort((x, y) => x - y);
      multiple[b.order].push(`${p} and ${q}`);
    }
  for (const [o, word] of [
    [2, "double"],
    [3, "triple"],
  ])
    if (multiple[o].length)
      parts.push(`${multiple[o].length > 1 ? `${word} bonds` : `a ${word} bond`} between carbons ${list(multiple[o])}`);

  // Each principal group: its atoms joined within the group, on the chain atom it holds or hangs from.
  const inP = new Set(principal);
  const groups = [];
  const left = new Set(principal);
  for (const i of principal) {
    if (!left.has(i)) continue;
    const g = reach(n, i, new Set(s.atoms.map((_, j) => j).filter((j) => !inP.has(j))));
    g.forEach((j) => left.delete(j));
    const on = g.find((j) => place.has(j)) ?? g.flatMap((j) => n[j].map(([k]) => k)).find((k) => place.has(k));
    groups.push({ atoms: g, on: place.get(on) });
  }
  const stop = new Set(main);
  const found = new Map(); // description → locants
  const add = (d, at) => found.set(d, (found.get(d) || []).concat(at));
  const describe = (atomsOf) => {
    const els = atomsOf.map((j) => s.atoms[j].el);
    if (els.length === 1 && EL.has(els[0]) && /^(F|Cl|Br|I)$/.test(els[0]))
      return [EL.get(els[0]).n.toLowerCase(), "atom"];
    if (els.every((e) => e === "C")) {
      const chainLike = atomsOf.every((j) => n[j].filter(([k]) => atomsOf.includes(k)).length <= 2);
      return [
        chainLike && ALKYL[els.length - 1] ? ALKYL[els.length - 1] + "yl" : `${els.length}-carbon branched`,
        "group",
      ];
    }
    return [spokenFormula(formulaOf(s, atomsOf)) || formulaOf(s, atomsOf), "group"];
  };
  for (const c of main)
    for (const [j] of n[c]) {
      if (stop.has(j) || inP.has(j)) continue;
      const sub = reach(n, j, stop);
      if (sub.some((k) => inP.has(k))) continue;
      add(describe(sub).join(" "), place.get(c));
    }
  for (const [d, at] of found) {
    const [what, kind] = [d.slice(0, d.lastIndexOf(" ")), d.slice(d.lastIndexOf(" ") + 1)];
    parts.push(at.length > 1 ? `${many(at)}${what} ${kind}s on ${carbons(at)}` : `${an(what)}${d} on ${carbons(at)}`);
  }
  // Principal groups alike are told together; what hangs from one beyond the chain is told with it.
  const told = new Map();
  for (const g of groups) {
    const f = formulaOf(s, g.atoms);
    const beyond = g.atoms.flatMap((j) =>
      n[j]
        .filter(([k]) => !inP.has(k) && !stop.has(k))
        .map(([k]) => {
          const [what, kind] = describe(reach(n, k, new Set([j])));
          return `, with ${an(what)}${what} ${kind} on its ${spokenFormula(s.atoms[j].el)}`;
        }),
    );
    const key = f + beyond.join("");
    told.set(key, (told.get(key) || []).concat(g.on));
  }
  for (const [key, at] of told) {
    const f = key.split(",")[0];
    const rest = key.slice(f.length);
    const said = spokenFormula(f) || f;
    parts.push(
      (at.length > 1 ? `${many(at)}${said} groups on ${carbons(at)}` : `${an(said)}${said} group on ${carbons(at)}`) +
        rest +
        (at.length > 1 ? ", the principal groups" : ", the principal group"),
    );
  }
  return `${displayed ? "Displayed" : "Skeletal"} formula${name ? " of " + name : ""}: ${parts.join("; ")}.`;
}
