# Quality gates of the launcher's C++, run by CTest: formatting and static analysis.
file(GLOB_RECURSE TALLOWMERE_CXX_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/launcher/*.cpp" "${PROJECT_SOURCE_DIR}/launcher/*.hpp"
     "${PROJECT_SOURCE_DIR}/tests/launcher/*.cpp" "${PROJECT_SOURCE_DIR}/tests/launcher/*.hpp")

find_program(CLANG_FORMAT_EXECUTABLE NAMES clang-format clang-format-14)
if(CLANG_FORMAT_EXECUTABLE)
  add_test(NAME quality.clang_format
           COMMAND "${CLANG_FORMAT_EXECUTABLE}" --dry-run -Werror --style=file ${TALLOWMERE_CXX_SOURCES}
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endif()

# clang-tidy over every C++ translation unit of this build (compile_commands.json),
# in parallel where run-clang-tidy is there.
find_program(CLANG_TIDY_EXECUTABLE NAMES clang-tidy clang-tidy-14)
find_program(RUN_CLANG_TIDY_EXECUTABLE NAMES run-clang-tidy run-clang-tidy-14)
if(CLANG_TIDY_EXECUTABLE AND CMAKE_EXPORT_COMPILE_COMMANDS)
  if(RUN_CLANG_TIDY_EXECUTABLE)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    add_test(NAME quality.clang_tidy
             COMMAND "${RUN_CLANG_TIDY_EXECUTABLE}" -clang-tidy-binary "${CLANG_TIDY_EXECUTABLE}" -p "${CMAKE_BINARY_DIR}"
                     -j ${cores} -quiet "\\.cpp$"
             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  else()
    file(GLOB_RECURSE tidy_units CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/launcher/*.cpp" "${PROJECT_SOURCE_DIR}/tests/launcher/unit/*.cpp")
    list(FILTER tidy_units EXCLUDE REGEX "windows_main\\.cpp$")
    add_test(NAME quality.clang_tidy
             COMMAND "${CLANG_TIDY_EXECUTABLE}" -p "${CMAKE_BINARY_DIR}" --quiet --warnings-as-errors=* ${tidy_units}
             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  endif()
  set_tests_properties(quality.clang_tidy PROPERTIES TIMEOUT 900)
endif()

# Two builds of the Windows launcher from the same sources must be byte-identical.
find_program(MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(MINGW_CXX)
  add_test(NAME windows_build_is_reproducible
           COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPAGE=${TALLOWMERE_PAGE_COPY}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/reproducible -P "${PROJECT_SOURCE_DIR}/cmake/reproducible_build.cmake")
  set_tests_properties(windows_build_is_reproducible PROPERTIES TIMEOUT 600)
endif()
