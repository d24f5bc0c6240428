// Name to formula: reads a compound name as a student types it and answers
// with the formula, the compound type and the explanation steps, or with one
// message that says what to fix. Pure: nothing is kept between calls.
//
// Every text that a success step quotes is a table entry (an ion name, an
// element name, a fixed name, an acid name) that the typed text was found to
// equal, never the typed text itself, so no typed markup reaches a step.
// Messages are plain text; message 5 repeats typed text and is shown as text.

import { EL, ELN, XAN, CATS, ANS, FIXED } from "../data/derived.js";
import { PRE, shortPrefix, HYD, IDE, NONMET, NETW, COMMON, MIXED, ROM } from "../data/vocabulary.js";
import { WS_RUN, WS_ENDS, fHTML, ionHTML, bare, ionicFormula, withHydrogen, acidOf, genCat } from "./notation.js";

// Cation names, lower case, as pairs [name, cation]: each cation's name, then
// its -ous/-ic name if it has one; longest name first, ties in that order.
export const CATN = [];
for (const c of CATS) {
  CATN.push([bare(c.n).toLowerCase(), c]);
  if (c.k === "tm" && c.old && /ous|ic/.test(c.old)) CATN.push([bare(c.old).toLowerCase(), c]);
}
CATN.sort((a, b) => b[0].length - a[0].length);

// Anion names as pairs [name, anion]: each anion's name, then its bi- name if
// it has one; last "acetylide" for the C2 anion. A look-up takes the first equal name.
export const ANN = [];
for (const a of ANS) {
  ANN.push([bare(a.n).toLowerCase(), a]);
  if (a.old && a.old.startsWith("bi")) ANN.push([bare(a.old), a]);
}
ANN.push(["acetylide", XAN[2]]);

// Metals whose carbide is the acetylide C2(2-) rather than C(4-).
export const C2M = new Set(["Li", "Na", "K", "Ca", "Sr", "Ba"]);

// The metals that must carry a Roman numeral when named without one.
const N2F_VARIABLE = /^(iron|copper|cobalt|chromium|manganese|tin|lead|mercury|gold|nickel|platinum|titanium|vanadium) /;

const N2F_MSG = {
  monooxide: '"mono" + "oxide" is always written monoxide, e.g. carbon monoxide.',
  acid: "Unknown acid name.",
  unknown:
    'Name not recognised. Check spelling and Roman numerals, e.g. "iron(III) sulfate", "dinitrogen pentoxide", "sulfuric acid".',
  hydrate: "Hydrate names apply to ionic compounds.",
};

// A hydrate word closing a name: "... pentahydrate".
const N2F_HYDRATE = new RegExp(`^(.+) (${HYD.slice(1).join("|")})hydrate$`);

// Trim, lower case, one blank for every run of white space, American
// spellings, no blank just inside a bracket.
function foldTypedName(raw) {
  return raw
    .replace(WS_ENDS, "")
    .toLowerCase()
    .replace(WS_RUN, " ")
    .replace(/aluminium/g, "aluminum")
    .replace(/caesium/g, "cesium")
    .replace(/sulph/g, "sulf")
    .replace(/\( /g, "(")
    .replace(/ \)/g, ")");
}

// The first anion whose index name equals the text, or undefined.
function annLookup(text) {
  const hit = ANN.find((e) => e[0] === text);
  return hit && hit[1];
}

// The fixed-name tables are searched by name: [formula, table name] or undefined.
function byFixedName(table, text) {
  for (const [f, name] of table) if (name.toLowerCase() === text) return [f, name];
  return undefined;
}

function ionicNameResult(cationText, cat, anionText, an) {
  const r = ionicFormula(cat, an);
  return {
    f: r.f,
    type: "ionic",
    steps: [
      `Cation: ${cationText} = ${ionHTML(cat)}; anion: ${anionText} = ${ionHTML(an)}.`,
      `Balance the charges: ${r.nc} × (+${cat.q}) + ${r.na} × (${an.q}) = 0 → ${fHTML(r.f)}.`,
    ],
  };
}

// Acid names: the acid of every anion whose acid name is the text; the last wins.
function readAcidName(text) {
  let rec = null;
  for (const a of ANS) {
    const acid = acidOf(a);
    if (!acid || acid.name !== text) continue;
    rec = {
      f: acid.f,
      type: "acid",
      steps: [
        `"${text}" comes from the ${bare(a.n)} ion, ${ionHTML(a)}.`,
        `Add enough H⁺ to cancel the charge (${Math.abs(a.q)} H): ${fHTML(acid.f)}.`,
      ],
    };
  }
  return rec;
}

// "hydrogen" and a monatomic anion, written as a covalent hydride.
function readHydrogenName(text) {
  if (!text.startsWith("hydrogen ")) return null;
  const rest = text.slice(9);
  const an = ANS.find((a) => a.k === "mono" && bare(a.n) === rest);
  if (!an) return null;
  const f = withHydrogen(an);
  return {
    f,
    type: "covalent",
    steps: [`Hydrogen + ${bare(an.n)} (${ionHTML(an)}) → one H for each negative charge: ${fHTML(f)}.`],
  };
}

// A name from the cation index, one blank, an anion name. Calcium, sodium and
// the other C2M metals form acetylides, so their "carbide" is C2(2-).
function readIndexedIonic(text) {
  for (const [name, cat] of CATN) {
    if (!text.startsWith(name + " ")) continue;
    const anionText = text.slice(name.length + 1);
    const an = anionText === "carbide" && C2M.has(cat.f) ? XAN[2] : annLookup(anionText);
    if (an) return ionicNameResult(name, cat, anionText, an);
  }
  return null;
}

// An element name with a Roman numeral the ion table may lack: "platinum(iv) chloride".
function readGeneratedIonic(text) {
  const m = /^([a-z]+)\((i|ii|iii|iv|v|vi|vii|viii)\) (.+)$/.exec(text);
  if (!m) return null;
  const el = ELN.get(m[1]);
  if (!el) return null;
  const numeral = m[2].toUpperCase();
  const cat = genCat(el.s, ROM.indexOf(numeral));
  const an = annLookup(m[3]);
  if (!cat || !an) return null;
  return ionicNameResult(`${m[1]}(${numeral})`, cat, m[3], an);
}

// The element behind an -ide name, through IDE read backwards.
function ideElement(name) {
  for (const [sym, ide] of IDE) if (ide === name) return EL.get(sym);
  return undefined;
}

// Count and element of the first word of a prefixed name; mono is optional there.
function readFirstPrefixed(word) {
  for (let k = 10; k >= 2; k--) {
    const el = word.startsWith(PRE[k]) ? ELN.get(word.slice(PRE[k].length)) : undefined;
    if (el) return [k, el];
  }
  const el = ELN.get(word.startsWith("mono") ? word.slice(4) : word);
  return el ? [1, el] : null;
}

// Count and element of the second word: a prefix is required, and before
// "oxide" it may drop its final a or o (monoxide, pentoxide).
function readSecondPrefixed(word) {
  for (let k = 10; k >= 1; k--) {
    const full = PRE[k];
    for (const p of [full, shortPrefix(full)]) {
      if (!word.startsWith(p)) continue;
      const rest = word.slice(p.length);
      const el = ideElement(rest);
      if (el && (p === full || rest === "oxide")) return [k, el];
    }
  }
  return null;
}

// Two nonmetals with Greek prefixes: "dinitrogen pentoxide".
function readCovalentName(text) {
  const words = text.split(" ");
  if (words.length !== 2) return null;
  const a = readFirstPrefixed(words[0]);
  const b = readSecondPrefixed(words[1]);
  if (!a || !b || !NONMET.has(a[1].s)) return null;
  const [c1, el1] = a;
  const [c2, el2] = b;
  const f = el1.s + (c1 > 1 ? c1 : "") + el2.s + (c2 > 1 ? c2 : "");
  return {
    f,
    type: "covalent",
    steps: [
      `Two nonmetals with Greek prefixes → covalent: ${c1} ${el1.n.toLowerCase()} and ${c2} ${el2.n.toLowerCase()}.`,
      `Write the prefixes as subscripts (do not reduce): ${fHTML(f)}.`,
    ],
  };
}

export function nameToFormula(raw) {
  // Only text is a typed name; anything else counts as blank.
  if (typeof raw !== "string") return null;
  let text = foldTypedName(raw);
  if (text === "") return null;

  if (text.includes("monooxide")) return { err: N2F_MSG.monooxide };

  const mixed = byFixedName(MIXED, text);
  if (mixed) {
    const [f, name] = mixed;
    return {
      f,
      type: "ionic",
      steps: [`${name} is a mixed oxide with the metal in two charge states: ${fHTML(f)}.`],
    };
  }
  const netw = byFixedName(NETW, text);
  if (netw) {
    const [f, name] = netw;
    return { f, type: "covalent", steps: [`${name}: 1 : 1 network solid → ${fHTML(f)}.`] };
  }

  const mono = /^mono([a-z]+) [a-z]+$/.exec(text);
  if (mono && ELN.has(mono[1])) return { err: `Leave out mono- on the first element: write "${text.slice(4)}".` };

  const common = byFixedName(COMMON, text);
  if (common) {
    const [f, name] = common;
    return { f, type: "common", steps: [`"${name}" is a common name: ${fHTML(f)}.`] };
  }

  // A hydrate word closes the name; the rest is read on its own.
  let water = 0;
  const hyd = N2F_HYDRATE.exec(text);
  if (hyd) {
    water = HYD.indexOf(hyd[2]);
    text = hyd[1];
  }

  let rec = null;
  if (/^.+ acid$/.test(text)) {
    rec = readAcidName(text);
    if (!rec) return { err: N2F_MSG.acid };
  }
  rec = rec || readHydrogenName(text) || readIndexedIonic(text) || readGeneratedIonic(text);
  if (!rec) {
    const variable = N2F_VARIABLE.exec(text);
    if (variable) {
      const metal = variable[1];
      return {
        err: `${metal} can form more than one ion — include the charge as a Roman numeral, e.g. "${metal}(II) …".`,
      };
    }
    rec = readCovalentName(text);
  }
  if (!rec) {
    const numeral = /^([a-z]+)\((i|ii|iii|iv)\) /.exec(text);
    const el = numeral && ELN.get(numeral[1]);
    if (el && FIXED.has(el.s)) {
      const open = text.indexOf("(");
      const suggestion = text.slice(0, open) + text.slice(text.indexOf(")", open) + 1);
      return {
        err: `${numeral[1]} has only one common charge, so no Roman numeral is used: write "${suggestion}".`,
      };
    }
    return { err: N2F_MSG.unknown };
  }

  if (water > 0) {
    if (rec.type !== "ionic") return { err: N2F_MSG.hydrate };
    const count = water > 1 ? String(water) : "";
    rec.f += "·" + count + "H2O";
    rec.steps.push(`"${HYD[water]}hydrate" = ${water} water molecule${water > 1 ? "s" : ""}: ·${count}H₂O.`);
    rec.type = "hydrate";
  }
  return rec;
}
