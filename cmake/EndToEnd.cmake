# mv_e2e_test(NAME WHAT [NO_DISPLAY] [TIMEOUT SECONDS] [ARGS ARG...] [ENVIRONMENT VAR=VALUE...])
# An end-to-end test. WHAT is a test program of this build (a target), run with ARGS, or a
# script beside the CMakeLists.txt that names it, run by bash with ARGS and, last, the test's
# work folder: work/NAME without its "e2e_", underscores made dashes, in the current build
# folder. The test gets a private display with a window manager unless NO_DISPLAY (a display
# of its own, so that the tests may run side by side), 240 s unless TIMEOUT, a UTF-8 locale
# whatever the caller has (xdotool matches the Japanese window titles only under one) and a
# temporary folder of its own: the program refuses to start inside the temporary folder, and a
# build tree may well lie under /tmp. The label e2e sets these tests apart from the others.
function(mv_e2e_test name what)
  cmake_parse_arguments(PARSE_ARGV 2 arg "NO_DISPLAY" "TIMEOUT" "ARGS;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mv_e2e_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(TARGET ${what})
    set(command $<TARGET_FILE:${what}> ${arg_ARGS})
  else()
    string(REGEX REPLACE "^e2e_" "" folder ${name})
    string(REPLACE "_" "-" folder ${folder})
    set(command bash ${CMAKE_CURRENT_SOURCE_DIR}/${what} ${arg_ARGS}
      ${CMAKE_CURRENT_BINARY_DIR}/work/${folder})
  endif()
  if(NOT arg_NO_DISPLAY)
    list(PREPEND command ${PROJECT_SOURCE_DIR}/scripts/with-display --private)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 240)
  endif()
  set(tmp ${CMAKE_CURRENT_BINARY_DIR}/tmp)
  file(MAKE_DIRECTORY ${tmp})
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS e2e
    ENVIRONMENT "TMPDIR=${tmp};LC_ALL=C.UTF-8;${arg_ENVIRONMENT}")
endfunction()
