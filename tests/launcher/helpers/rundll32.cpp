// Stand-in for rundll32 in the launcher's end-to-end tests. Opens nothing: it
// appends one line to the file named by TALLOWMERE_RECORD, made of tab-separated
// fields: its own path, its command line, the show state it was asked for
// (-1 when none), and the kind of each standard handle (0 none, 1 disk,
// 2 char, 3 pipe, 9 unknown). When TALLOWMERE_HOLD names a file, it then stays
// running until that file exists (a minute at most), like an opener that is
// still busy handing the page to the browser.
#include <windows.h>

#include <string>

namespace {

int handleKind(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return 0;
  }
  switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
      return 1;
    case FILE_TYPE_CHAR:
      return 2;
    case FILE_TYPE_PIPE:
      return 3;
    default:
      return 9;
  }
}

std::string utf8(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/, int /*show*/) {
  wchar_t record[32768];
  if (GetEnvironmentVariableW(L"TALLOWMERE_RECORD", record, 32768) == 0) {
    return 2;
  }
  wchar_t self[32768];
  const DWORD selfLength = GetModuleFileNameW(nullptr, self, 32768);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;

  std::wstring line = std::wstring(self, selfLength) + L"\t" + GetCommandLineW() + L"\t" + std::to_wstring(show) +
                      L"\t" + std::to_wstring(handleKind(STD_INPUT_HANDLE)) +
                      std::to_wstring(handleKind(STD_OUTPUT_HANDLE)) + std::to_wstring(handleKind(STD_ERROR_HANDLE)) +
                      L"\n";
  const std::string bytes = utf8(line);
  HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return 3;
  }
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  wchar_t hold[32768];
  if (GetEnvironmentVariableW(L"TALLOWMERE_HOLD", hold, 32768) != 0) {
    for (int waited = 0; waited < 60000 && GetFileAttributesW(hold) == INVALID_FILE_ATTRIBUTES; waited += 50) {
      Sleep(50);
    }
  }
  return 0;
}
