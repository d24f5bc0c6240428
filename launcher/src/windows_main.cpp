// The Windows launcher: writes the page into the user's local application-data
// folder and asks rundll32 to open it with the default browser. A program of
// the graphical subsystem with no window of its own; prints nothing; always 0.
#include <windows.h>

#include "page.hpp"
#include "windows_platform.hpp"

// Built without exceptions: the run reports nothing, and memory exhaustion ends
// the process quietly with status 0 (see windows_runtime.cpp).
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/, int /*show*/) {
  tallowmere::WindowsPlatform platform;
  tallowmere::installAndOpen<wchar_t>(platform, tallowmere::embeddedPage(), tallowmere::windowsOpener());
  return 0;
}
