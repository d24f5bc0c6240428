// Realistic inputs for both converters, built from the page's own tables.
//
// `tableInputs` runs inside the page (hand it to page.evaluate): it reads the
// public tables through window.TQ._t and returns the correctly written
// formulas and names the tables give rise to. In Node, hand it the same
// tables from the modules instead (see tests/engine/robustness.test.mjs).
// `withTypos` (also page-side, but plain) adds deterministic typing mistakes
// until a corpus reaches a size. Both functions are self-contained because
// page.evaluate ships their source.

// In the page: { formulas: [...], names: [...] } of every cation–anion
// compound, the covalent and acid pairs, every acid of the anion table, and
// hydrates of a spread of ionic compounds with water counts 1 to 12.
export function tableInputs(t = window.TQ._t) {
  const bare = (n) => n.replace(/ ion$/, "");
  const HYD = ["mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"];
  const formulas = [];
  const names = [];
  const ionic = [];
  for (const c of t.CATS) {
    for (const a of t.ANS) {
      const f = t.ionicFormula(c, a).f;
      const name = bare(c.n) + " " + bare(a.n);
      formulas.push(f);
      names.push(name);
      ionic.push({ f, name });
    }
  }
  for (const p of t.COV) {
    formulas.push(p.f);
    names.push(p.name);
  }
  for (const a of t.ANS) {
    const acid = t.acidOf(a);
    if (acid) {
      formulas.push(acid.f);
      names.push(acid.name);
    }
  }
  for (const p of t.ACIDS) {
    formulas.push(p.f);
    names.push(p.name);
  }
  // Hydrates: every 11th ionic compound, the water count cycling through 1..12.
  for (let i = 0, n = 1; i < ionic.length; i += 11, n = (n % 12) + 1) {
    const { f, name } = ionic[i];
    formulas.push(f + "." + (n === 1 ? "" : n) + "H2O");
    formulas.push(f + "·" + n + "H₂O");
    if (n <= 10) names.push(name + " " + HYD[n - 1] + "hydrate");
  }
  return { formulas, names };
}

// Adds typing mistakes of `base` entries until the list holds `size` inputs:
// a dropped, doubled or swapped character, or a change of case (whole text
// upper or lower, or one letter flipped). Deterministic for a given seed.
export function withTypos({ base, size, seed }) {
  let s = seed >>> 0;
  const rnd = (n) => {
    // mulberry32
    s = (s + 0x6d2b79f5) >>> 0;
    let x = s;
    x = Math.imul(x ^ (x >>> 15), x | 1);
    x ^= x + Math.imul(x ^ (x >>> 7), x | 61);
    return ((((x ^ (x >>> 14)) >>> 0) / 4294967296) * n) | 0;
  };
  const out = base.slice();
  while (out.length < size) {
    const w = base[rnd(base.length)];
    if (w.length < 2) continue;
    const i = rnd(w.length);
    const j = Math.min(i + 1, w.length - 1);
    let v;
    switch (rnd(6)) {
      case 0:
        v = w.slice(0, i) + w.slice(i + 1);
        break;
      case 1:
        v = w.slice(0, i) + w[i] + w.slice(i);
        break;
      case 2:
        v = w.slice(0, i) + w[j] + w[i] + w.slice(j + 1);
        break;
      case 3:
        v = w.toUpperCase();
        break;
      case 4:
        v = w.toLowerCase();
        break;
      default: {
        const c = w[i];
        const f = c === c.toUpperCase() ? c.toLowerCase() : c.toUpperCase();
        v = w.slice(0, i) + f + w.slice(i + 1);
      }
    }
    out.push(v);
  }
  return out;
}
