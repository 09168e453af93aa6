vexo_bench(ui_bench ui_bench.cpp LIBS vexo_ui)
