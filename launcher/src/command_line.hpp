// Command lines for Windows, written by the convention that the Microsoft C
// runtime uses to split a command line back into its arguments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "path.hpp"

namespace tallowmere {

// One argument as it must stand in a command line:
//  - a word without blank, tab, double quote or backslash stays as it is;
//  - a word holding a blank or a tab is enclosed in double quotes;
//  - a double quote becomes backslash-quote, and the backslashes directly
//    before it are doubled; in an enclosed word the backslashes at its very
//    end are doubled too; every other backslash stays single;
//  - an empty word becomes two double quotes.
template <class Char>
Str<Char> quoteArgument(StrView<Char> word) {
  if (word.empty()) {
    return ascii<Char>("\"\"");
  }
  const Str<Char> special = ascii<Char>(" \t\"\\");
  if (word.find_first_of(special) == StrView<Char>::npos) {
    return Str<Char>(word);
  }
  const bool enclose = word.find_first_of(ascii<Char>(" \t")) != StrView<Char>::npos;
  Str<Char> out;
  if (enclose) {
    out += Char('"');
  }
  std::size_t backslashes = 0;
  for (const Char c : word) {
    if (c == Char('\\')) {
      ++backslashes;
      continue;
    }
    if (c == Char('"')) {
      out.append(2 * backslashes + 1, Char('\\'));
    } else {
      out.append(backslashes, Char('\\'));
    }
    backslashes = 0;
    out += c;
  }
  if (enclose) {
    out.append(2 * backslashes, Char('\\'));
    out += Char('"');
  } else {
    out.append(backslashes, Char('\\'));
  }
  return out;
}

// The words, each quoted, separated by single blanks.
template <class Char>
Str<Char> commandLine(const std::vector<Str<Char>>& words) {
  Str<Char> line;
  for (const Str<Char>& word : words) {
    if (!line.empty()) {
      line += Char(' ');
    }
    line += quoteArgument(StrView<Char>(word));
  }
  return line;
}

}  // namespace tallowmere
