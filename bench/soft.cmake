vexo_bench(soft_bench soft_bench.cpp LIBS soft)
