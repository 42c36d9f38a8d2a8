# A child paints the body of "painttest" from a script (tests/play/paint.jsonl): a colour, the
# pencil, the brush, the spray and the scatter, each with its colour and a stroke. The trace shows
# every tool's sound, the button and colour clicks and no warning; the last colour is kept.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --scene painttest --seconds 4.5 --fixed-dt 0.02 --trace
                        --data-dir ${WORK} --script ${SCRIPT} --shot 4.4:${WORK}/painted.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the painting run failed (${rc}): ${err}")
endif()
foreach(line "scene-loaded painttest" "sound pencil" "sound brush" "sound spray" "sound touch_press"
             "sound touch_clolor")
  string(FIND "${out}" " ${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${line}' missing from the trace:\n${out}")
  endif()
endforeach()
foreach(bad "log warning" "log error")
  string(FIND "${out}" " ${bad}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "'${bad}' in the trace:\n${out}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/painted.png)
  message(FATAL_ERROR "no screenshot of the painted body")
endif()
file(READ ${WORK}/settings.json settings)
string(REGEX MATCH "\"ColorBar_ColorID\"[^}]*\"i\": *9" kept "${settings}")
if(NOT kept)
  message(FATAL_ERROR "the last colour (9) was not kept:\n${settings}")
endif()
