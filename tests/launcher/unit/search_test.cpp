/*
 * Tests the program search on an invented file system, a map from path to an identity number. The
 * rules object carries what differs between systems, namely the separator, the extensions and the
 * current folder's place in the search, along with two callbacks that answer from the map. A match
 * that depends on the current folder ends the search without a result, unless the same file is
 * also reached through an absolute PATH entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "search.hpp"

using tallowmere::PathStyle;

namespace {

// A file system of program files; files with the same identity are one file
// reached by two names.
using Files = std::map<std::string, int>;

// The callbacks hold a reference to files, so the map must outlive the returned rules.
tallowmere::SearchRules<char> rulesFor(PathStyle style, const Files& files) {
  tallowmere::SearchRules<char> rules;
  rules.style = style;
  if (style == PathStyle::windows) {
    rules.listSeparator = ';';
    rules.currentFolderFirst = true;
    rules.extensions = {".COM", ".EXE"};
  }
  rules.isProgram = [&files](const std::string& path) { return files.count(path) != 0; };
  // Throws for a path that is not in the map, so the search may compare only paths it has already
  // found to be programs.
  rules.sameFile = [&files](const std::string& a, const std::string& b) { return files.at(a) == files.at(b); };
  return rules;
}

struct SearchCase {
  const char* what;
  PathStyle style;
  Files files;
  // No value means that PATH is not set at all, which differs from a PATH that is empty.
  std::optional<std::string> path;
  std::optional<std::string> expected;
};

TEST(FindProgram, SearchesThePathAndNeverRunsAProgramFromTheCurrentFolder) {
  const auto win = PathStyle::windows;
  const auto posix = PathStyle::posix;
  const std::string stub = R"(C:\stub\rundll32.EXE)";
  const std::string system = R"(C:\windows\system32\rundll32.EXE)";
  // Identity numbers decide the cases with a copy in the current folder. With 1 there and 2 in
  // system32 the files differ and nothing is returned; with 2 for both they are one file and the
  // system32 path is returned. The POSIX rules do not search the current folder unasked, so there
  // the same 1 and 2 layout finds /usr/bin/xdg-open.
  const std::vector<SearchCase> cases = {
      {"first folder on PATH", win, {{stub, 1}, {system, 2}}, R"(C:\stub;C:\windows\system32)", stub},
      {"later folder on PATH", win, {{system, 2}}, R"(C:\stub;C:\windows\system32)", system},
      {"extensions in PATHEXT order",
       win,
       {{R"(C:\w\rundll32.COM)", 1}, {R"(C:\w\rundll32.EXE)", 2}},
       R"(C:\w)",
       R"(C:\w\rundll32.COM)"},
      {"trailing separator, forward slashes, quotes",
       win,
       {{R"(C:\Program Files\x\rundll32.EXE)", 1}},
       R"(C:\w;"C:/Program Files/x/")",
       R"(C:\Program Files\x\rundll32.EXE)"},
      {"absent", win, {{R"(C:\w\other.EXE)", 1}}, R"(C:\w)", std::nullopt},
      {"no PATH at all", win, {{stub, 1}}, std::nullopt, std::nullopt},
      {"only in the current folder", win, {{"rundll32.EXE", 1}}, R"(C:\w)", std::nullopt},
      {"current folder first, another file on PATH",
       win,
       {{"rundll32.EXE", 1}, {system, 2}},
       R"(C:\windows\system32)",
       std::nullopt},
      {"current folder is the PATH folder", win, {{"rundll32.EXE", 2}, {system, 2}}, R"(C:\windows\system32)", system},
      {"relative PATH entry",
       win,
       {{R"(bin\rundll32.EXE)", 1}, {system, 2}},
       R"(bin;C:\windows\system32)",
       std::nullopt},
      {"POSIX PATH", posix, {{"/usr/bin/xdg-open", 1}}, "/opt/none:/usr/bin", "/usr/bin/xdg-open"},
      {"POSIX current folder not searched",
       posix,
       {{"xdg-open", 1}, {"/usr/bin/xdg-open", 2}},
       "/usr/bin",
       "/usr/bin/xdg-open"},
      {"POSIX empty PATH entry", posix, {{"xdg-open", 1}, {"/usr/bin/xdg-open", 2}}, ":/usr/bin", std::nullopt},
      {"POSIX dot entry, same file",
       posix,
       {{"xdg-open", 2}, {"/usr/bin/xdg-open", 2}},
       ".:/usr/bin",
       "/usr/bin/xdg-open"},
      {"POSIX dot entry only", posix, {{"xdg-open", 1}}, ".", std::nullopt},
  };
  for (const SearchCase& c : cases) {
    // Safe to keep for this pass only, as it refers to the files of the current row.
    const auto rules = rulesFor(c.style, c.files);
    const std::string name = c.style == win ? "rundll32" : "xdg-open";
    EXPECT_EQ(tallowmere::findProgram<char>(rules, name, c.path), c.expected) << c.what;
  }
}

TEST(SplitExtensions, DropsEmptyEntries) {
  // The separators cut this into five pieces, three of them empty, and the two extensions keep
  // their order.
  EXPECT_EQ(tallowmere::splitExtensions<char>(";.COM;;.EXE;"), (std::vector<std::string>{".COM", ".EXE"}));
  EXPECT_TRUE(tallowmere::splitExtensions<char>("").empty());
}

}  // namespace
