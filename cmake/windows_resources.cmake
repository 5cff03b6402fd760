# Gives a Windows executable its version information, and an icon when one
# is named: brimwold_windows_resources(TARGET "Description" [ICON file.ico]).
# Nothing on other systems.
function(brimwold_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(RES "" "ICON" "" ${ARGN})
  set(RC_NAME ${target})
  set(RC_DESCRIPTION ${description})
  set(RC_ICON "")
  if(RES_ICON)
    file(TO_CMAKE_PATH "${RES_ICON}" icon)
    set(RC_ICON "1 ICON \"${icon}\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
