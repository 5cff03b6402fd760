# Runs a widget test at QT_SCALE_FACTOR=2: offscreen when the run asks for
# that platform, otherwise on an X server of its own large enough for it;
# under an emulator (Wine, which keeps one display for all its programs) on
# the run's display, which scripts/test-windows makes large enough.
#   cmake -DTEST=path [-DEMULATOR=wine] -P run_scaled.cmake
if(DEFINED ENV{QT_QPA_PLATFORM} OR EMULATOR)
  set(command ${CMAKE_COMMAND} -E env QT_SCALE_FACTOR=2 ${EMULATOR} ${TEST})
else()
  find_program(XVFB_RUN xvfb-run REQUIRED)
  set(command ${XVFB_RUN} -a -s "-screen 0 2560x1600x24" ${CMAKE_COMMAND} -E env QT_SCALE_FACTOR=2 ${TEST})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST} at scale 2: ${result}")
endif()
