# A child in the factory, played headless from tests/play/build_car.jsonl on a 16:9 screen: picks a
# colour, paints a stroke across the body, puts a wheel on, sticks a sticker, mounts a rocket and a
# top light and finishes. The trace shows each part taken and mounted, the level select requested
# and reached, and the car is saved with its picture (build_car_tests loads it back and checks it).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOYCARS} --headless --scene builder --seconds 14 --fixed-dt 0.02 --size 1280x720
                        --trace --data-dir ${WORK} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the factory run failed (${rc}): ${err}")
endif()
foreach(line "scene-loaded builder" "sound touch_clolor" "sound press_instudio" "sound conveyor_short"
             "sound factory_press" "sound confirm_studio" "sound sticker_pulloff" "sound sticker_pullup"
             "load-requested selectexp" "scene-loaded selectexp")
  string(FIND "${out}" " ${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${line}' missing from the trace:\n${out}")
  endif()
endforeach()
file(GLOB pictures ${WORK}/Body*.png)
if(NOT pictures OR NOT EXISTS ${WORK}/garage.save)
  message(FATAL_ERROR "the car was not saved with its picture")
endif()
