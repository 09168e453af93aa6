# vexo_library(NAME [LIBS libs...]): the static library of one subsystem folder, made of
# every .cpp in that folder. Headers are included as "main/<folder>/<module>.h".
function(vexo_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  else()  # headers only, so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()

# vexo_tests(NAME LIBS libs...): one GoogleTest program made of every .cpp in the calling
# test folder, registered with CTest. Every test program runs with SDL's dummy drivers and
# sees the build folder (generated data root, built programs) through VEXO_BUILD_DIR.
function(vexo_tests name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
endfunction()
