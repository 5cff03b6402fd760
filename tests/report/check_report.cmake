# Runs brimwold-report as a user would and checks its exit code and output.
#   cmake -DREPORT=... -DARGS=a|b|c -DEXIT=N [-DSTDOUT=regex] [-DSTDERR=regex]
#         [-DOUTPUT_FILE=path] [-DEMULATOR=wine] -P check_report.cmake
# ARGS separates arguments with "|" (a ";" would be split by add_test).
string(REPLACE "|" ";" arguments "${ARGS}")
if(DEFINED OUTPUT_FILE)
  execute_process(COMMAND ${EMULATOR} "${REPORT}" ${arguments}
    RESULT_VARIABLE exit_code OUTPUT_FILE "${OUTPUT_FILE}" ERROR_VARIABLE err)
  set(out "")
else()
  execute_process(COMMAND ${EMULATOR} "${REPORT}" ${arguments}
    RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
set(problems "")
if(NOT exit_code STREQUAL "${EXIT}")
  string(APPEND problems "exit code ${exit_code}, expected ${EXIT}\n")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  string(APPEND problems "standard output does not match: ${STDOUT}\n")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  string(APPEND problems "standard error does not match: ${STDERR}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}--- stdout ---\n${out}--- stderr ---\n${err}")
endif()
