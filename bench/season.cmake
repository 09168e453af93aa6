vexo_bench(season_bench ${CMAKE_CURRENT_LIST_DIR}/season_bench.cpp LIBS vexo_season)
