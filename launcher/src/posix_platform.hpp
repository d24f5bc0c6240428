// The launcher's platform operations on Linux and macOS.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run.hpp"

namespace tallowmere {

class PosixPlatform final : public Platform<char> {
public:
  PosixPlatform() : Platform(PathStyle::posix) {}

  std::optional<std::string> cacheFolder() override;
  std::string temporaryFolder() override;
  bool createFolders(const std::string& path) override;
  bool writeFile(const std::string& path, std::string_view bytes) override;
  std::optional<std::string> findProgram(const std::string& name) override;
  bool start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// xdg-open on Linux and the other Unix systems, open on macOS.
Opener<char> posixOpener();

}  // namespace tallowmere
