// The organic drawings: the markup is well-formed XML with every bond drawn
// between its atoms, no atoms or bonds run into each other (fixtures and
// generated branched alkanes up to 20-carbon chains), the chain is numbered
// as given, the principal group is marked by more than colour, the skeletal
// conventions hold, and the text alternative says the chain, the locants and
// the groups.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import fc from "fast-check";
import { skeletalSVG, displayedSVG, drawingText, drawnAtoms, MARK } from "../../page/engine/organic/draw.js";

// Fixtures are written in a small line notation: atoms C N O F Cl Br I in
// order, "(...)" a branch, "=" and "#" the next bond's order, a digit opens or
// closes a ring, "c" an aromatic carbon (its ring bonds alternate 2, 1, ...).
// Hydrogens fill each atom's valence.
const VALENCE = { C: 4, N: 3, O: 2, F: 1, Cl: 1, Br: 1, I: 1 };
function mol(text) {
  const atoms = [];
  const bonds = [];
  const open = [];
  const rings = {};
  let prev = -1;
  let order = 1;
  const bond = (a, b) => bonds.push({ a, b, order, ar: atoms[a].ar && atoms[b].ar });
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "(") open.push(prev);
    else if (c === ")") prev = open.pop();
    else if (c === "=" || c === "#") order = c === "=" ? 2 : 3;
    else if (/\d/.test(c)) {
      if (c in rings) (bond(rings[c], prev), delete rings[c]);
      else rings[c] = prev;
      order = 1;
    } else {
      const el = /Cl|Br/.test(text.slice(i, i + 2)) ? text.slice(i, ++i + 1) : c.toUpperCase();
      atoms.push({ el, h: 0, ar: c === "c" });
      if (prev >= 0) bond(prev, atoms.length - 1);
      prev = atoms.length - 1;
      order = 1;
    }
  }
  let k = 0;
  for (const b of bonds) {
    if (b.ar) ((b.order = k++ % 2 ? 1 : 2), (b.arom = true));
    delete b.ar;
  }
  atoms.forEach((a, i) => {
    a.h = VALENCE[a.el] - bonds.reduce((s, b) => s + (b.a === i || b.b === i ? b.order : 0), 0);
    delete a.ar;
  });
  return { atoms, bonds };
}

// name, structure, chain (atom indices in numbering order), principal group
const FIXTURES = [
  ["methane", "C", [0], []],
  ["methanol", "CO", [0], [1]],
  ["ethanal", "CC=O", [1, 0], [1, 2]],
  ["propan-2-ol", "CC(O)C", [0, 1, 3], [2]],
  ["propan-1-ol", "OCCC", [1, 2, 3], [0]],
  ["propanone", "CC(=O)C", [0, 1, 3], [1, 2]],
  ["2-methylbutane", "CC(C)CC", [0, 1, 3, 4], []],
  ["3-methylpentane", "CCC(C)CC", [0, 1, 2, 4, 5], []],
  ["2,2-dimethylpropane", "CC(C)(C)C", [0, 1, 4], []],
  ["3-ethyl-2,2-dimethylpentane", "CC(C)(C)C(CC)CC", [0, 1, 4, 7, 8], []],
  ["4,6-bis(1-methylethyl)nonane", "CCCC(C(C)C)CC(C(C)C)CCC", [0, 1, 2, 3, 7, 8, 12, 13, 14], []],
  ["but-1-ene", "C=CCC", [0, 1, 2, 3], []],
  ["but-2-ene", "CC=CC", [0, 1, 2, 3], []],
  ["buta-1,3-diene", "C=CC=C", [0, 1, 2, 3], []],
  ["propyne", "C#CC", [0, 1, 2], []],
  ["but-2-yne", "CC#CC", [0, 1, 2, 3], []],
  ["1,2-dichloroethane", "ClCCCl", [1, 2], []],
  ["2-bromo-1-iodopropane", "ICC(Br)C", [1, 2, 4], []],
  ["ethane-1,2-diol", "OCCO", [1, 2], [0, 3]],
  ["ethanoic acid", "CC(=O)O", [1, 0], [1, 2, 3]],
  ["methanoic acid", "OC=O", [1], [0, 1, 2]],
  ["ethyl ethanoate", "CC(=O)OCC", [1, 0], [1, 2, 3]],
  ["methyl methanoate", "O=COC", [1], [0, 1, 2]],
  ["pent-1-en-4-yne", "C=CCC#C", [0, 1, 2, 3, 4], []],
  ["ethanamine", "CCN", [1, 0], [2]],
  ["cyclohexane", "C1CCCCC1", [0, 1, 2, 3, 4, 5], []],
  ["cyclohexanol", "OC1CCCCC1", [1, 2, 3, 4, 5, 6], [0]],
  ["cyclopropane", "C1CC1", [0, 1, 2], []],
  ["methylbenzene", "Cc1ccccc1", [1, 2, 3, 4, 5, 6], []],
  ["1,2-dimethylbenzene", "Cc1c(C)cccc1", [1, 2, 4, 5, 6, 7], []],
  ["1-chloro-4-methylbenzene", "Cc1ccc(Cl)cc1", [4, 3, 2, 1, 7, 6], []],
  ["benzoic acid", "OC(=O)c1ccccc1", [3, 4, 5, 6, 7, 8], [0, 1, 2]],
  // a 20-carbon chain: methyl on 3 and 11, ethyl on 5, two methyls on 8, chlorine on 14, a double bond at 18
  ["a 20-carbon chain", "CCC(C)CC(CC)CCC(C)(C)CCC(C)CCC(Cl)CCCC=CC", null, []],
].map(([name, text, chain, principal]) => {
  const s = mol(text);
  return { name, s, chain: chain || longestChain(s), principal };
});

// The longest carbon path of an acyclic structure, from its lower-numbered end.
function longestChain(s) {
  const far = (from) => {
    const back = new Map([[from, -1]]);
    const queue = [from];
    let last = from;
    while (queue.length) {
      last = queue.shift();
      for (const b of s.bonds)
        for (const [p, q] of [
          [b.a, b.b],
          [b.b, b.a],
        ])
          if (p === last && s.atoms[q].el === "C" && !back.has(q)) (back.set(q, p), queue.push(q));
    }
    const path = [];
    for (let k = last; k !== -1; k = back.get(k)) path.push(k);
    return path;
  };
  const path = far(far(s.atoms.findIndex((a) => a.el === "C"))[0]);
  return path[0] < path.at(-1) ? path : path.reverse();
}

// A small XML well-formedness check: tags nest and close, attributes are
// quoted and unique, and text holds no bare "<" or "&".
function parseXML(text) {
  const root = { name: "#root", attrs: {}, kids: [], text: "" };
  const stack = [root];
  const re = /<(\/?)([A-Za-z][\w:-]*)((?:\s+[\w:-]+="[^"<]*")*)\s*(\/?)>|([^<]+)/y;
  let m;
  let at = 0;
  while (at < text.length) {
    re.lastIndex = at;
    m = re.exec(text);
    if (!m) throw new Error(`not well-formed at ${at}: ${text.slice(at, at + 40)}`);
    at = re.lastIndex;
    const top = stack.at(-1);
    if (m[5] != null) {
      if (/&(?!(amp|lt|gt|quot|apos|#\d+);)/.test(m[5])) throw new Error(`bare & in ${m[5]}`);
      top.text += m[5];
    } else if (m[1]) {
      if (top.name !== m[2]) throw new Error(`</${m[2]}> closes <${top.name}>`);
      stack.pop();
    } else {
      const attrs = {};
      for (const [, k, v] of m[3].matchAll(/([\w:-]+)="([^"]*)"/g)) {
        if (k in attrs) throw new Error(`attribute ${k} twice`);
        if (/&(?!(amp|lt|gt|quot|apos|#\d+);)/.test(v)) throw new Error(`bare & in ${k}`);
        attrs[k] = v;
      }
      const el = { name: m[2], attrs, kids: [], text: "" };
      top.kids.push(el);
      if (!m[4]) stack.push(el);
    }
  }
  if (stack.length !== 1) throw new Error(`<${stack.at(-1).name}> is not closed`);
  assert.equal(root.kids.length, 1, "one root element");
  return root.kids[0];
}
const textOf = (el) => el.text + el.kids.map(textOf).join("");
const part = (svg, name) => svg.kids.find((k) => k.name === "g" && k.attrs["data-part"] === name);
const subpaths = (d) =>
  d
    .split("M")
    .slice(1)
    .map((p) => p.split("L").map((xy) => xy.trim().split(/\s+/).map(Number)));
const dist = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]);
function crosses([p, q], [r, s]) {
  const side = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
  return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
}

// Atoms apart and bonds not crossing, in a drawing's own pixels (u: its bond
// length): heavy atoms 0.7 of a bond apart, a hydrogen's label
// clear of every other label.
function assertUncrowded(name, { atoms, bonds, at }, u) {
  for (let i = 0; i < at.length; i++)
    for (let j = i + 1; j < at.length; j++) {
      const heavy = atoms[i].el !== "H" && atoms[j].el !== "H";
      const least = heavy ? 0.7 * u : 0.33 * u;
      assert.ok(dist(at[i], at[j]) >= least, `${name}: atoms ${i} and ${j} ${dist(at[i], at[j]).toFixed(1)} px apart`);
    }
  for (const b of bonds)
    for (const c of bonds)
      if (new Set([b.a, b.b, c.a, c.b]).size === 4)
        assert.ok(
          !crosses([at[b.a], at[b.b]], [at[c.a], at[c.b]]),
          `${name}: bonds ${b.a}-${b.b} and ${c.a}-${c.b} cross`,
        );
}

const KINDS = [
  ["skeletal", skeletalSVG, false, 40],
  ["displayed", displayedSVG, true, 52],
];

test("every drawing: well-formed SVG named by its title, one path per bond with a line per bond order, atoms apart", () => {
  for (const { name, s, chain, principal } of FIXTURES)
    for (const [kind, draw, displayed, u] of KINDS) {
      const where = `${name} (${kind})`;
      const svg = parseXML(draw(s, { chain, principal, title: name }));
      assert.equal(svg.attrs.role, "img", where);
      assert.equal(svg.attrs["aria-label"], name, where);
      assert.equal(textOf(svg.kids[0]), name, `${where}: <title> first`);
      assert.equal(svg.attrs.viewBox, `0 0 ${svg.attrs.width} ${svg.attrs.height}`, where);
      const drawn = drawnAtoms(s, { chain }, displayed);
      if (displayed) assert.equal(drawn.atoms.length, s.atoms.length + s.atoms.reduce((t, a) => t + a.h, 0), where);
      const paths = part(svg, "bonds").kids;
      assert.equal(paths.length, drawn.bonds.length, `${where}: a path for every bond`);
      drawn.bonds.forEach((b, k) => {
        const lines = subpaths(paths[k].attrs.d);
        assert.equal(lines.length, b.order, `${where}: bond ${b.a}-${b.b} has ${b.order} lines`);
        // The first line runs along the bond, cut back only where a label stands.
        const [p, q] = lines[0];
        const [pa, pb] = [drawn.at[b.a], drawn.at[b.b]];
        const off = Math.min(dist(p, pa) + dist(q, pb), dist(p, pb) + dist(q, pa));
        assert.ok(off <= 0.62 * u, `${where}: bond ${b.a}-${b.b} is drawn between its atoms`);
      });
      const [W, H] = [+svg.attrs.width, +svg.attrs.height];
      for (const [x, y] of drawn.at) assert.ok(x > 0 && y > 0 && x < W && y < H, `${where}: inside the viewBox`);
      assertUncrowded(where, drawn, u);
    }
});

test("a title is escaped, no title hides the drawing from assistive technology, and the drawing is in currentColor", () => {
  const untitled = parseXML(skeletalSVG(mol("CCO"), { chain: [0, 1], principal: [2] }));
  assert.equal(untitled.attrs["aria-hidden"], "true");
  assert.ok(!("role" in untitled.attrs) && untitled.kids[0].name !== "title");
  assert.match(drawingText(mol("CCO"), { chain: [0, 1], principal: [2] }), /^Skeletal formula: a chain of 2/);
  const title = 'A "test" <of> & escaping';
  const svg = parseXML(skeletalSVG(mol("CCO"), { chain: [0, 1], principal: [2], title }));
  assert.equal(
    svg.attrs["aria-label"],
    title.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;"),
  );
  assert.equal(svg.attrs.fill, "currentColor");
  assert.equal(part(svg, "bonds").attrs.stroke, "currentColor");
});

test("the chain is numbered in its order, each number beside its own atom", () => {
  for (const { name, s, chain } of FIXTURES)
    for (const [kind, draw, displayed] of KINDS) {
      const svg = parseXML(draw(s, { chain, title: name }));
      const { at } = drawnAtoms(s, { chain }, displayed);
      const numbers = part(svg, "locants").kids;
      assert.deepEqual(
        numbers.map(textOf),
        chain.map((_, k) => String(k + 1)),
        `${name} (${kind})`,
      );
      numbers.forEach((t, k) => {
        const p = [+t.attrs.x, +t.attrs.y];
        const nearest = at.reduce((best, q, i) => (dist(p, q) < dist(p, at[best]) ? i : best), 0);
        assert.equal(nearest, chain[k], `${name} (${kind}): locant ${k + 1} is nearest its atom`);
      });
    }
});

test("the principal group: a ring round each of its atoms, heavier bonds and bold labels, in a colour seen on light and dark pages", () => {
  const fixture = (name) => FIXTURES.find((f) => f.name === name);
  for (const name of ["ethanoic acid", "propan-2-ol", "ethyl ethanoate", "propanone", "ethane-1,2-diol"]) {
    const { s, chain, principal } = fixture(name);
    for (const [kind, draw, displayed] of KINDS) {
      const svg = parseXML(draw(s, { chain, principal, title: name }));
      const { at, bonds, atoms } = drawnAtoms(s, { chain }, displayed);
      const rings = part(svg, "mark").kids.map((c) => [+c.attrs.cx, +c.attrs.cy]);
      assert.deepEqual(
        rings,
        principal.map((i) => at[i]),
        `${name} (${kind})`,
      );
      const paths = part(svg, "bonds").kids;
      bonds.forEach((b, k) => {
        const inGroup = principal.includes(b.a) && principal.includes(b.b);
        assert.equal(
          paths[k].attrs.stroke === MARK && +paths[k].attrs["stroke-width"] > 2,
          inGroup,
          `${name} (${kind}) bond ${k}`,
        );
      });
      const bold = part(svg, "atoms")
        .kids.filter((t) => t.attrs["font-weight"] === "bold")
        .map(textOf);
      const expected = principal.filter((i) => atoms[i].el !== "C" || displayed).length;
      assert.equal(bold.length, expected, `${name} (${kind}): the group's labels in bold`);
    }
  }
  const lum = (hex) =>
    [1, 3, 5]
      .map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
      .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
      .reduce((t, v, i) => t + v * [0.2126, 0.7152, 0.0722][i], 0);
  const contrast = (a, b) => (Math.max(lum(a), lum(b)) + 0.05) / (Math.min(lum(a), lum(b)) + 0.05);
  const css = (file) => readFileSync(new URL(`../../page/shell/${file}`, import.meta.url), "utf8");
  const backgrounds = ["#ffffff"].concat(
    [...(css("style.css") + css("dark.css")).matchAll(/--(?:bg|surf): (#[0-9a-f]{6})/g)].map((m) => m[1]),
  );
  assert.ok(backgrounds.length >= 4);
  for (const bg of backgrounds)
    assert.ok(contrast(MARK, bg) >= 3, `${MARK} on ${bg}: ${contrast(MARK, bg).toFixed(2)}`);
});

test("skeletal conventions: labels only where a carbon has no carbon neighbour or an atom is not carbon, the H of CHO drawn", () => {
  const labels = (name) => {
    const { s, chain, principal } = FIXTURES.find((f) => f.name === name);
    return part(parseXML(skeletalSVG(s, { chain, principal })), "atoms").kids.map(textOf);
  };
  const cases = [
    ["methane", ["CH4"]],
    ["methanol", ["H3C", "OH"]],
    ["propan-2-ol", ["OH"]],
    ["2-methylbutane", []],
    ["ethanamine", ["NH2"]],
    ["ethanal", ["O", "H"]],
    ["methanoic acid", ["OH", "O", "H"]],
    ["ethyl ethanoate", ["O", "O"]],
    ["1,2-dichloroethane", ["Cl", "Cl"]],
    ["ethane-1,2-diol", ["OH", "OH"]],
    ["propan-1-ol", ["HO"]],
  ];
  assert.deepEqual(
    cases.map(([name]) => [name, labels(name)]),
    cases,
  );
});

test("geometry: a 120-degree zigzag, straight through a triple bond, regular rings with double bonds inside and numbers outside", () => {
  const angleAt = (at, p, i, q) => {
    const a =
      Math.atan2(at[p][1] - at[i][1], at[p][0] - at[i][0]) - Math.atan2(at[q][1] - at[i][1], at[q][0] - at[i][0]);
    return Math.round(Math.abs((((a * 180) / Math.PI + 540) % 360) - 180));
  };
  for (const [name, straight] of [
    ["3-methylpentane", []],
    ["but-2-yne", [1, 2]],
    ["propyne", [1]],
    ["buta-1,3-diene", []],
  ]) {
    const { s, chain } = FIXTURES.find((f) => f.name === name);
    const { at } = drawnAtoms(s, { chain });
    for (let k = 1; k + 1 < chain.length; k++)
      assert.equal(
        angleAt(at, chain[k - 1], chain[k], chain[k + 1]),
        straight.includes(k) ? 180 : 120,
        `${name} at ${k + 1}`,
      );
  }
  for (const [name, draw, displayed] of [
    ["cyclohexane", skeletalSVG],
    ["cyclopropane", skeletalSVG],
    ["methylbenzene", skeletalSVG],
    ["1,2-dimethylbenzene", displayedSVG, true],
  ]) {
    const { s, chain } = FIXTURES.find((f) => f.name === name);
    const svg = parseXML(draw(s, { chain }));
    const { at, bonds } = drawnAtoms(s, { chain }, displayed);
    const ring = chain.map((c) => at[c]);
    const centre = [0, 1].map((d) => ring.reduce((t, p) => t + p[d], 0) / ring.length);
    const radii = ring.map((p) => dist(p, centre));
    assert.ok(Math.max(...radii) - Math.min(...radii) < 0.5, `${name}: a regular polygon`);
    part(svg, "bonds").kids.forEach((path, k) => {
      if (bonds[k].order !== 2) return;
      const [main, second] = subpaths(path.attrs.d);
      const mid = (l) => [(l[0][0] + l[1][0]) / 2, (l[0][1] + l[1][1]) / 2];
      assert.ok(dist(mid(second), centre) < dist(mid(main), centre), `${name}: bond ${k}'s second line inside`);
    });
    part(svg, "locants").kids.forEach((t, k) =>
      assert.ok(
        dist([+t.attrs.x, +t.attrs.y], centre) > dist(ring[k], centre),
        `${name}: locant ${k + 1} outside the ring`,
      ),
    );
  }
});

test("generated branched alkanes, main chains up to 20 carbons and up to six alkyl branches: atoms apart, no bonds crossing", () => {
  const BRANCHES = ["C", "CC", "CCC", "C(C)C", "CCCC", "C(C)(C)C"];
  const alkane = fc
    .integer({ min: 3, max: 20 })
    .chain((n) =>
      fc.tuple(
        fc.constant(n),
        fc.array(fc.tuple(fc.integer({ min: 2, max: n - 1 }), fc.constantFrom(...BRANCHES)), { maxLength: 6 }),
      ),
    );
  fc.assert(
    fc.property(alkane, ([n, picks]) => {
      // At most two branches a carbon, straight ones when two, each shorter than the chain on either side of it.
      const on = Array.from({ length: n + 1 }, () => []);
      const branched = (b) => b.includes("(");
      for (const [k, b] of picks) {
        const size = b.replace(/[()]/g, "").length;
        const longest = b === "CCC" || b === "CCCC" ? size : b === "C(C)(C)C" ? 2 : size - 1;
        if (on[k].length > 1 || (on[k].length && (branched(b) || on[k].some(branched)))) continue;
        if (longest < Math.min(k, n + 1 - k)) on[k].push(b);
      }
      const text = Array.from({ length: n }, (_, k) => "C" + on[k + 1].map((b) => `(${b})`).join("")).join("");
      const s = mol(text);
      const chain = [];
      for (let k = 0, i = 0; k < n; k++) (chain.push(i), (i += 1 + on[k + 1].join("").replace(/[()]/g, "").length));
      assertUncrowded(text, drawnAtoms(s, { chain }), 40);
      assertUncrowded(`${text} (displayed)`, drawnAtoms(s, { chain }, true), 52);
    }),
    { seed: 28, numRuns: 300 },
  );
});

test("the text alternative: the chain and its numbers, multiple bonds, substituents and the principal group with their locants", () => {
  const said = (name, displayed = false) => {
    const { s, chain, principal } = FIXTURES.find((f) => f.name === name);
    return drawingText(s, { chain, principal, name, displayed });
  };
  assert.deepEqual(
    [
      "propan-2-ol",
      "2-methylbutane",
      "2,2-dimethylpropane",
      "but-2-ene",
      "buta-1,3-diene",
      "propyne",
      "1,2-dichloroethane",
      "ethane-1,2-diol",
      "ethanal",
      "propanone",
      "ethanoic acid",
      "ethyl ethanoate",
      "ethanamine",
      "methane",
      "cyclohexanol",
      "1,2-dimethylbenzene",
      "benzoic acid",
      "methanoic acid",
      "methyl methanoate",
      "2-bromo-1-iodopropane",
      "1-chloro-4-methylbenzene",
      "pent-1-en-4-yne",
    ].map((name) => said(name)),
    [
      "Skeletal formula of propan-2-ol: a chain of 3 carbon atoms numbered 1 to 3; a cap O cap H group on carbon 2, the principal group.",
      "Skeletal formula of 2-methylbutane: a chain of 4 carbon atoms numbered 1 to 4; a methyl group on carbon 2.",
      "Skeletal formula of 2,2-dimethylpropane: a chain of 3 carbon atoms numbered 1 to 3; two methyl groups on carbon 2.",
      "Skeletal formula of but-2-ene: a chain of 4 carbon atoms numbered 1 to 4; a double bond between carbons 2 and 3.",
      "Skeletal formula of buta-1,3-diene: a chain of 4 carbon atoms numbered 1 to 4; double bonds between carbons 1 and 2 and 3 and 4.",
      "Skeletal formula of propyne: a chain of 3 carbon atoms numbered 1 to 3; a triple bond between carbons 1 and 2.",
      "Skeletal formula of 1,2-dichloroethane: a chain of 2 carbon atoms numbered 1 to 2; two chlorine atoms on carbons 1 and 2.",
      "Skeletal formula of ethane-1,2-diol: a chain of 2 carbon atoms numbered 1 to 2; two cap O cap H groups on carbons 1 and 2, the principal groups.",
      "Skeletal formula of ethanal: a chain of 2 carbon atoms numbered 1 to 2; a cap C cap H cap O group on carbon 1, the principal group.",
      "Skeletal formula of propanone: a chain of 3 carbon atoms numbered 1 to 3; a cap C cap O group on carbon 2, the principal group.",
      "Skeletal formula of ethanoic acid: a chain of 2 carbon atoms numbered 1 to 2; a cap C cap O cap O cap H group on carbon 1, the principal group.",
      "Skeletal formula of ethyl ethanoate: a chain of 2 carbon atoms numbered 1 to 2; a cap C cap O cap O group on carbon 1, with an ethyl group on its cap O, the principal group.",
      "Skeletal formula of ethanamine: a chain of 2 carbon atoms numbered 1 to 2; a cap N cap H sub 2 group on carbon 1, the principal group.",
      "Skeletal formula of methane: one carbon atom.",
      "Skeletal formula of cyclohexanol: a ring of 6 carbon atoms numbered 1 to 6; a cap O cap H group on carbon 1, the principal group.",
      "Skeletal formula of 1,2-dimethylbenzene: a benzene ring, its carbon atoms numbered 1 to 6; two methyl groups on carbons 1 and 2.",
      "Skeletal formula of benzoic acid: a benzene ring, its carbon atoms numbered 1 to 6; a cap C cap O cap O cap H group on carbon 1, the principal group.",
      "Skeletal formula of methanoic acid: one carbon atom; a cap H cap C cap O cap O cap H group on carbon 1, the principal group.",
      "Skeletal formula of methyl methanoate: one carbon atom; a cap H cap C cap O cap O group on carbon 1, with a methyl group on its cap O, the principal group.",
      "Skeletal formula of 2-bromo-1-iodopropane: a chain of 3 carbon atoms numbered 1 to 3; an iodine atom on carbon 1; a bromine atom on carbon 2.",
      "Skeletal formula of 1-chloro-4-methylbenzene: a benzene ring, its carbon atoms numbered 1 to 6; a chlorine atom on carbon 1; a methyl group on carbon 4.",
      "Skeletal formula of pent-1-en-4-yne: a chain of 5 carbon atoms numbered 1 to 5; a double bond between carbons 1 and 2; a triple bond between carbons 4 and 5.",
    ],
  );
  assert.match(said("ethanal", true), /^Displayed formula of ethanal: /);
  const long = FIXTURES.at(-1);
  assert.equal(
    drawingText(long.s, { chain: long.chain, principal: [], name: "x" }),
    "Skeletal formula of x: a chain of 20 carbon atoms numbered 1 to 20; a double bond between carbons 18 and 19; " +
      "four methyl groups on carbons 3, 8, 8 and 11; an ethyl group on carbon 5; a chlorine atom on carbon 14.",
  );
});
