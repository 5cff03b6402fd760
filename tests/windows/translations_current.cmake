# Every text of the sources is in each Linguist file, translated: lupdate
# run over the sources into a copy of the file leaves nothing unfinished.
#   cmake -DLUPDATE=path -DSOURCES=src -DTS=file.ts -DOUT=copy.ts -P translations_current.cmake
file(COPY_FILE ${TS} ${OUT})
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete windows shell grid_texts log_import/browse_for_folder.cpp
                        -ts ${OUT}
                WORKING_DIRECTORY ${SOURCES} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate: ${result}")
endif()
file(STRINGS ${OUT} unfinished REGEX "type=\"unfinished\"")
list(LENGTH unfinished count)
if(count GREATER 0)
  file(READ ${OUT} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\"" missing "${text}")
  message(FATAL_ERROR "${TS}: ${count} texts of the sources not translated: ${missing}")
endif()
