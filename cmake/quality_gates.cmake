# Quality gates of the launcher's C++ run by CTest: formatting, and a
# reproducible Windows build. Static analysis (clang-tidy) is scripts/tidy.
file(GLOB_RECURSE TALLOWMERE_CXX_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/launcher/*.cpp" "${PROJECT_SOURCE_DIR}/launcher/*.hpp"
     "${PROJECT_SOURCE_DIR}/tests/launcher/*.cpp" "${PROJECT_SOURCE_DIR}/tests/launcher/*.hpp")

find_program(CLANG_FORMAT_EXECUTABLE NAMES clang-format clang-format-14)
if(CLANG_FORMAT_EXECUTABLE)
  add_test(NAME quality.clang_format
           COMMAND "${CLANG_FORMAT_EXECUTABLE}" --dry-run -Werror --style=file ${TALLOWMERE_CXX_SOURCES}
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endif()

# Two builds of the Windows launcher from the same sources must be byte-identical.
find_program(MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(MINGW_CXX)
  add_test(NAME windows_build_is_reproducible
           COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPAGE=${TALLOWMERE_PAGE_COPY}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/reproducible -P "${PROJECT_SOURCE_DIR}/cmake/reproducible_build.cmake")
  set_tests_properties(windows_build_is_reproducible PROPERTIES TIMEOUT 600)
endif()
