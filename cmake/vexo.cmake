# vexo_library(NAME [LIBS libs...]): the static library of one subsystem folder, made of
# every .cpp in that folder. Headers are included as "main/<folder>/<module>.h".
function(vexo_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    vexo_precompiled_header(${name} library)
  else()  # headers only, so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()

# vexo_tests(NAME LIBS libs... [TIMEOUT seconds]): one GoogleTest program made of every .cpp
# in the calling test folder, registered with CTest; TIMEOUT raises the per-case limit for a
# program whose cases replay a save stopped at each of its writes. Every test program runs with SDL's dummy drivers and
# sees the build folder (generated data root, built programs) through VEXO_BUILD_DIR.
function(vexo_tests name)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/test_environment.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VEXO_BUILD_DIR="${CMAKE_BINARY_DIR}" VEXO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # A test's own code runs once per case and is never hot, while optimising the assertion
  # macros' code is what a sanitizer build spends most of its time on: the tests are
  # compiled unoptimised (the code they test keeps the build's flags), which halves them.
  target_compile_options(${name} PRIVATE -O0)
  # CTest starts the program once per case, and a sanitized program that must first
  # relocate itself spends a fifth of its start doing so: the test programs are linked
  # at a fixed position.
  target_link_options(${name} PRIVATE -no-pie)
  vexo_precompiled_header(${name} test)
  if(T_TIMEOUT)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT ${T_TIMEOUT})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
  endif()
endfunction()

# With VEXO_PCH, the libraries share one precompiled header of the standard headers they
# include most, and the test programs another that adds GoogleTest: reading those headers
# is a third to a half of compiling a file, and a clean build (the CI's) compiles each file
# once. A developer's build leaves it off, where the compiler cache serves unchanged files
# and a file that forgets an include does not compile.
option(VEXO_PCH "Compile the libraries and the test programs with shared precompiled headers" OFF)
set(vexo_library_pch <algorithm> <array> <cstdint> <cstring> <memory> <optional> <span> <string> <string_view> <vector>)
set(vexo_test_pch
  <gtest/gtest.h> <algorithm> <cstdint> <cstring> <filesystem> <fstream> <map> <memory> <string> <vector>)
# vexo_precompiled_header(NAME KIND): KIND is library or test; the first target of a kind
# builds the header, the others reuse it (their flags are the same).
function(vexo_precompiled_header name kind)
  if(NOT VEXO_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY vexo_pch_owner_${kind})
  if(first)
    target_precompile_headers(${name} REUSE_FROM ${first})
  else()
    target_precompile_headers(${name} PRIVATE ${vexo_${kind}_pch})
    set_property(GLOBAL PROPERTY vexo_pch_owner_${kind} ${name})
  endif()
endfunction()
