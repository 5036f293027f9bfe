# Shared build helpers: warning flags, sanitizers, and one-line rules for
# libraries, programs and GoogleTest executables.

add_library(vt_options INTERFACE)
target_compile_options(vt_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Wmissing-declarations -Wformat=2 -Wimplicit-fallthrough)
if(VT_WERROR)
  target_compile_options(vt_options INTERFACE -Werror)
endif()
if(VT_SANITIZE)
  target_compile_options(vt_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vt_options INTERFACE -fsanitize=address,undefined)
endif()

if(VT_FUZZ)
  # Coverage for the libraries under test; the fuzz targets link the fuzzer itself. With
  # VT_SANITIZE as well (CI's clang build) the tests link the same objects without the fuzzer:
  # the sanitizer run-time answers the coverage calls.
  target_compile_options(vt_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vt_options INTERFACE -fsanitize=address,undefined)
endif()

# vt_library(NAME SOURCES... [LIBS libs...])
# A static library whose headers are included as <dir/header.h> from the repository root.
function(vt_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC vt_options ${A_LIBS})
endfunction()

# vt_program(NAME SOURCES... [LIBS libs...]): an executable in build/bin.
function(vt_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vt_options ${A_LIBS})
  # Each compiler pass is a short process started once per file: with the C++ run-time linked
  # in, the dynamic loader has far fewer symbols to bind at start. Sanitizer and fuzzer builds
  # keep the shared run-time their interceptors expect.
  if(NOT VT_SANITIZE AND NOT VT_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc -Wl,-O1,--as-needed)
  endif()
endfunction()

# vt_link_static(NAME): a program started once per file of a user's program (the driver, the
# compiler passes, the assembler) is linked fully static where the C library allows it, so that
# it starts without the dynamic loader. Sanitizer and fuzzer builds keep the shared run-time.
function(vt_link_static name)
  if(VT_SANITIZE OR VT_FUZZ)
    return()
  endif()
  if(NOT DEFINED VT_STATIC_LINK_WORKS)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    check_cxx_source_compiles("int main() { return 0; }" VT_STATIC_LINK_WORKS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
  endif()
  if(VT_STATIC_LINK_WORKS)
    target_link_options(${name} PRIVATE -static)
  endif()
endfunction()

# vt_test_code_options(TARGET): the test code itself runs briefly. Unoptimised and without line
# tables it builds in about a third of the time (a failed check names its file and line by
# itself). The code under test keeps its optimisation and line tables, in the libraries the
# test links.
function(vt_test_code_options name)
  target_compile_options(${name} PRIVATE "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O0;-g0>")
endfunction()

# vt_test_pch_target(): one precompiled header of GoogleTest and the standard headers the
# tests use, shared by every test executable. Parsing them took most of a test file's compile
# time at -O0. It is built with the test code's own options, which the executables that reuse it
# share; a definition a test adds on its command line does not touch these headers. Clang's
# header records no time stamp, so that one taken from the compiler cache stays valid.
function(vt_test_pch_target)
  if(TARGET vt_test_pch)
    return()
  endif()
  add_library(vt_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/test_pch.cpp)
  target_link_libraries(vt_test_pch PRIVATE vt_options GTest::gtest)
  vt_test_code_options(vt_test_pch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(vt_test_pch PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  target_precompile_headers(vt_test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <string_view> <utility> <vector>)
endfunction()

# vt_gtest(NAME SOURCES... [LIBS libs...] [DEPENDS targets...])
# A GoogleTest executable in build/tests, registered with CTest test by test.
# DEPENDS names programs the tests run, so they are built first.
function(vt_gtest name)
  if(NOT VT_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${A_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VT_TEST_OUTPUT_DIRECTORY})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vt_options ${A_LIBS} testkit GTest::gtest GTest::gtest_main)
  vt_test_code_options(${name})
  if(VT_TEST_PCH)
    vt_test_pch_target()
    target_precompile_headers(${name} REUSE_FROM vt_test_pch)
  endif()
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  # A test that skips itself (a test image or a program it needs is absent) is counted and
  # listed by ctest as skipped, not as passed.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VT_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};VT_SOURCE_DIR=${CMAKE_SOURCE_DIR};VT_SHARED_DIR=${CMAKE_SOURCE_DIR}/../shared"
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
