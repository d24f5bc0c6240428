# Builds the Windows launcher twice from the same sources into two fresh binary
# folders and fails unless both Tallowmere.exe files are byte-identical.
#   cmake -DSOURCE_DIR=... -DPAGE=... -DWORK_DIR=... -P reproducible_build.cmake
foreach(var SOURCE_DIR PAGE WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is required")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(n 1 2)
  set(dir "${WORK_DIR}/build-${n}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${dir}" -G "Unix Makefiles"
            "-DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel
            "-DTALLOWMERE_PAGE=${PAGE}"
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${dir} failed")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${dir}" --target launcher RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "building ${dir} failed")
  endif()
endforeach()

file(SHA256 "${WORK_DIR}/build-1/launcher/Tallowmere.exe" first)
file(SHA256 "${WORK_DIR}/build-2/launcher/Tallowmere.exe" second)
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two builds of Tallowmere.exe differ: ${first} ${second}")
endif()
message(STATUS "both builds of Tallowmere.exe are identical: ${first}")
