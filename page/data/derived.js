// (filled in by a later change)
const CATS = [];
const ANS = [];
