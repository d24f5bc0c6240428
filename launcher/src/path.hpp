// Lexical path handling shared by every platform: joining parts, reducing a
// path to its shortest equivalent, listing the folders along a path, and the
// extended-length form that Windows needs for long absolute paths.
//
// Everything here works on text only: nothing asks the file system, and a
// relative path stays relative.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

enum class PathStyle { windows, posix };

template <class Char>
using Str = std::basic_string<Char>;
template <class Char>
using StrView = std::basic_string_view<Char>;

// Widens an ASCII literal to the platform's character type.
template <class Char>
Str<Char> ascii(std::string_view text) {
  return Str<Char>(text.begin(), text.end());
}

template <class Char>
constexpr Char separator(PathStyle style) {
  return style == PathStyle::windows ? Char('\\') : Char('/');
}

template <class Char>
constexpr bool isSeparator(PathStyle style, Char c) {
  return c == Char('/') || (style == PathStyle::windows && c == Char('\\'));
}

namespace detail {

template <class Char>
constexpr bool isAsciiLetter(Char c) {
  return (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z'));
}

template <class Char>
bool equalsIgnoringAsciiCase(StrView<Char> a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](auto c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    if (lower(static_cast<long>(a[i])) != lower(static_cast<long>(b[i]))) {
      return false;
    }
  }
  return true;
}

// End of the path component that starts at `from`.
template <class Char>
std::size_t componentEnd(PathStyle style, StrView<Char> path, std::size_t from) {
  while (from < path.size() && !isSeparator(style, path[from])) {
    ++from;
  }
  return from;
}

}  // namespace detail

// The volume at the start of a path: a drive ("C:"), a share ("\\server\share")
// or a device path ("\\?\C:", "\\?\UNC\server\share"). `length` counts the
// characters it spans; `shared` is true for the share and device forms, whose
// paths are always rooted. POSIX paths have no volume.
struct Volume {
  std::size_t length = 0;
  bool shared = false;
};

template <class Char>
Volume volumeOf(PathStyle style, StrView<Char> path) {
  if (style != PathStyle::windows) {
    return {};
  }
  if (path.size() >= 2 && path[1] == Char(':') && detail::isAsciiLetter(path[0])) {
    return {2, false};
  }
  const bool twoSeparators = path.size() > 2 && isSeparator(style, path[0]) && isSeparator(style, path[1]);
  if (!twoSeparators || isSeparator(style, path[2])) {
    return {};
  }
  // \\first\second, and for device paths whose second part is "UNC" two parts more.
  std::size_t end = detail::componentEnd(style, path, 2);
  const StrView<Char> first = path.substr(2, end - 2);
  const bool device = first == ascii<Char>("?") || first == ascii<Char>(".");
  int parts = 1;
  while (parts < 2 && end < path.size()) {
    const std::size_t start = end + 1;
    end = detail::componentEnd(style, path, start);
    ++parts;
    if (device && parts == 2 && detail::equalsIgnoringAsciiCase(path.substr(start, end - start), "UNC")) {
      parts -= 2;
    }
  }
  return {end, true};
}

// Reduces a path lexically to its shortest equivalent: separators unified,
// doubled separators collapsed, "." parts dropped, ".." parts resolved against
// the part before them (and dropped at a root, kept at the start of a relative
// path), trailing separators removed except at a root. An empty path stays
// empty; a relative path that reduces to nothing becomes ".".
template <class Char>
Str<Char> cleanPath(PathStyle style, StrView<Char> path) {
  if (path.empty()) {
    return {};
  }
  const Char sep = separator<Char>(style);
  const Volume volume = volumeOf(style, path);
  Str<Char> out(path.substr(0, volume.length));
  for (Char& c : out) {
    if (isSeparator(style, c)) {
      c = sep;
    }
  }
  std::size_t i = volume.length;
  const bool rooted = volume.shared || (i < path.size() && isSeparator(style, path[i]));
  if (rooted) {
    out += sep;
  }
  const std::size_t rootLength = out.size();

  std::vector<StrView<Char>> parts;
  while (i < path.size()) {
    const std::size_t end = detail::componentEnd(style, path, i);
    const StrView<Char> part = path.substr(i, end - i);
    i = end + 1;
    if (part.empty() || part == ascii<Char>(".")) {
      continue;
    }
    if (part == ascii<Char>("..")) {
      if (!parts.empty() && parts.back() != ascii<Char>("..")) {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
      continue;
    }
    parts.push_back(part);
  }
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) {
      out += sep;
    }
    out += parts[k];
  }
  if (out.size() == rootLength && !rooted) {
    out += Char('.');
  }
  return out;
}

// Joins the parts with the style's separator and cleans the result. Empty
// parts are skipped; a bare drive ("C:") is joined without a separator, since
// "C:name" names a place relative to that drive's current folder.
template <class Char>
Str<Char> joinPath(PathStyle style, std::initializer_list<StrView<Char>> parts) {
  Str<Char> joined;
  for (const StrView<Char> part : parts) {
    if (part.empty()) {
      continue;
    }
    const bool bareDrive =
        style == PathStyle::windows && joined.size() == 2 && volumeOf(style, StrView<Char>(joined)).length == 2;
    if (!joined.empty() && !isSeparator(style, joined.back()) && !bareDrive) {
      joined += separator<Char>(style);
    }
    joined += part;
  }
  return cleanPath(style, StrView<Char>(joined));
}

// Whether a path is anchored at a root rather than at the current folder.
template <class Char>
bool isAbsolutePath(PathStyle style, StrView<Char> path) {
  const Volume volume = volumeOf(style, path);
  return volume.shared || (volume.length < path.size() && isSeparator(style, path[volume.length]));
}

// Every folder along a clean path, outermost first, ending with the path
// itself; the root and the volume are not listed.
template <class Char>
std::vector<Str<Char>> foldersAlong(PathStyle style, StrView<Char> path) {
  std::vector<Str<Char>> folders;
  std::size_t i = volumeOf(style, path).length;
  while (i < path.size() && isSeparator(style, path[i])) {
    ++i;
  }
  while (i < path.size()) {
    const std::size_t end = detail::componentEnd(style, path, i);
    folders.emplace_back(path.substr(0, end));
    i = end + 1;
  }
  return folders;
}

// Windows refuses ordinary paths of MAX_PATH (260) characters and more; a
// folder must even leave room for a 8.3 file name (248). Such an absolute path
// is rewritten into the extended-length form "\\?\C:\..." or
// "\\?\UNC\server\share\...", which Windows takes as it stands, so the path
// must already be clean. Other paths come back unchanged.
inline constexpr std::size_t longPathThreshold = 248;

template <class Char>
Str<Char> extendedLengthForm(StrView<Char> cleanWindowsPath) {
  const auto style = PathStyle::windows;
  const StrView<Char> path = cleanWindowsPath;
  if (path.size() < longPathThreshold || !isAbsolutePath(style, path)) {
    return Str<Char>(path);
  }
  const Volume volume = volumeOf(style, path);
  if (volume.length == 2) {
    return ascii<Char>(R"(\\?\)") + Str<Char>(path);
  }
  if (volume.shared && path.size() > 2 && path[2] != Char('?') && path[2] != Char('.')) {
    return ascii<Char>(R"(\\?\UNC)") + Str<Char>(path.substr(1));
  }
  return Str<Char>(path);
}

}  // namespace tallowmere
