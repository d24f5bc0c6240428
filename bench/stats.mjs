// Small statistics and formatting shared by the benchmarks.

export const FRAME_MS = 1000 / 60;

export const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};

export const fmt = (x, d = 3) => Number(x).toFixed(d);

// "median [min–max]" of a list of milliseconds.
export function spread(xs, d = 1) {
  if (!xs.length) return "n/a";
  return `${fmt(median(xs), d)} [${fmt(Math.min(...xs), d)}–${fmt(Math.max(...xs), d)}]`;
}

// Runs `rounds` rounds of the named variants, alternating their order from
// round to round (A B, B A, A B, ...) after `warm` unrecorded rounds, so that
// a slow spell of a loaded machine falls on both sides alike. `measure(name,
// round)` returns one sample (any value); the result maps each name to its samples.
export async function interleaved(names, rounds, warm, measure) {
  const out = Object.fromEntries(names.map((n) => [n, []]));
  for (let i = -warm; i < rounds; i++) {
    const order = (i + warm) % 2 ? [...names].reverse() : names;
    for (const n of order) {
      const s = await measure(n, i);
      if (i >= 0) out[n].push(s);
    }
  }
  return out;
}

// A report line of a compared build (--against): as the page's line, indented
// under it and marked "before:". The page's own lines stay as they are.
export const marked = (variant, line) => (variant === "page" ? line : "  before: " + line.trimStart());
