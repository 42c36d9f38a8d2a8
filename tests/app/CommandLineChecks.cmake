# Command lines that cannot work are refused before the game starts, each with a message that says
# why; a screenshot that was asked for and not saved makes the run fail.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-folder)
file(WRITE ${WORK}/far-finger.txt "{\"t\": 0, \"event\": \"down\", \"x\": 0.5, \"y\": 0.5, \"finger\": 4294967297}\n")

# Each case: the arguments (a list in one string, split at "|"), then what the error must say.
set(cases
  "--fixed-dt|1e-30" "bad value for --fixed-dt"
  "--fixed-dt|0.00009" "bad value for --fixed-dt"
  "--scene|../../x" "a scene name, not a path"
  "--scene|Scenes/exp1" "a scene name, not a path"
  "--scene|.hidden" "a scene name, not a path"
  "--script|${WORK}/a-folder" "is a folder, not a file"
  "--content-dir|${WORK}/no-such-folder" "content folder .*no-such-folder is missing"
  "--shot|0.1:${WORK}/no-such-folder/x.png" "could not be saved"
)
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET cases ${i} args)
  math(EXPR j "${i} + 1")
  list(GET cases ${j} want)
  string(REPLACE "|" ";" argv "${args}")
  execute_process(COMMAND ${TOYCARS} --headless --seconds 0.5 --fixed-dt 0.05 --data-dir ${WORK}/data ${argv}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "${want}")
    message(FATAL_ERROR "'${args}' should fail saying '${want}', got exit ${rc}: ${err}")
  endif()
endforeach()

# Empty names (a list cannot carry an empty argument, so these go one by one).
foreach(option --script --data-dir --content-dir)
  execute_process(COMMAND ${TOYCARS} --headless --seconds 0.5 ${option} ""
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "name is empty")
    message(FATAL_ERROR "an empty ${option} should be refused, got exit ${rc}: ${err}")
  endif()
endforeach()

# A finger number past 31 is refused, not wrapped round to finger 1.
execute_process(COMMAND ${TOYCARS} --headless --seconds 0.2 --fixed-dt 0.05 --data-dir ${WORK}/data --trace
                        --script ${WORK}/far-finger.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${out}${err}" MATCHES "far-finger.txt:1: skipped, \"finger\" must be a whole number 0..31")
  message(FATAL_ERROR "finger 4294967297 was not refused:\n${out}\n${err}")
endif()

# The script format is in --help.
execute_process(COMMAND ${TOYCARS} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"event\": \"down\"" OR NOT out MATCHES "keydown")
  message(FATAL_ERROR "--help does not describe the script format:\n${out}")
endif()

# A good screenshot still exits 0.
execute_process(COMMAND ${TOYCARS} --headless --seconds 0.5 --fixed-dt 0.05 --data-dir ${WORK}/data
                        --shot 0.2:${WORK}/ok.png
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/ok.png)
  message(FATAL_ERROR "a good screenshot run failed (${rc}): ${err}")
endif()
