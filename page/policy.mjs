// The page's content security policy, computed from the finished document.
//
// The policy allows no request of any kind (every fetch directive falls back
// to 'none') and runs no script and applies no style sheet but the page's own,
// each named by the SHA-256 hash of its exact text. The hashes are taken over
// the assembled HTML, so the policy always matches the delivered blocks; the
// offline copy is the serialised document and carries the same element with
// the same block texts.
//
// A policy declared in a meta element cannot send reports; a blocked request or
// script shows as a `securitypolicyviolation` event on the document.

import { createHash } from "node:crypto";

const sha256 = (text) => "'sha256-" + createHash("sha256").update(text, "utf8").digest("base64") + "'";

// Texts of every element `tag` in the document, in order. The page's blocks are
// written without attributes, which this relies on.
function blocks(html, tag) {
  const texts = [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, "g"))].map((m) => m[1]);
  const opened = html.match(new RegExp(`<${tag}[\\s>]`, "g")) || [];
  if (opened.length !== texts.length) throw new Error(`every <${tag}> element must be written without attributes`);
  return texts;
}

export function policyOf(html) {
  const scripts = blocks(html, "script").map(sha256);
  const styles = blocks(html, "style").map(sha256);
  return [
    "default-src 'none'",
    `script-src ${scripts.join(" ")}`,
    `style-src ${styles.join(" ")}`,
    "base-uri 'none'",
    "form-action 'none'",
  ].join("; ");
}

// Returns the document with the policy's meta element as the first child of the head.
export function withPolicy(html) {
  const at = html.indexOf("<head>\n");
  if (at < 0) throw new Error("no <head> to put the content security policy in");
  if (/http-equiv="Content-Security-Policy"/i.test(html)) throw new Error("the page already declares a policy");
  if (/\sstyle=|\son[a-z]+=/i.test(html.replace(/<(script|style)>[\s\S]*?<\/\1>/g, "")))
    throw new Error("the policy allows no style attribute and no inline event handler");
  const meta = `<meta http-equiv="Content-Security-Policy" content="${policyOf(html)}">\n`;
  const end = at + "<head>\n".length;
  return html.slice(0, end) + meta + html.slice(end);
}
