// What a hostile or careless script might try inside the page, for the content
// security policy tests in every engine. `inject` runs in the page (it is
// shipped as source text, so it is self-contained): it tries each named case
// in turn and reports whether it got through and which directives the
// `securitypolicyviolation` events that followed it named.

export async function inject(names) {
  const seen = [];
  document.addEventListener("securitypolicyviolation", (e) => seen.push(e.effectiveDirective || e.violatedDirective));
  const settle = () => new Promise((r) => setTimeout(r, 150));
  const loads = (el, attach) =>
    new Promise((resolve) => {
      el.onload = () => resolve(true);
      el.onerror = () => resolve(false);
      setTimeout(() => resolve(false), 1500);
      attach(el);
    });
  const cases = {
    "script element": async () => {
      const s = document.createElement("script");
      s.textContent = "window.__injected = true";
      document.body.append(s);
      return window.__injected === true;
    },
    "script from a URL": () => {
      const s = document.createElement("script");
      s.src = "https://tallowmere.invalid/x.js";
      return loads(s, (e) => document.body.append(e));
    },
    "inline event handler": async () => {
      const d = document.createElement("div");
      d.setAttribute("onclick", "window.__clicked = true");
      document.body.append(d);
      d.click();
      d.remove();
      return window.__clicked === true;
    },
    "string evaluation": () =>
      new Promise((resolve) => {
        setTimeout("window.__timer = true");
        setTimeout(() => resolve(window.__timer === true), 50);
      }),
    fetch: () =>
      fetch("https://tallowmere.invalid/data").then(
        () => true,
        () => false,
      ),
    "fetch of the page's own file": () =>
      fetch(location.href).then(
        () => true,
        () => false,
      ),
    image: () => {
      const img = new Image();
      return loads(img, (e) => (e.src = "https://tallowmere.invalid/pixel.png"));
    },
    "style sheet element": async () => {
      const s = document.createElement("style");
      s.textContent = "body{margin:7px}";
      document.head.append(s);
      const applied = getComputedStyle(document.body).margin === "7px";
      s.remove();
      return applied;
    },
  };
  const out = {};
  for (const name of names) {
    seen.length = 0;
    const through = await cases[name]();
    await settle();
    out[name] = { through, directives: [...new Set(seen)] };
  }
  return out;
}
