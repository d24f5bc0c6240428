// The page's content security policy in every engine: the page runs and is
// styled under it, and scripts, requests, images and styles injected at run
// time are blocked, each raising a `securitypolicyviolation` event.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ENGINES, launch } from "./drivers.mjs";
import { inject } from "../page/injections.mjs";

// The directive family each injection must be reported under (engines differ
// in whether they name the -elem / -attr variant or the directive itself).
const FAMILY = {
  "script element": /^script-src/,
  "script from a URL": /^script-src/,
  "inline event handler": /^script-src/,
  fetch: /^connect-src$/,
  image: /^img-src$/,
  "style sheet element": /^style-src/,
};

for (const engine of ENGINES) {
  test(`${engine}: the page works under its policy, which blocks what is injected at run time`, async () => {
    const b = await launch(engine);
    try {
      const p = await b.open("#acids");
      const state = await p.evaluate(() => ({
        policy: !!document.querySelector('head > meta[http-equiv="Content-Security-Policy"]:first-child'),
        script: typeof window.TQ,
        style: getComputedStyle(document.body).backgroundColor,
        acids: document.querySelector("#acidTbl").rows.length,
        converted: [...(document.querySelector("#f2nOut .res")?.childNodes ?? [])]
          .filter((n) => n.className !== "vh")
          .map((n) => n.textContent)
          .join(""),
      }));
      assert.deepEqual(state, {
        policy: true,
        script: "object",
        style: "rgb(247, 248, 251)",
        acids: 26,
        converted: "iron(III) sulfate",
      });
      assert.deepEqual(await p.errors(), [], "the page's own scripts and style raise nothing");

      const results = await p.evaluate(inject, Object.keys(FAMILY));
      for (const [name, r] of Object.entries(results)) {
        assert.equal(r.through, false, `${name} blocked`);
        assert.ok(
          r.directives.length > 0 && r.directives.every((d) => FAMILY[name].test(d)),
          `${name}: ${r.directives}`,
        );
      }
      await p.close();
    } finally {
      await b.close();
    }
  });
}
