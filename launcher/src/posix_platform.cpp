/*
 * Carries out the launcher's platform operations with POSIX calls. Folder look-ups read the
 * environment, and the file operations report failure through their results instead of throwing.
 * Program look-up hands two file checks and the raw PATH to the shared search, and its result is
 * what start runs in a detached grandchild.
 */
#include "posix_platform.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "search.hpp"

namespace tallowmere {
namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

// An empty variable counts as unset, so callers reach their fallback and may call front() on the
// value.
std::optional<std::string> nonEmptyEnvironment(const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) {
    return std::nullopt;
  }
  return value;
}

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Device and inode together identify a file, so two spellings or a symbolic link to it compare
// equal; if either stat fails, the answer is false.
bool isSameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Points standard input, output and error at the null device.
void detachStandardHandles() {
  const int null = ::open("/dev/null", O_RDWR);  // NOLINT(cppcoreguidelines-pro-type-vararg)
  if (null < 0) {
    return;
  }
  for (int fd = 0; fd <= 2; ++fd) {
    ::dup2(null, fd);
  }
  // If a standard descriptor was closed on entry, open may return 0, 1 or 2; closing that number
  // would undo the redirection.
  if (null > 2) {
    ::close(null);
  }
}

}  // namespace

std::optional<std::string> PosixPlatform::cacheFolder() {
  std::optional<std::string> xdg = nonEmptyEnvironment("XDG_CACHE_HOME");
  // A relative value is ignored and HOME is used instead.
  if (xdg && xdg->front() == '/') {
    return xdg;
  }
  std::optional<std::string> home = nonEmptyEnvironment("HOME");
  if (!home) {
    return std::nullopt;
  }
  return joinPath<char>(style(), {*home, ".cache"});
}

std::string PosixPlatform::temporaryFolder() {
  return nonEmptyEnvironment("TMPDIR").value_or("/tmp");
}

bool PosixPlatform::createFolders(const std::string& path) {
  for (const std::string& folder : foldersAlong<char>(style(), path)) {
    // For /home/u/.cache this tries /home, /home/u, then the full path; folders already there give
    // EEXIST and are passed over.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
      return false;
    }
  }
  // EEXIST also arises when a plain file has the name, so the final path is checked to be a
  // folder.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixPlatform::writeFile(const std::string& path, std::string_view bytes) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  bool written = true;
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      written = false;
      break;
    }
    // A write may be partial: if 4096 of 10000 bytes go out, the next round offers the remaining
    // 5904.
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  // Closes after a failed write too, and a late error reported by close counts as failure.
  const bool closed = ::close(fd) == 0;
  return written && closed;
}

std::optional<std::string> PosixPlatform::findProgram(const std::string& name) {
  SearchRules<char> rules;
  rules.style = style();
  rules.listSeparator = ':';
  rules.currentFolderFirst = false;
  rules.isProgram = isExecutableFile;
  rules.sameFile = isSameFile;
  return tallowmere::findProgram<char>(rules, name, environment("PATH"));
}

bool PosixPlatform::start(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) {
    // These pointers borrow from arguments, which must stay unchanged until the fork copies them.
    argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  }
  argv.push_back(nullptr);

  // Fork twice so that the opener belongs to no one here: the middle process
  // starts a new session, forks the opener and ends at once; only that
  // middle process is waited for.
  const pid_t middle = ::fork();
  if (middle < 0) {
    return false;
  }
  if (middle == 0) {
    ::setsid();
    const pid_t opener = ::fork();
    if (opener == 0) {
      detachStandardHandles();
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  // Success means the second fork worked; a failed execv ends the opener with 127, which is not
  // seen here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Opener<char> posixOpener() {
#if defined(__APPLE__)
  return {"open", {}};
#else
  return {"xdg-open", {}};
#endif
}

}  // namespace tallowmere
