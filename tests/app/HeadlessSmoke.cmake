# The game boots headless, loads its first scene and exits cleanly; bad options exit with 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --frames 120 --trace --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run failed (${rc}): ${err}")
endif()
if(NOT out MATCHES "scene-loaded splash")
  message(FATAL_ERROR "no scene-loaded line in the trace:\n${out}")
endif()
foreach(bad "--frobnicate" "--frames;abc" "--size;12" "--lang;fr" "--scene;nowhere")
  execute_process(COMMAND ${TOYCARS} --headless --frames 1 --data-dir ${WORK} ${bad}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage:")
    message(FATAL_ERROR "'${bad}' should give the usage text and exit code 2, got ${rc}: ${err}")
  endif()
endforeach()
