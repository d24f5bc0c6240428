// (filled in by a later change)
function nameToFormula(raw) {
  return null;
}
