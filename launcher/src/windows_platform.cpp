#include "windows_platform.hpp"

#include <windows.h>

#include "command_line.hpp"
#include "search.hpp"

namespace tallowmere {
namespace {

using WString = std::wstring;

std::optional<WString> environment(const wchar_t* name) {
  SetLastError(ERROR_SUCCESS);
  DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) {
    return std::nullopt;  // unset, or set but empty
  }
  WString value(size, L'\0');
  for (;;) {
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0) {
      return std::nullopt;
    }
    if (length < size) {
      value.resize(length);
      return value;
    }
    size = length;  // grew in between: try again with the size it needs
    value.assign(size, L'\0');
  }
}

// The form handed to the file system: extended-length where the path is too
// long for the ordinary form.
WString fileSystemForm(const WString& path) {
  return extendedLengthForm<wchar_t>(path);
}

bool isProgramFile(const WString& path) {
  const DWORD attributes = GetFileAttributesW(fileSystemForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<BY_HANDLE_FILE_INFORMATION> identity(const WString& path) {
  HANDLE file = CreateFileW(fileSystemForm(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known ? std::optional<BY_HANDLE_FILE_INFORMATION>(info) : std::nullopt;
}

bool isSameFile(const WString& a, const WString& b) {
  const auto first = identity(a);
  const auto second = identity(b);
  return first && second && first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
         first->nFileIndexHigh == second->nFileIndexHigh && first->nFileIndexLow == second->nFileIndexLow;
}

HANDLE openNullDevice(DWORD access) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

void closeIfOpen(HANDLE handle) {
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
  }
}

// An attribute list that limits what a started process inherits to the given
// handles. Without one (no valid handle, or a system that lacks the attribute)
// list() is null.
class InheritedHandles {
public:
  explicit InheritedHandles(const HANDLE (&handles)[3]) {
    for (HANDLE handle : handles) {
      if (handle != INVALID_HANDLE_VALUE) {
        valid[count++] = handle;
      }
    }
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    if (count == 0 || size == 0) {
      return;
    }
    memory = HeapAlloc(GetProcessHeap(), 0, size);
    auto* candidate = static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memory);
    if (memory == nullptr || InitializeProcThreadAttributeList(candidate, 1, 0, &size) == 0) {
      return;
    }
    if (UpdateProcThreadAttribute(candidate, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, valid, count * sizeof(HANDLE),
                                  nullptr, nullptr) == 0) {
      DeleteProcThreadAttributeList(candidate);
      return;
    }
    attributes = candidate;
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;
  InheritedHandles(InheritedHandles&&) = delete;
  InheritedHandles& operator=(InheritedHandles&&) = delete;
  ~InheritedHandles() {
    if (attributes != nullptr) {
      DeleteProcThreadAttributeList(attributes);
    }
    if (memory != nullptr) {
      HeapFree(GetProcessHeap(), 0, memory);
    }
  }
  // Whether there is any handle to inherit at all.
  bool any() const { return count > 0; }
  LPPROC_THREAD_ATTRIBUTE_LIST list() const { return attributes; }

private:
  HANDLE valid[3] = {};
  std::size_t count = 0;
  void* memory = nullptr;
  LPPROC_THREAD_ATTRIBUTE_LIST attributes = nullptr;
};

}  // namespace

std::optional<WString> WindowsPlatform::cacheFolder() {
  return environment(L"LocalAppData");
}

WString WindowsPlatform::temporaryFolder() {
  using GetTempPath2 = DWORD(WINAPI*)(DWORD, LPWSTR);
  // GetTempPath2W exists from Windows 11 and Server 2022 on; older systems have GetTempPathW only.
  auto getTempPath = reinterpret_cast<GetTempPath2>(  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W")));
  if (getTempPath == nullptr) {
    getTempPath = &GetTempPathW;
  }
  WString folder(MAX_PATH + 1, L'\0');
  DWORD length = getTempPath(static_cast<DWORD>(folder.size()), folder.data());
  if (length >= folder.size()) {
    folder.assign(length + 1, L'\0');
    length = getTempPath(static_cast<DWORD>(folder.size()), folder.data());
  }
  folder.resize(length < folder.size() ? length : 0);
  return folder;
}

bool WindowsPlatform::createFolders(const WString& path) {
  for (const WString& folder : foldersAlong<wchar_t>(style(), path)) {
    if (CreateDirectoryW(fileSystemForm(folder).c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  const DWORD attributes = GetFileAttributesW(fileSystemForm(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool WindowsPlatform::writeFile(const WString& path, std::string_view bytes) {
  // Shared for reading and writing, so that launchers started together all
  // write the same bytes into the one file instead of turning each other away.
  HANDLE file =
      CreateFileW(fileSystemForm(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  bool written = true;
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x10000000U ? 0x10000000U : static_cast<DWORD>(bytes.size());
    DWORD count = 0;
    if (WriteFile(file, bytes.data(), chunk, &count, nullptr) == 0 || count == 0) {
      written = false;
      break;
    }
    bytes.remove_prefix(count);
  }
  const bool closed = CloseHandle(file) != 0;
  return written && closed;
}

std::optional<WString> WindowsPlatform::findProgram(const WString& name) {
  SearchRules<wchar_t> rules;
  rules.style = style();
  rules.listSeparator = L';';
  rules.currentFolderFirst = true;
  // Without a usable PATHEXT, the extensions that Windows itself assumes.
  rules.extensions = splitExtensions<wchar_t>(environment(L"PATHEXT").value_or(L""));
  if (rules.extensions.empty()) {
    rules.extensions = splitExtensions<wchar_t>(L".COM;.EXE;.BAT;.CMD");
  }
  rules.isProgram = isProgramFile;
  rules.sameFile = isSameFile;
  return tallowmere::findProgram<wchar_t>(rules, name, environment(L"PATH"));
}

bool WindowsPlatform::start(const WString& program, const std::vector<WString>& arguments) {
  WString line = commandLine(arguments);
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof(startup);
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  startup.StartupInfo.wShowWindow = SW_HIDE;
  HANDLE handles[3] = {openNullDevice(GENERIC_READ), openNullDevice(GENERIC_WRITE), openNullDevice(GENERIC_WRITE)};
  startup.StartupInfo.hStdInput = handles[0];
  startup.StartupInfo.hStdOutput = handles[1];
  startup.StartupInfo.hStdError = handles[2];
  // The opener inherits these three handles and nothing else: whatever
  // inheritable handles the launcher holds itself (such as the standard
  // handles that its own caller gave it) stay out of it, so that a caller
  // reading the launcher's output is not kept waiting for the opener.
  InheritedHandles inherited(handles);
  DWORD flags = 0;
  if (inherited.list() != nullptr) {
    startup.lpAttributeList = inherited.list();
    flags = EXTENDED_STARTUPINFO_PRESENT;
  }
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(fileSystemForm(program).c_str(), line.data(), nullptr, nullptr, inherited.any() ? TRUE : FALSE,
                     flags, nullptr, nullptr, &startup.StartupInfo, &process) != 0;
  if (started) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  for (HANDLE handle : handles) {
    closeIfOpen(handle);
  }
  return started;
}

Opener<wchar_t> windowsOpener() {
  return {L"rundll32", {L"url.dll,FileProtocolHandler"}};
}

}  // namespace tallowmere
