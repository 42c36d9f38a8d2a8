# The release preset builds the game without the debug console: no console source and no toolkit in
# its build, and the console switched off in every file it compiles. The test build beside it (the
# one running this) has them, so the check would see them if they were there.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --preset release -B ${WORK}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the release preset does not configure (${rc}):\n${out}\n${err}")
endif()
file(READ ${WORK}/compile_commands.json release)
file(READ ${WORK}/build.ninja release_build)
# Builds that keep no compile commands (the sanitizer build) check the release side only.
set(test "")
if(EXISTS ${TEST_BUILD}/compile_commands.json)
  file(READ ${TEST_BUILD}/compile_commands.json test)
endif()

function(expect text needle present what)
  string(FIND "${text}" "${needle}" at)
  if(present AND at EQUAL -1)
    message(FATAL_ERROR "${what} lacks '${needle}'")
  elseif(NOT present AND NOT at EQUAL -1)
    message(FATAL_ERROR "${what} has '${needle}'")
  endif()
endfunction()

if(test)
  expect("${test}" "backend/imgui/ImGuiConsoleView.cpp" TRUE "the test build")
  expect("${test}" "-DTOYCARS_CONSOLE=1" TRUE "the test build")
endif()
expect("${release}" "-DTOYCARS_CONSOLE=0" TRUE "the release build")
foreach(needle "imgui" "diagnostics/" "-DTOYCARS_CONSOLE=1")
  expect("${release}" "${needle}" FALSE "the release build's sources")
endforeach()
expect("${release_build}" "imgui" FALSE "the release build's link lines")
file(REMOVE_RECURSE ${WORK})
