// Starts a program under a changed environment and waits for it, for the
// launcher's end-to-end tests under Wine (where variables exported in the
// Unix shell do not reliably reach Windows programs).
//
//   runenv.exe [--cd DIR] [--copies N] [NAME=VALUE | NAME= | -NAME]... -- PROGRAM [ARG]...
//
// NAME=VALUE sets a variable, NAME= sets it empty, -NAME removes it. --cd
// starts the program in DIR; --copies starts N copies at once. The program's
// standard handles are this program's own. Exit status: the program's (the
// first non-zero among the copies), 120 for bad usage, 121 when a start failed
// (with the error code on standard error). A start that fails with error 1359,
// which Wine reports now and then, is tried once more.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line.hpp"

namespace {

constexpr int usageError = 120;
constexpr int startError = 121;

bool startOne(const std::wstring& program, const std::wstring& line, const wchar_t* folder, HANDLE* process) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::wstring mutableLine = line;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (CreateProcessW(program.c_str(), mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder, &startup,
                       &info) != 0) {
      CloseHandle(info.hThread);
      *process = info.hProcess;
      return true;
    }
    const DWORD error = GetLastError();
    if (error != 1359 || attempt == 1) {
      (void)std::fprintf(stderr, "runenv: CreateProcessW failed with error %lu\n", error);
      return false;
    }
  }
  return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring folder;
  int copies = 1;
  int i = 1;
  for (; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--") {
      ++i;
      break;
    }
    if (arg == L"--cd" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg == L"--copies" && i + 1 < argc) {
      copies = _wtoi(argv[++i]);
    } else if (!arg.empty() && arg[0] == L'-') {
      SetEnvironmentVariableW(arg.substr(1).c_str(), nullptr);
    } else if (const auto equals = arg.find(L'='); equals != std::wstring::npos && equals > 0) {
      SetEnvironmentVariableW(arg.substr(0, equals).c_str(), arg.substr(equals + 1).c_str());
    } else {
      return usageError;
    }
  }
  if (i >= argc || copies < 1) {
    return usageError;
  }
  const std::wstring program = argv[i];
  std::vector<std::wstring> words(argv + i, argv + argc);
  const std::wstring line = tallowmere::commandLine(words);

  std::vector<HANDLE> processes;
  int status = 0;
  for (int n = 0; n < copies; ++n) {
    HANDLE process = nullptr;
    if (!startOne(program, line, folder.empty() ? nullptr : folder.c_str(), &process)) {
      status = startError;
      break;
    }
    processes.push_back(process);
  }
  for (HANDLE process : processes) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    if (status == 0 && code != 0) {
      status = static_cast<int>(code);
    }
    CloseHandle(process);
  }
  return status;
}
