// A seeded generator of 32-bit integers (mulberry32), in integer arithmetic
// only, so that one seed draws the same numbers in every JavaScript engine.

export function generator(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}

// A whole number from 0 to n − 1 drawn from `next`.
export function below(next, n) {
  return next() % n;
}

// A new list with the elements of `list` in an order drawn from `next` (Fisher-Yates).
export function shuffled(next, list) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i--) {
    const j = below(next, i + 1);
    const t = out[i];
    out[i] = out[j];
    out[j] = t;
  }
  return out;
}

// A 32-bit hash of a list of whole numbers (each taken modulo 2³²), from the
// finaliser of MurmurHash3: the same numbers give the same hash in every
// engine, and a change to any of them changes it all over.
export function hash(...parts) {
  let h = 0x9e3779b9;
  for (const p of parts) {
    h = Math.imul(h ^ (p >>> 0), 0xcc9e2d51);
    h = Math.imul((h << 15) | (h >>> 17), 0x1b873593) ^ 0xe6546b64;
    h ^= h >>> 16;
    h = Math.imul(h, 0x85ebca6b);
    h ^= h >>> 13;
    h = Math.imul(h, 0xc2b2ae35);
    h ^= h >>> 16;
  }
  return h >>> 0;
}
