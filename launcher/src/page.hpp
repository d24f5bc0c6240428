// The finished page, built into the executable byte for byte.
#pragma once

#include <string_view>

extern "C" {
extern const char tallowmere_page_begin[];
extern const char tallowmere_page_end[];
}

namespace tallowmere {

inline std::string_view embeddedPage() {
  return {tallowmere_page_begin, static_cast<std::size_t>(tallowmere_page_end - tallowmere_page_begin)};
}

}  // namespace tallowmere
