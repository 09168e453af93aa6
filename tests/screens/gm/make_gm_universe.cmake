# cmake -DVEXOSIM=... -DDATA_ROOT=... -DFOLDER=... -P make_gm_universe.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(ENV{VEXO4_DATA_ROOT} ${DATA_ROOT})
foreach(step "setup;classic" "gm-start;--users;1" "gm-seasons;1;--seed;7")
  execute_process(COMMAND ${VEXOSIM} ${step} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE ${FOLDER}/system.40)
    message(FATAL_ERROR "vexosim ${step} failed (${result}): ${errors}")
  endif()
endforeach()
