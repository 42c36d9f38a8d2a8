# The demo path runs headless: demo_a asks for demo_b through the loading scene, and the trace shows
# the request and the loads in order.
include(${CMAKE_CURRENT_LIST_DIR}/DemoTraceSteps.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --scene demo_a --seconds 8 --fixed-dt 0.02 --trace --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless demo failed (${rc}): ${err}")
endif()
expect_demo_trace_steps("${out}")
