// The quiz's fixed pairs: the covalent compounds it asks about and the
// must-know anions with their acids. Pure tables, nothing from the document,
// so that tools outside the page (the generated test inputs) read them too.

import { ANS } from "../data/derived.js";
import { acidOf } from "../engine/notation.js";

// Covalent compounds, { f: formula text, name }.
export const COV = [
  ["CO", "carbon monoxide"],
  ["CO2", "carbon dioxide"],
  ["N2O5", "dinitrogen pentoxide"],
  ["N2O4", "dinitrogen tetroxide"],
  ["NO2", "nitrogen dioxide"],
  ["N2O", "dinitrogen monoxide"],
  ["SO3", "sulfur trioxide"],
  ["SO2", "sulfur dioxide"],
  ["PCl5", "phosphorus pentachloride"],
  ["PCl3", "phosphorus trichloride"],
  ["CCl4", "carbon tetrachloride"],
  ["SF6", "sulfur hexafluoride"],
  ["P4O10", "tetraphosphorus decoxide"],
  ["N2O3", "dinitrogen trioxide"],
  ["BF3", "boron trifluoride"],
  ["SiCl4", "silicon tetrachloride"],
  ["IF7", "iodine heptafluoride"],
  ["Cl2O7", "dichlorine heptoxide"],
  ["CS2", "carbon disulfide"],
  ["OF2", "oxygen difluoride"],
].map(([f, name]) => ({ f, name }));

// The must-know anions that form an acid, in ion-table order, and their acids.
export const ACIDANS = ANS.filter((an) => an.core && acidOf(an));
export const ACIDS = ACIDANS.map(acidOf);
