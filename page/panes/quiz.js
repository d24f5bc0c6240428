// (filled in by a later change)
let QZ = [];
function newQuiz() {}
function item() {
  return null;
}
const COV = [];
const ACIDS = [];
const QG = [];
