# Runs a Qt Test program of a cross build under its emulator (Wine) with its
# log written to a file, then prints the log: a Windows program with no
# console writes Qt Test's log to the debugger, not to standard output.
#   cmake -DTEST=path -DEMULATOR=wine -DLOG=file -P run_with_log.cmake
file(REMOVE "${LOG}")
execute_process(COMMAND ${EMULATOR} ${TEST} -o "${LOG},txt" RESULT_VARIABLE result)
if(EXISTS "${LOG}")
  file(READ "${LOG}" log)
  message("${log}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST}: ${result}")
endif()
