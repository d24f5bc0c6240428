// The launcher's platform operations on Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run.hpp"

namespace tallowmere {

class WindowsPlatform final : public Platform<wchar_t> {
public:
  WindowsPlatform() : Platform(PathStyle::windows) {}

  std::optional<std::wstring> cacheFolder() override;
  std::wstring temporaryFolder() override;
  bool createFolders(const std::wstring& path) override;
  bool writeFile(const std::wstring& path, std::string_view bytes) override;
  std::optional<std::wstring> findProgram(const std::wstring& name) override;
  bool start(const std::wstring& program, const std::vector<std::wstring>& arguments) override;
};

// rundll32 with url.dll's FileProtocolHandler: opens a file with the
// application associated with its type.
Opener<wchar_t> windowsOpener();

}  // namespace tallowmere
