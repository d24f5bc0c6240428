// (filled in by a later change)
function acidOf(an) {
  return null;
}
function ionicFormula(cat, an) {
  return null;
}
