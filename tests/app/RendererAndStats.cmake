# The drawing path is chosen on the command line and said on the log; a GL path that cannot be had
# falls back to software with a warning and the run still works. --stats prints one line per scene
# visited, with counts that a real run of a level must show.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(common --headless --fixed-dt 0.05 --data-dir ${WORK}/data)

execute_process(COMMAND ${TOYCARS} ${common} --frames 1 --renderer vulkan
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "bad value for --renderer \\(want software, opengles2 or opengl\\): vulkan")
  message(FATAL_ERROR "--renderer vulkan should be refused, got exit ${rc}: ${err}")
endif()

# Headless defaults to software and says so.
execute_process(COMMAND ${TOYCARS} ${common} --frames 2 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "Drawing with the software renderer \\(off screen\\)")
  message(FATAL_ERROR "a plain headless run should draw with software and say so (${rc}): ${err}")
endif()

# Each GL path either draws (and says which) or falls back with a warning; a screenshot is saved either way.
foreach(gl opengles2 opengl)
  execute_process(COMMAND ${TOYCARS} ${common} --seconds 0.3 --renderer ${gl} --shot 0.1:${WORK}/${gl}.png
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/${gl}.png)
    message(FATAL_ERROR "--renderer ${gl} failed (${rc}): ${err}")
  endif()
  if(NOT err MATCHES "Drawing with the ${gl} renderer \\(off screen\\)" AND
     NOT err MATCHES "Could not draw with ${gl} off screen .*: drawing with the software renderer")
    message(FATAL_ERROR "--renderer ${gl} said neither what draws nor that it fell back: ${err}")
  endif()
endforeach()

# No video driver at all (SDL's environment variable beats our choice of the off-screen one): the
# warning, then software.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=no-such-driver
                        ${TOYCARS} ${common} --seconds 0.3 --renderer opengles2 --shot 0.1:${WORK}/fallback.png
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/fallback.png OR
   NOT err MATCHES "warning.*Could not draw with opengles2 off screen" OR
   NOT err MATCHES "Drawing with the software renderer")
  message(FATAL_ERROR "a missing GL path should fall back to software with a warning (${rc}): ${err}")
endif()

# --stats: the level's line with its frame count and what a drawn level must show.
set(number "[0-9]+(\\.[0-9]+)?")
execute_process(COMMAND ${TOYCARS} ${common} --scene exp1 --frames 20 --stats
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "(^|\n)stats exp1 frames=20 median_ms=${number} p95_ms=${number} worst_ms=${number} draws=${number} switches=${number} tris=${number} allocs=${number} steps_allocs=${number}\n"
       line "${out}")
if(NOT rc EQUAL 0 OR NOT line)
  message(FATAL_ERROR "no stats line for exp1 over 20 frames (${rc}):\n${out}\n${err}")
endif()
string(REGEX MATCH "draws=([0-9.]+) switches=([0-9.]+) tris=([0-9]+)" _ "${line}")
set(draws ${CMAKE_MATCH_1})
set(tris ${CMAKE_MATCH_3})
if(draws LESS 1 OR tris LESS 100)
  message(FATAL_ERROR "a drawn level should count draws and triangles: ${line}")
endif()
string(REGEX MATCH "median_ms=([0-9.]+) p95_ms=([0-9.]+) worst_ms=([0-9.]+)" _ "${line}")
if(CMAKE_MATCH_1 GREATER CMAKE_MATCH_2 OR CMAKE_MATCH_2 GREATER CMAKE_MATCH_3)
  message(FATAL_ERROR "frame times out of order (median, p95, worst): ${line}")
endif()

# From the splash on, every scene visited has its line, in the order visited, and nothing else is on
# standard output without --trace.
execute_process(COMMAND ${TOYCARS} ${common} --seconds 12 --stats
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^stats splash frames=[0-9]+ .*\nstats logo frames=[0-9]+ .*\nstats title frames=")
  message(FATAL_ERROR "the splash, logo and title should each have a stats line in order (${rc}):\n${out}\n${err}")
endif()
