// Takes the README's picture of the converter tab from the built page:
//   node tests/page/screenshot.mjs [out.png]   (default docs/converter.png)
import { openBrowser } from "./harness.mjs";

const out = process.argv[2] || "docs/converter.png";
const h = await openBrowser();
const page = await h.open("", { width: 1280, height: 820 });
await page.screenshot({ path: out });
await h.close();
console.log(`wrote ${out}`);
