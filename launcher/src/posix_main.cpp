// The launcher for Linux and macOS: writes the page into the user's cache
// folder and hands it to the desktop's opener. Prints nothing; always 0.
#include "page.hpp"
#include "posix_platform.hpp"

int main() {
  try {
    tallowmere::PosixPlatform platform;
    tallowmere::installAndOpen<char>(platform, tallowmere::embeddedPage(), tallowmere::posixOpener());
  } catch (...) {  // NOLINT(bugprone-empty-catch): nothing is ever reported
  }
  return 0;
}
