# A level played headless from a script: a finger held on the right of the screen drives the car to
# the destination, and the trace shows the level's end and the garage requested.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/hold.txt
  "{\"t\": 0.5, \"event\": \"down\", \"x\": 0.9, \"y\": 0.5}\n"
  "{\"t\": 40, \"event\": \"up\", \"x\": 0.9, \"y\": 0.5}\n")
execute_process(COMMAND ${TOYCARS} --headless --scene ${LEVEL} --seconds 25 --fixed-dt 0.0333333 --trace
                        --data-dir ${WORK} --script ${WORK}/hold.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the level run failed (${rc}): ${err}")
endif()
foreach(line "scene-loaded ${LEVEL}" "sound coin_magic" "analytics ${LEVEL}" "review" "load-requested newcar"
             "sound scene_end" "scene-loaded newcar")
  string(FIND "${out}" " ${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${line}' missing from the trace:\n${out}")
  endif()
endforeach()
