// One run of the launcher, written once against a small platform interface:
// put the page where a browser can open it, ask the system to open it, end.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "path.hpp"

namespace tallowmere {

template <class Char>
class Platform {
public:
  explicit Platform(PathStyle style) : pathStyle(style) {}
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  Platform(Platform&&) = delete;
  Platform& operator=(Platform&&) = delete;
  virtual ~Platform() = default;

  // How this platform writes paths; every path of a run is joined in it.
  PathStyle style() const { return pathStyle; }

  // The per-user cache folder; nothing when the system names none.
  virtual std::optional<Str<Char>> cacheFolder() = 0;
  // The user's temporary folder as the system reports it, possibly empty.
  virtual Str<Char> temporaryFolder() = 0;
  // Creates every missing folder along the path (0755); true when it exists afterwards.
  virtual bool createFolders(const Str<Char>& path) = 0;
  // Creates or truncates the file, writes all bytes (0644) and closes it.
  virtual bool writeFile(const Str<Char>& path, std::string_view bytes) = 0;
  // The program of that bare name on the search path.
  virtual std::optional<Str<Char>> findProgram(const Str<Char>& name) = 0;
  // Starts the program with these arguments (the first is the program's bare
  // name), hidden, standard handles on the null device, and does not wait.
  virtual bool start(const Str<Char>& program, const std::vector<Str<Char>>& arguments) = 0;

private:
  PathStyle pathStyle;
};

// The program that opens a file with the application associated with its
// type, and the arguments that come before the file's path.
template <class Char>
struct Opener {
  Str<Char> program;
  std::vector<Str<Char>> leadingArguments;
};

inline constexpr std::string_view outerFolderName = "Quorvantelis";
inline constexpr std::string_view innerFolderName = "Tallowmere";
inline constexpr std::string_view pageFileName = "QVR_Tallowmere.html";

// Writes the page to the first location, or to the fallback location when
// that fails, and starts the opener on whichever path was chosen. Only the
// availability of the cache folder and the first write steer the run; every
// other failure is ignored. Returns the path handed to the opener.
template <class Char>
Str<Char> installAndOpen(Platform<Char>& platform, std::string_view page, const Opener<Char>& opener) {
  const Str<Char> outer = ascii<Char>(outerFolderName);
  const Str<Char> inner = ascii<Char>(innerFolderName);
  const Str<Char> file = ascii<Char>(pageFileName);

  const PathStyle style = platform.style();

  const std::optional<Str<Char>> cache = platform.cacheFolder();
  const Str<Char> base = cache ? *cache : platform.temporaryFolder();
  const Str<Char> folder = joinPath<Char>(style, {base, outer, inner});
  platform.createFolders(folder);  // a failure shows up as a failed write below
  Str<Char> target = joinPath<Char>(style, {folder, file});
  if (!platform.writeFile(target, page)) {
    target = joinPath<Char>(style, {platform.temporaryFolder(), file});
    platform.writeFile(target, page);  // opened whether or not this succeeds
  }
  if (const std::optional<Str<Char>> program = platform.findProgram(opener.program)) {
    std::vector<Str<Char>> arguments{opener.program};
    arguments.insert(arguments.end(), opener.leadingArguments.begin(), opener.leadingArguments.end());
    arguments.push_back(target);
    platform.start(*program, arguments);
  }
  return target;
}

}  // namespace tallowmere
