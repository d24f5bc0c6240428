// (filled in by a later change)
function formulaToName(raw) {
  return null;
}
