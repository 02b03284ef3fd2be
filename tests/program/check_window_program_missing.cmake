# PROGRAM copied alone into FOLDER, asked for a window: it must say that it cannot start the
# window program and exit with 1, not crash or hang. EMULATOR (a cross build's) runs it.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${PROGRAM} DESTINATION ${FOLDER})
get_filename_component(_name ${PROGRAM} NAME)
execute_process(COMMAND ${EMULATOR} ${FOLDER}/${_name} --max-seconds 1 RESULT_VARIABLE _status
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 60)
file(REMOVE_RECURSE ${FOLDER})
if(NOT _status EQUAL 1)
  message(FATAL_ERROR "exit status ${_status} (wanted 1); stderr:\n${_err}")
endif()
if(NOT _err MATCHES "cannot start the window, .*milkatos-window")
  message(FATAL_ERROR "no word of the missing window program; stderr:\n${_err}")
endif()
