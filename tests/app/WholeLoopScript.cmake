# The whole loop played headless from tests/play/whole_loop.jsonl on a 16:9 screen, from the splash to
# the garage again (the script's comments say what each step does). The trace shows the screens in
# the game's order, the data folder holds one saved car with its painted picture, and the garage's
# screenshot at the end is written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --seconds 60 --fixed-dt 0.02 --size 1280x720 --trace
                        --data-dir ${WORK} --script ${SCRIPT} --shot 59:${WORK}/garage.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the whole loop failed (${rc}): ${err}")
endif()
set(from 0)
foreach(scene splash logo title newcar selectcar builder selectexp exp1 newcar)
  string(SUBSTRING "${out}" ${from} -1 rest)
  string(FIND "${rest}" " scene-loaded ${scene}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'scene-loaded ${scene}' missing or out of order in the trace:\n${out}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
# No ad server is set in the game's content, so the whole loop asks the network nothing.
string(FIND "${out}" " http GET " at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a network request in a build with no ad server set:\n${out}")
endif()
# The wheel dragged in the factory was mounted on the car.
foreach(line "sound factory_press" "sound confirm_studio")
  string(FIND "${out}" " ${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${line}' missing from the trace: the wheel was not mounted")
  endif()
endforeach()
file(GLOB pictures ${WORK}/Body*.png)
list(LENGTH pictures count)
if(NOT count EQUAL 1 OR NOT EXISTS ${WORK}/garage.save)
  message(FATAL_ERROR "expected one saved car with its picture, found ${count} pictures")
endif()
file(SIZE ${WORK}/garage.png shot)
if(shot LESS 10000)
  message(FATAL_ERROR "the garage screenshot is missing or empty")
endif()
