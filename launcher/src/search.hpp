// Finding a program by its bare name on the search path.
//
// The look-up follows the platform's own order: on Windows the current folder
// comes first, then every folder of PATH, each tried with the extensions of
// PATHEXT; on POSIX only the folders of PATH, an empty entry meaning the
// current folder. A program found relative to the current folder is never
// used: planting a file of that name in whatever folder the user happens to be
// in must not get it run. Such a hit ends the look-up with no result, unless
// the first hit in an absolute folder of PATH is that very same file, which is
// then used by its absolute path.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "path.hpp"

namespace tallowmere {

template <class Char>
struct SearchRules {
  PathStyle style = PathStyle::posix;
  Char listSeparator = Char(':');
  bool currentFolderFirst = false;                                   // Windows searches the current folder before PATH
  std::vector<Str<Char>> extensions;                                 // tried in order; empty means the bare name only
  std::function<bool(const Str<Char>&)> isProgram;                   // an existing program file
  std::function<bool(const Str<Char>&, const Str<Char>&)> sameFile;  // both names reach one file
};

// Splits a PATH-like value; double quotes around a Windows entry are dropped.
template <class Char>
std::vector<Str<Char>> splitSearchPath(const SearchRules<Char>& rules, StrView<Char> value) {
  std::vector<Str<Char>> entries;
  Str<Char> entry;
  bool quoted = false;
  for (const Char c : value) {
    if (rules.style == PathStyle::windows && c == Char('"')) {
      quoted = !quoted;
    } else if (c == rules.listSeparator && !quoted) {
      entries.push_back(entry);
      entry.clear();
    } else {
      entry += c;
    }
  }
  entries.push_back(entry);
  return entries;
}

// Splits a PATHEXT-like value into its non-empty entries.
template <class Char>
std::vector<Str<Char>> splitExtensions(StrView<Char> value) {
  std::vector<Str<Char>> out;
  Str<Char> entry;
  for (const Char c : value) {
    if (c == Char(';')) {
      if (!entry.empty()) {
        out.push_back(entry);
      }
      entry.clear();
    } else {
      entry += c;
    }
  }
  if (!entry.empty()) {
    out.push_back(entry);
  }
  return out;
}

template <class Char>
std::optional<Str<Char>> findInFolder(const SearchRules<Char>& rules, StrView<Char> folder, StrView<Char> name) {
  const std::vector<Str<Char>> bareName{Str<Char>()};  // no extensions: the name alone
  for (const Str<Char>& extension : rules.extensions.empty() ? bareName : rules.extensions) {
    Str<Char> candidate = joinPath<Char>(rules.style, {folder, StrView<Char>(Str<Char>(name) + extension)});
    if (rules.isProgram(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

template <class Char>
std::optional<Str<Char>> findProgram(const SearchRules<Char>& rules, StrView<Char> name,
                                     const std::optional<Str<Char>>& searchPath) {
  std::vector<Str<Char>> folders;
  if (rules.currentFolderFirst) {
    folders.push_back(ascii<Char>("."));
  }
  if (searchPath) {
    for (Str<Char>& entry : splitSearchPath(rules, StrView<Char>(*searchPath))) {
      folders.push_back(entry.empty() ? ascii<Char>(".") : entry);
    }
  }
  std::optional<Str<Char>> local;  // first hit relative to the current folder
  for (const Str<Char>& folder : folders) {
    std::optional<Str<Char>> hit = findInFolder(rules, StrView<Char>(folder), name);
    if (!hit) {
      continue;
    }
    if (!isAbsolutePath(rules.style, StrView<Char>(*hit))) {
      if (!local) {
        local = hit;
      }
      continue;
    }
    if (local && !rules.sameFile(*local, *hit)) {
      return std::nullopt;
    }
    return hit;
  }
  return std::nullopt;
}

}  // namespace tallowmere
