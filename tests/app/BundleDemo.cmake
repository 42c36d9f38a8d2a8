# A build that keeps its scenes in bundles: demo_b exists only as a bundle in the packaged data
# folder, and the headless demo still reaches it through the loading scene.
include(${CMAKE_CURRENT_LIST_DIR}/DemoTraceSteps.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/content/Scenes ${WORK}/data)
file(COPY ${CONTENT}/Project.json DESTINATION ${WORK}/content)
file(COPY ${CONTENT}/Scenes/Loading.json ${CONTENT}/Scenes/demo_a.json DESTINATION ${WORK}/content/Scenes)
file(READ ${CONTENT}/App.json app)
string(JSON app SET "${app}" components 0 _AssetType "\"Bundle\"")
file(WRITE ${WORK}/content/App.json "${app}")
execute_process(COMMAND ${CMAKE_COMMAND} -DCONTENT=${CONTENT} -DOUT=${WORK}/content/Packaged "-DSCENES=demo_a;demo_b"
                        -P ${PACK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing failed: ${err}")
endif()
execute_process(COMMAND ${TOYCARS} --headless --content-dir ${WORK}/content --scene demo_a --seconds 8 --fixed-dt 0.02
                        --trace --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless bundle demo failed (${rc}): ${err}")
endif()
expect_demo_trace_steps("${out}")
if(out MATCHES "log error")
  message(FATAL_ERROR "errors on the log:\n${out}")
endif()
