# Runs the built program as a user's terminal or a package check would, with no display and no platform chosen:
# the help and the version are printed and end the program with status 0, and an unknown option is refused with a
# message and a status other than 0, without a window system being looked for.
#   cmake -DPROGRAM=path/to/varolapro -DVERSION=x.y -P CheckCommandLine.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
               --unset=XDG_SESSION_TYPE)

function(expect_run)
  cmake_parse_arguments(RUN "" "STATUS;OUT;ERR" "ARGS" ${ARGN})
  execute_process(COMMAND ${no_display} "${PROGRAM}" ${RUN_ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 20)
  if(RUN_STATUS STREQUAL "nonzero")
    if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
      message(SEND_ERROR "varolapro ${RUN_ARGS}: status ${status}, expected a usage error\n${out}${err}")
    endif()
  elseif(NOT status STREQUAL RUN_STATUS)
    message(SEND_ERROR "varolapro ${RUN_ARGS}: status ${status}, expected ${RUN_STATUS}\n${out}${err}")
  endif()
  foreach(stream out err)
    string(TOUPPER ${stream} key)
    if(DEFINED RUN_${key} AND NOT "${${stream}}" MATCHES "${RUN_${key}}")
      message(SEND_ERROR "varolapro ${RUN_ARGS}: standard ${stream} \"${${stream}}\" does not match \"${RUN_${key}}\"")
    endif()
  endforeach()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_run(ARGS --version STATUS 0 OUT "^varolapro ${version_pattern}\n$" ERR "^$")
expect_run(ARGS -v STATUS 0 OUT "^varolapro ${version_pattern}\n$" ERR "^$")
expect_run(ARGS --help STATUS 0 OUT "^使い方: varolapro .*--help.*--version" ERR "^$")
expect_run(ARGS a.vrl -h STATUS 0 OUT "^使い方: varolapro " ERR "^$")
expect_run(ARGS --bogus STATUS nonzero OUT "^$" ERR "「--bogus」というオプションはありません。.*varolapro --help")
