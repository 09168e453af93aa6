vexo_bench(sim_bench ${CMAKE_CURRENT_LIST_DIR}/sim_bench.cpp LIBS vexo_sim)
