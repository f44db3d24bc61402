# GoogleTest for a build for another system: Debian ships its sources only, so they are built
# here with the same compiler.
set(MIRVALTO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
# It names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself.
add_subdirectory(${MIRVALTO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
