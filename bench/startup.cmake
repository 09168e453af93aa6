vexo_bench(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
# It starts the built program, which finds the build's data root.
add_dependencies(startup_bench main dataroot)
target_compile_definitions(startup_bench PRIVATE VEXO_MAIN_PROGRAM="$<TARGET_FILE:main>")
