# A headless run replays a --script file: each touch that begins is traced as a tap at its script
# coordinates; a script that cannot be read stops the run with exit code 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/taps.txt
  "{\"t\": 0.2, \"event\": \"down\", \"x\": 0.62, \"y\": 0.4, \"finger\": 0}\n"
  "{\"t\": 0.3, \"event\": \"up\", \"x\": 0.62, \"y\": 0.4, \"finger\": 0}\n"
  "this line is skipped\n"
  "{\"t\": 0.5, \"event\": \"down\", \"x\": 0.1, \"y\": 0.9, \"finger\": 1}\n"
  "{\"t\": 0.6, \"event\": \"key\", \"key\": \"Escape\"}\n")
execute_process(COMMAND ${TOYCARS} --headless --seconds 1 --fixed-dt 0.02 --trace --data-dir ${WORK}
                        --script ${WORK}/taps.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripted run failed (${rc}): ${err}")
endif()
if(NOT out MATCHES "0\\.200 tap 0\\.620 0\\.400" OR NOT out MATCHES "0\\.500 tap 0\\.100 0\\.900")
  message(FATAL_ERROR "taps missing from the trace:\n${out}")
endif()
string(REGEX MATCHALL " tap " taps "${out}")
list(LENGTH taps count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected 2 taps, got ${count}:\n${out}")
endif()
if(NOT err MATCHES "taps.txt:3: skipped")
  message(FATAL_ERROR "the bad line was not reported: ${err}")
endif()
execute_process(COMMAND ${TOYCARS} --headless --frames 1 --data-dir ${WORK} --script ${WORK}/missing.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot read the input script")
  message(FATAL_ERROR "a missing script should exit with 2, got ${rc}: ${err}")
endif()
