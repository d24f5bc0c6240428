// The finished document written in ASCII alone. Every character outside
// ASCII is written as an escape of the language it stands in, so the browser
// builds the very same document, text for text:
//
//   markup (text and attribute values)   a character reference   "→" → "&#x2192;"
//   the style element                    a CSS escape            "✓" → "\002713"
//   the script elements                  a JavaScript escape     "₂" → "\u2082"
//
// Why: a browser turns the file's bytes into text before it parses anything.
// Text that is ASCII throughout takes the decoder's fast one-byte path; a
// single character outside it sends the whole file through the slow two-byte
// path, which on a slow laptop costs more than parsing the markup itself and
// holds back the first paint. The page's sources stay in UTF-8.
//
// The escapes keep their meaning wherever they stand: a reference is read in
// text, in attribute values and in the title; a CSS escape in strings, names
// and comments; \uXXXX in strings, templates, regular expressions and names.
// What would change meaning is refused: an escape character (a backslash)
// right before a character outside ASCII, and raw template strings.

const OUTSIDE = /\P{ASCII}/gu;

const hex = (c, width) => c.codePointAt(0).toString(16).padStart(width, "0");

// Characters beyond the basic plane as their two UTF-16 halves, which mean
// the same in every context, with or without the regular expression u flag.
function jsEscape(c) {
  let out = "";
  for (let i = 0; i < c.length; i++) out += "\\u" + c.charCodeAt(i).toString(16).padStart(4, "0");
  return out;
}

function refuseEscaped(kind, text) {
  const m = /\\\P{ASCII}/u.exec(text);
  if (m) throw new Error(`${kind}: an escape before "${m[0].slice(1)}" would change meaning when written in ASCII`);
}

function scriptInAscii(code) {
  refuseEscaped("script", code);
  if (/String\.raw/.test(code)) throw new Error("script: a raw template string would show escapes as written");
  return code.replace(OUTSIDE, jsEscape);
}

function styleInAscii(css) {
  refuseEscaped("style", css);
  // A CSS escape is up to six hex digits and swallows one following blank,
  // so six digits always, and a blank that follows is written twice.
  return css.replace(OUTSIDE, (c, at, all) => "\\" + hex(c, 6) + (/\s/.test(all[at + c.length] || "") ? " " : ""));
}

function markupInAscii(html) {
  return html.replace(OUTSIDE, (c) => "&#x" + hex(c, 1) + ";");
}

export function inAscii(html) {
  return html
    .split(/(<script>[\s\S]*?<\/script>|<style>[\s\S]*?<\/style>)/)
    .map((part) =>
      part.startsWith("<script>")
        ? scriptInAscii(part)
        : part.startsWith("<style>")
          ? styleInAscii(part)
          : markupInAscii(part),
    )
    .join("");
}
