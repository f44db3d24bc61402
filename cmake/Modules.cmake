# mv_module(NAME DEPS ... SYSTEM ... EXCLUDE ...): a static library from every .cpp in the current
# folder but the EXCLUDE ones (which another file of this system stands in for).
function(mv_module name)
  cmake_parse_arguments(M "" "" "DEPS;SYSTEM;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${M_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_SYSTEM})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(sources)
    mv_warnings(${name})
  endif()
  # Its headers are those of its folder (scripts/check-includes holds includes to the DEPS).
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  mv_own_files(${name} ${headers})
endfunction()

# mv_test(NAME DEPS ... ENV ... EXCLUDE ... QUICK ...): a GoogleTest program from every .cpp in
# the current folder but the EXCLUDE ones. The QUICK cases (Suite.Case) are tests of their own
# that fail after a few seconds: a loop that does not stop there is a plain failure instead of
# the long wait of ctest's default limit. Every case runs under a UTF-8 locale whatever the
# caller has: Wine reads the Japanese file names of the tests in the locale's character set.
# A program's files are compiled as one (most of a test file's compile time is the headers of
# GoogleTest and Qt), so the names each file keeps to itself must differ within its folder;
# what several test files share lives in tests/support.
function(mv_test name)
  cmake_parse_arguments(T "" "" "DEPS;ENV;EXCLUDE;QUICK" ${ARGN})
  list(PREPEND T_ENV LC_ALL=C.UTF-8)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${T_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE MV_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  mv_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    # One run of the whole program under the system's emulator (Wine) instead of one per case.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
  else()
    include(GoogleTest)
    set(others "")
    if(T_QUICK)
      list(JOIN T_QUICK ":" quick)
      set(others TEST_FILTER "-${quick}")
    endif()
    # The cases found get their environment from a file of their own: gtest_discover_tests
    # would hand the variables of a list on as values of their own.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${others} TEST_LIST ${name}_cases)
    set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_file} "if(${name}_cases)\n"
      "  set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT \"${T_ENV}\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
    foreach(case ${T_QUICK})
      add_test(NAME ${case} COMMAND ${name} --gtest_filter=${case})
      set_tests_properties(${case} PROPERTIES ENVIRONMENT "${T_ENV}" TIMEOUT 5)
    endforeach()
  endif()
endfunction()
