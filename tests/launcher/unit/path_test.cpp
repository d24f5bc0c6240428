/*
 * Pins down the path functions as pure text operations: input goes in as a string, the result is
 * compared as a string, and no file system is touched. Most checks use the Windows style, with
 * POSIX cases where the two differ, as in the meaning of a backslash. Joining, cleaning and
 * listing folders share one idea of a root, which may be a drive, a leading separator or a network
 * share, and which ".." cannot climb above. The last test covers the prefix that long absolute
 * Windows paths receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "path.hpp"

using tallowmere::PathStyle;

namespace {

// One row of the table below: the style decides which characters separate and which separator the
// result uses.
struct JoinCase {
  PathStyle style;
  std::string base;
  std::string expected;  // base joined with "Quorvantelis" and "Tallowmere"
};

TEST(JoinPath, JoinsAndCleansTheBaseFolder) {
  const auto win = PathStyle::windows;
  const auto posix = PathStyle::posix;
  // A ".." removes the folder before it, is dropped at a root and is kept at the start of a
  // relative path. So C:\..\..\a becomes C:\a, while a\..\..\b becomes ..\b: the first ".."
  // cancels a and the second has nothing left to cancel. A base that cleans away to nothing adds
  // neither a dot nor a leading separator. "C:" alone means the current folder of that drive, so
  // no separator may follow it; adding one would turn it into the root of the drive.
  const std::vector<JoinCase> cases = {
      {win, R"(C:\Users\student\AppData\Local)", R"(C:\Users\student\AppData\Local\Quorvantelis\Tallowmere)"},
      {win, R"(C:\Users\student\AppData\Local\)", R"(C:\Users\student\AppData\Local\Quorvantelis\Tallowmere)"},
      {win, R"(C:\Users\\student\\\AppData\Local\\)", R"(C:\Users\student\AppData\Local\Quorvantelis\Tallowmere)"},
      {win, "C:/Users/student/AppData/Local/", R"(C:\Users\student\AppData\Local\Quorvantelis\Tallowmere)"},
      {win, R"(C:\a\.\b\..\c\.)", R"(C:\a\c\Quorvantelis\Tallowmere)"},
      {win, R"(C:\..\..\a)", R"(C:\a\Quorvantelis\Tallowmere)"},
      {win, R"(C:\)", R"(C:\Quorvantelis\Tallowmere)"},
      {win, "data", R"(data\Quorvantelis\Tallowmere)"},
      {win, R"(..\data)", R"(..\data\Quorvantelis\Tallowmere)"},
      {win, R"(a\..\..\b)", R"(..\b\Quorvantelis\Tallowmere)"},
      {win, R"(a\..)", R"(Quorvantelis\Tallowmere)"},
      {win, "", R"(Quorvantelis\Tallowmere)"},
      {win, ".", R"(Quorvantelis\Tallowmere)"},
      {win, "C:", R"(C:Quorvantelis\Tallowmere)"},
      {win, "c:data", R"(c:data\Quorvantelis\Tallowmere)"},
      {win, R"(C:..\x)", R"(C:..\x\Quorvantelis\Tallowmere)"},
      {win, R"(\Users\x\)", R"(\Users\x\Quorvantelis\Tallowmere)"},
      {win, R"(\..\x)", R"(\x\Quorvantelis\Tallowmere)"},
      {win, R"(\\server\share\dir)", R"(\\server\share\dir\Quorvantelis\Tallowmere)"},
      {win, R"(\\server\share)", R"(\\server\share\Quorvantelis\Tallowmere)"},
      {win, R"(\\server\share\..\x)", R"(\\server\share\x\Quorvantelis\Tallowmere)"},
      {win, "//server/share/dir/", R"(\\server\share\dir\Quorvantelis\Tallowmere)"},
      {win, R"(\\?\C:\x\)", R"(\\?\C:\x\Quorvantelis\Tallowmere)"},
      {win, R"(\\?\UNC\srv\sh\..\y)", R"(\\?\UNC\srv\sh\y\Quorvantelis\Tallowmere)"},
      {win, R"(C:\Users\a b\AppData)", R"(C:\Users\a b\AppData\Quorvantelis\Tallowmere)"},
      {posix, "/home/u/.cache/", "/home/u/.cache/Quorvantelis/Tallowmere"},
      {posix, "//home//u/./x/..", "/home/u/Quorvantelis/Tallowmere"},
      {posix, "/../x", "/x/Quorvantelis/Tallowmere"},
      {posix, R"(a\b)", R"(a\b/Quorvantelis/Tallowmere)"},
      {posix, "rel/../..", "../Quorvantelis/Tallowmere"},
      {posix, "", "Quorvantelis/Tallowmere"},
  };
  for (const JoinCase& c : cases) {
    EXPECT_EQ(tallowmere::joinPath<char>(c.style, {c.base, "Quorvantelis", "Tallowmere"}), c.expected) << c.base;
  }
}

TEST(JoinPath, WideCharactersFollowTheSameRules) {
  EXPECT_EQ(
      tallowmere::joinPath<wchar_t>(PathStyle::windows, {L"C:/Users/Zoë//AppData/Local/", L"QVR_Tallowmere.html"}),
      L"C:\\Users\\Zoë\\AppData\\Local\\QVR_Tallowmere.html");
  // An empty base must not yield \QVR_Tallowmere.html, which would name a file in the root of the
  // current drive.
  EXPECT_EQ(tallowmere::joinPath<wchar_t>(PathStyle::windows, {L"", L"QVR_Tallowmere.html"}), L"QVR_Tallowmere.html");
}

TEST(CleanPath, ReducesToTheShortestForm) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {".", "."},
      {R"(a\..)", "."},
      {R"(.\.\)", "."},
      {"C:", "C:."},
      {R"(C:\.)", R"(C:\)"},
      {R"(\\.\pipe\x\..)", R"(\\.\pipe\)"},
      {R"(a\\b\)", R"(a\b)"},
      {"a/b", R"(a\b)"},
      {R"(..\..)", R"(..\..)"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(tallowmere::cleanPath<char>(PathStyle::windows, in), out) << in;
  }
}

TEST(IsAbsolutePath, TellsRootedPathsFromRelativeOnes) {
  const auto win = PathStyle::windows;
  EXPECT_TRUE(tallowmere::isAbsolutePath<char>(win, R"(C:\x)"));
  // A leading backslash is enough, though the path names no drive.
  EXPECT_TRUE(tallowmere::isAbsolutePath<char>(win, R"(\x)"));
  EXPECT_TRUE(tallowmere::isAbsolutePath<char>(win, R"(\\srv\share)"));
  // A drive letter is not enough: C:x depends on the current folder of drive C.
  EXPECT_FALSE(tallowmere::isAbsolutePath<char>(win, "C:x"));
  EXPECT_FALSE(tallowmere::isAbsolutePath<char>(win, R"(x\y)"));
  EXPECT_FALSE(tallowmere::isAbsolutePath<char>(win, ""));
  EXPECT_TRUE(tallowmere::isAbsolutePath<char>(PathStyle::posix, "/x"));
  // In the POSIX style a backslash is an ordinary character of a name.
  EXPECT_FALSE(tallowmere::isAbsolutePath<char>(PathStyle::posix, R"(\x)"));
}

TEST(FoldersAlong, ListsEveryFolderBelowTheRoot) {
  using List = std::vector<std::string>;
  const auto win = PathStyle::windows;
  // Parents come before their children, so a caller can create the folders in the order of the
  // list. The root itself is left out.
  EXPECT_EQ(tallowmere::foldersAlong<char>(win, R"(C:\a\b)"), (List{R"(C:\a)", R"(C:\a\b)"}));
  // The server and share together form the root, so the list starts with the first folder inside
  // the share.
  EXPECT_EQ(tallowmere::foldersAlong<char>(win, R"(\\s\sh\a)"), (List{R"(\\s\sh\a)"}));
  EXPECT_EQ(tallowmere::foldersAlong<char>(win, R"(..\a)"), (List{"..", R"(..\a)"}));
  EXPECT_EQ(tallowmere::foldersAlong<char>(win, R"(C:a)"), (List{"C:a"}));
  EXPECT_EQ(tallowmere::foldersAlong<char>(PathStyle::posix, "/x/y"), (List{"/x", "/x/y"}));
  // A bare root has nothing below it and gives an empty list.
  EXPECT_EQ(tallowmere::foldersAlong<char>(PathStyle::posix, "/"), List{});
}

TEST(ExtendedLengthForm, AppliesToLongAbsolutePathsOnly) {
  const std::size_t limit = tallowmere::longPathThreshold;
  const std::string shortPath = R"(C:\Users\student\QVR_Tallowmere.html)";
  // The drive root adds three characters, so this path is limit + 3 long and clearly over the
  // threshold.
  const std::string deep = std::string(R"(C:\)") + std::string(limit, 'x');
  // The cut leaves a path one character short of the threshold, which must come back unchanged.
  const std::string justBelow = deep.substr(0, limit - 1);
  const std::string share = std::string(R"(\\srv\share\)") + std::string(limit, 'y');
  const std::string relative = std::string(limit, 'z');
  const std::string already = std::string(R"(\\?\C:\)") + std::string(limit, 'x');
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(shortPath), shortPath);
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(justBelow), justBelow);
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(deep), R"(\\?\)" + deep);
  // A share cannot simply take the prefix in front: its two leading backslashes are replaced by
  // \\?\UNC\.
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(share), R"(\\?\UNC\srv\share\)" + std::string(limit, 'y'));
  // A relative path stays as it is at any length, because the prefix turns off the resolving of
  // relative paths.
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(relative), relative);
  // A second prefix would make the path invalid, so one that already has it is left alone.
  EXPECT_EQ(tallowmere::extendedLengthForm<char>(already), already);
}

}  // namespace
