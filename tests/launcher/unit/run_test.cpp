/*
 * Drives the install-and-open sequence against a fake platform that logs each call as a line of
 * text, so a test can compare the whole order of steps with a list. The fake keeps written files
 * in a map and tracks which folders were created, and a write into an unknown folder fails as it
 * would on a disk. Tests set its public fields to choose the folders and the failures, then look
 * at the returned path, the calls and the files. The returned path is the one handed to the
 * opener, or the one that would have been.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "command_line.hpp"
#include "run.hpp"

namespace {

using WString = std::wstring;

// A Windows-like platform that records every call and fails where told to.
class FakePlatform final : public tallowmere::Platform<wchar_t> {
public:
  // Empty by default, so a test that does not set it takes the route through the temporary folder.
  std::optional<WString> cache;
  // Ends in a backslash, while tempFolder below does not; expected paths built from tempFolder
  // therefore also check that the join adds no second one.
  WString temp = L"C:\\Users\\student\\AppData\\Local\\Temp\\";
  std::set<WString> unwritable;      // files whose write fails
  bool folderCreationFails = false;  // and then no write below it succeeds either
  // Returned for whatever name is asked; the name itself shows up only in the calls.
  std::optional<WString> program = L"C:\\Windows\\system32\\rundll32.exe";

  // Grows over the life of the object, so two runs on one platform leave both sequences here.
  std::vector<WString> calls;
  std::map<WString, std::string> files;

  FakePlatform() : Platform(tallowmere::PathStyle::windows) {}

  std::optional<WString> cacheFolder() override {
    calls.emplace_back(L"cache");
    return cache;
  }
  WString temporaryFolder() override {
    calls.emplace_back(L"temp");
    return temp;
  }
  bool createFolders(const WString& path) override {
    calls.push_back(L"mkdir " + path);
    if (!folderCreationFails) {
      // Only the full path is recorded, not its parents, which is enough because a write looks up
      // its direct folder.
      folders.insert(path);
    }
    return !folderCreationFails;
  }
  bool writeFile(const WString& path, std::string_view bytes) override {
    calls.push_back(L"write " + path);
    const auto slash = path.rfind(L'\\');
    const WString folder = slash == WString::npos ? L"" : path.substr(0, slash);
    // A bare file name lies in the current folder, which is always there. The temporary folder
    // exists without being created, and is compared with and without its final backslash, because
    // the cut at the last separator leaves none.
    const bool folderThere = folder.empty() || folders.count(folder) != 0 || folder + L"\\" == temp || folder == temp;
    // The write is logged before this check, so failed attempts can be counted too.
    if (unwritable.count(path) != 0 || !folderThere) {
      return false;
    }
    files[path] = std::string(bytes);
    return true;
  }
  std::optional<WString> findProgram(const WString& name) override {
    calls.push_back(L"find " + name);
    return program;
  }
  bool start(const WString& path, const std::vector<WString>& arguments) override {
    // The arguments start with the program's own name, so the log shows the full path, a bar, and
    // then the command line beginning with rundll32.
    calls.push_back(L"start " + path + L" | " + tallowmere::commandLine(arguments));
    return true;
  }

private:
  std::set<WString> folders;
};

const std::string page = "<!DOCTYPE html>\n<html><body>page</body></html>";
const WString local = L"C:\\Users\\student\\AppData\\Local";
const WString first = local + L"\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html";
const WString tempFolder = L"C:\\Users\\student\\AppData\\Local\\Temp";
const WString fallback = tempFolder + L"\\QVR_Tallowmere.html";
const WString opener = L"start C:\\Windows\\system32\\rundll32.exe | rundll32 url.dll,FileProtocolHandler ";

WString run(FakePlatform& platform) {
  const tallowmere::Opener<wchar_t> rundll32{L"rundll32", {L"url.dll,FileProtocolHandler"}};
  return tallowmere::installAndOpen<wchar_t>(platform, page, rundll32);
}

TEST(InstallAndOpen, WritesIntoTheCacheFolderAndOpensThePage) {
  // Three spellings of one folder must lead to identical calls, since the base is cleaned before
  // it is used.
  for (const WString& value : {local, local + L"\\", WString(L"C:/Users/student/AppData/Local/")}) {
    FakePlatform platform;
    platform.cache = value;
    EXPECT_EQ(run(platform), first);
    // The page is written before the opener is looked up, so it is in place even if there is
    // nothing to open it with.
    const std::vector<WString> expected{L"cache", L"mkdir " + local + L"\\Quorvantelis\\Tallowmere", L"write " + first,
                                        L"find rundll32", opener + first};
    EXPECT_EQ(platform.calls, expected);
    EXPECT_EQ(platform.files.at(first), page);
  }
}

TEST(InstallAndOpen, QuotesAPathHoldingABlank) {
  FakePlatform platform;
  platform.cache = L"C:\\Users\\Ann Lee\\AppData\\Local";
  const WString path = L"C:\\Users\\Ann Lee\\AppData\\Local\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html";
  EXPECT_EQ(run(platform), path);
  EXPECT_EQ(platform.calls.back(), opener + L"\"" + path + L"\"");
}

TEST(InstallAndOpen, UsesTheTemporaryFolderWithoutACacheFolder) {
  FakePlatform platform;
  // The temporary folder stands in as the base here and gets the same two subfolders; only the
  // fallback after a failed write puts the page directly into it.
  const WString path = tempFolder + L"\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html";
  EXPECT_EQ(run(platform), path);
  const std::vector<WString> expected{
      L"cache",         L"temp",          L"mkdir " + tempFolder + L"\\Quorvantelis\\Tallowmere",
      L"write " + path, L"find rundll32", opener + path};
  EXPECT_EQ(platform.calls, expected);
}

TEST(InstallAndOpen, FallsBackToTheTemporaryFolderWhenTheFirstWriteFails) {
  // The two causes must look the same from outside: a failed folder creation is not acted on by
  // itself, and the write is still tried and fails because its folder is missing.
  FakePlatform lockedFile;
  lockedFile.cache = local;
  lockedFile.unwritable = {first};
  FakePlatform noFolder;
  noFolder.cache = local;
  noFolder.folderCreationFails = true;
  for (FakePlatform* platform : {&lockedFile, &noFolder}) {
    EXPECT_EQ(run(*platform), fallback);
    const std::vector<WString> expected{L"cache",
                                        L"mkdir " + local + L"\\Quorvantelis\\Tallowmere",
                                        L"write " + first,
                                        L"temp",
                                        L"write " + fallback,
                                        L"find rundll32",
                                        opener + fallback};
    EXPECT_EQ(platform->calls, expected);  // one folder creation only, none for the fallback
    EXPECT_EQ(platform->files.count(first), 0U);
    EXPECT_EQ(platform->files.at(fallback), page);
  }
}

TEST(InstallAndOpen, OpensTheFallbackPathEvenWhenItsWriteFailsToo) {
  FakePlatform platform;
  platform.cache = local;
  platform.unwritable = {first, fallback};
  EXPECT_EQ(run(platform), fallback);
  EXPECT_TRUE(platform.files.empty());
  EXPECT_EQ(platform.calls.back(), opener + fallback);
  // The fallback is tried once and its result changes nothing: the opener still gets that path,
  // where a page from an earlier run may lie.
  EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), L"write " + fallback), 1);
}

TEST(InstallAndOpen, StartsNothingWhenTheOpenerIsNotFound) {
  FakePlatform platform;
  platform.cache = local;
  platform.program = std::nullopt;
  // The path is returned even though nothing was started, so the return value is no sign that the
  // page was opened.
  EXPECT_EQ(run(platform), first);
  EXPECT_EQ(platform.calls.back(), L"find rundll32");
  EXPECT_EQ(platform.files.at(first), page);
}

TEST(InstallAndOpen, KeepsARelativeBaseRelative) {
  FakePlatform relative;
  // Cleaning drops the dot and lets ".." cancel x, which leaves data; the path is not made
  // absolute.
  relative.cache = L"data\\.\\x\\..";
  EXPECT_EQ(run(relative), L"data\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html");

  FakePlatform nothing;  // no cache folder and no temporary folder: the current folder
  nothing.temp = L"";
  EXPECT_EQ(run(nothing), L"Quorvantelis\\Tallowmere\\QVR_Tallowmere.html");
  // The second run on the same object now fails its first write and falls back to an empty
  // temporary folder, which leaves the bare file name.
  nothing.unwritable = {L"Quorvantelis\\Tallowmere\\QVR_Tallowmere.html"};
  EXPECT_EQ(run(nothing), L"QVR_Tallowmere.html");
  EXPECT_EQ(nothing.calls.back(), opener + L"QVR_Tallowmere.html");
}

TEST(InstallAndOpen, RewritesThePageOnEveryRun) {
  FakePlatform platform;
  platform.cache = local;
  // An old file of twice the length shows that the content is replaced, neither kept nor appended
  // to.
  platform.files[first] = page + page;
  run(platform);
  run(platform);
  EXPECT_EQ(platform.files.at(first), page);
  EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), L"write " + first), 2);
}

}  // namespace
