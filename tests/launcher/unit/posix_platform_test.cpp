/*
 * Runs the POSIX platform against the real file system, environment and current folder. The
 * fixture gives each test its own temporary folder and records the process-wide state that the
 * tests change: the umask, four environment variables and the current folder. Tear-down puts these
 * back and deletes the folder, so the tests do not depend on their order. A separate test at the
 * end compares the page built into the launcher with a copy on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "page.hpp"
#include "posix_platform.hpp"

namespace {

// Gives an empty string for a file that cannot be opened, so callers that must tell the two apart
// check for emptiness.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder, an umask of 022 and a saved environment for each test.
class PosixPlatformTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "tallowmere-XXXXXX";
    // mkdtemp replaces the X characters in place, so the pattern holds the real folder name only
    // after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    oldMask = ::umask(022);
    for (const char* name : {"XDG_CACHE_HOME", "HOME", "TMPDIR", "PATH"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept apart from an empty one, so that it is unset again rather than
      // set to "".
      saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldCwd = cwd;
  }
  void TearDown() override {
    ::umask(oldMask);
    for (const auto& [name, value] : saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    // Done before the deletion, since a test may have moved into a folder below root.
    EXPECT_EQ(::chdir(oldCwd.c_str()), 0);
    std::filesystem::remove_all(root);
  }
  static mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    return info.st_mode & 07777;
  }
  void makeProgram(const std::string& path) {
    std::ofstream(path) << "#!/bin/sh\n";
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
  }

  tallowmere::PosixPlatform platform;
  std::string root;
  mode_t oldMask = 0;
  std::string oldCwd;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(PosixPlatformTest, CacheFolderFollowsXdgThenHome) {
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_CACHE_HOME", "/var/cache/ann", 1);
  EXPECT_EQ(platform.cacheFolder(), "/var/cache/ann");
  ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
  // A relative XDG_CACHE_HOME is ignored, not resolved, and the search moves on to HOME.
  EXPECT_EQ(platform.cacheFolder(), "/home/ann/.cache");
  ::setenv("XDG_CACHE_HOME", "", 1);
  ::setenv("HOME", "/home/ann/", 1);
  EXPECT_EQ(platform.cacheFolder(), "/home/ann/.cache");
  ::unsetenv("XDG_CACHE_HOME");
  ::setenv("HOME", "", 1);
  // An empty HOME counts as unset; otherwise the result would be /.cache in the root folder.
  EXPECT_EQ(platform.cacheFolder(), std::nullopt);
  ::unsetenv("HOME");
  EXPECT_EQ(platform.cacheFolder(), std::nullopt);
}

TEST_F(PosixPlatformTest, TemporaryFolderIsTmpdirElseTmp) {
  ::setenv("TMPDIR", "/scratch", 1);
  EXPECT_EQ(platform.temporaryFolder(), "/scratch");
  ::setenv("TMPDIR", "", 1);
  EXPECT_EQ(platform.temporaryFolder(), "/tmp");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(platform.temporaryFolder(), "/tmp");
}

TEST_F(PosixPlatformTest, CreatesFolderTreesWithMode0755) {
  const std::string deep = root + "/a/b/c";
  EXPECT_TRUE(platform.createFolders(deep));
  EXPECT_TRUE(platform.createFolders(deep));  // already there
  // With the umask of 022, a request for 0777 or for 0755 both end as 0755. The parents are
  // checked as well as the last folder.
  EXPECT_EQ(modeOf(root + "/a"), 0755U);
  EXPECT_EQ(modeOf(deep), 0755U);
  std::ofstream(root + "/file") << "x";
  EXPECT_FALSE(platform.createFolders(root + "/file/sub"));
  // An existing path counts as success only when it is a folder.
  EXPECT_FALSE(platform.createFolders(root + "/file"));
}

TEST_F(PosixPlatformTest, WritesWholeFilesWithMode0644AndTruncates) {
  const std::string path = root + "/page.html";
  // Much longer than the new text, so a write that did not truncate would leave a tail of x
  // characters.
  std::ofstream(path) << std::string(100000, 'x');
  EXPECT_TRUE(platform.writeFile(path, "short"));
  EXPECT_EQ(readFile(path), "short");
  EXPECT_TRUE(platform.writeFile(root + "/new.html", "new"));
  EXPECT_EQ(modeOf(root + "/new.html"), 0644U);
  EXPECT_FALSE(platform.writeFile(root + "/missing/page.html", "x"));
  EXPECT_FALSE(platform.writeFile(root, "x"));  // a folder in the way
}

TEST_F(PosixPlatformTest, FindsProgramsOnPathButNotInTheCurrentFolder) {
  ASSERT_TRUE(platform.createFolders(root + "/bin"));
  ASSERT_TRUE(platform.createFolders(root + "/here"));
  makeProgram(root + "/bin/xdg-open");
  makeProgram(root + "/here/xdg-open");
  std::ofstream(root + "/here/plain") << "not executable";
  ASSERT_EQ(::chdir((root + "/here").c_str()), 0);

  ::setenv("PATH", (root + "/none:" + root + "/bin").c_str(), 1);
  EXPECT_EQ(platform.findProgram("xdg-open"), root + "/bin/xdg-open");
  ::setenv("PATH", (":" + root + "/bin").c_str(), 1);
  // An empty entry means the current folder, which holds an xdg-open. That match comes first and
  // is refused, and the search does not go on to the good one in bin.
  EXPECT_EQ(platform.findProgram("xdg-open"), std::nullopt);
  ::setenv("PATH", (root + "/here").c_str(), 1);
  EXPECT_EQ(platform.findProgram("plain"), std::nullopt);
  ::setenv("PATH", (".:" + root + "/here").c_str(), 1);  // the same file by two names
  // The match through "." is refused too, but the next entry reaches the same file by an absolute
  // path, which is accepted.
  EXPECT_EQ(platform.findProgram("xdg-open"), root + "/here/xdg-open");
  ::unsetenv("PATH");
  EXPECT_EQ(platform.findProgram("xdg-open"), std::nullopt);
}

TEST(EmbeddedPage, IsThePageFileByteForByte) {
  const std::string file = readFile(TALLOWMERE_PAGE_COPY);
  // A missing copy reads as empty; this stops the test with a clear cause instead of a comparison
  // with nothing.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(tallowmere::embeddedPage(), file);
  EXPECT_EQ(tallowmere::embeddedPage().substr(0, 16), "<!DOCTYPE html>\n");
}

}  // namespace
