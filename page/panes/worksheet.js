// The quiz on paper: "Print worksheet" prints the ten questions of the quiz on
// screen (no new draw) as a numbered worksheet with room for each answer, then,
// on a new page, the answer key with each question's explanation.
//
// The worksheet is a block beside the quiz card that only print media shows,
// and only while the body carries the class `wsprint`: from the click until the
// browser reports that printing is over. On screen nothing changes.

import { $ } from "../dom/select.js";
import { QZ } from "./quiz.js";
import { spokenBlocks } from "../engine/spoken-markup.js";

const WS_LETTERS = "abcdefghij";

function worksheetHTML(qs) {
  const questions = qs
    .map(
      (q) =>
        '<li class="wsq"><p class="wsqq">' +
        q.q +
        "</p>" +
        '<ol class="wsopts" type="a">' +
        q.o.map((o) => "<li>" + o + "</li>").join("") +
        "</ol>" +
        '<p class="wsline">Answer:</p></li>',
    )
    .join("");
  const key = qs
    .map((q) => {
      const k = q.o.indexOf(q.a);
      return (
        '<li class="wsq"><p><b>' + (k >= 0 ? WS_LETTERS[k] + ") " : "") + q.a + "</b></p><p>" + q.why + "</p></li>"
      );
    })
    .join("");
  return (
    '<div class="wspage"><h2>Self-check quiz: worksheet</h2>' +
    '<p class="wsname">Name:</p>' +
    "<p>Choose one answer for each question and write its letter or the answer on the line.</p>" +
    '<ol class="wslist">' +
    questions +
    "</ol></div>" +
    '<div class="wspage wskey"><h2>Answer key</h2><ol class="wslist">' +
    key +
    "</ol></div>"
  );
}

function printWorksheet() {
  if (QZ.length === 0) return;
  let sheet = $("#worksheet");
  if (!sheet) {
    sheet = document.createElement("div");
    sheet.id = "worksheet";
    sheet.className = "wsheet";
    $("#pane-quiz").append(sheet);
  }
  sheet.innerHTML = spokenBlocks(worksheetHTML(QZ));
  document.body.classList.add("wsprint");
  window.print();
}

window.addEventListener("afterprint", () => document.body.classList.remove("wsprint"));
$("#quizPrint").addEventListener("click", printWorksheet);
