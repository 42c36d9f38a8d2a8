# The demo path runs headless: demo_a asks for demo_b through the loading scene, and the trace shows
# the request and the loads in order.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --scene demo_a --seconds 8 --fixed-dt 0.02 --trace --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless demo failed (${rc}): ${err}")
endif()
string(REGEX MATCHALL "[^\n]*(scene-loaded|load-requested) [^\n]*" steps "${out}")
set(expected "scene-loaded demo_a" "load-requested demo_b" "scene-loaded Loading" "scene-loaded demo_b")
set(i 0)
foreach(want IN LISTS expected)
  list(GET steps ${i} got)
  if(NOT got MATCHES "${want}$")
    message(FATAL_ERROR "step ${i}: expected '${want}', got '${got}'. Trace:\n${out}")
  endif()
  math(EXPR i "${i} + 1")
endforeach()
