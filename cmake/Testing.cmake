include(CTest)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

set(TEST_OUTPUT_FOLDER ${CMAKE_BINARY_DIR}/tests)

# add_area_test(name [SESSION_BUS] SOURCES ... LIBS ...): one GoogleTest executable per area, registered
# with ctest. Tests know the program folder (bin) through PROGRAM_FOLDER_FOR_TESTS. SESSION_BUS: the tests
# connect to a bus; in a sanitizer build the leak checker then knows Qt's D-Bus thread by its stack
# (tests/sanitizer/qt-dbus.supp), which only the slow unwinder follows through Qt's code.
function(add_area_test name)
  cmake_parse_arguments(T "SESSION_BUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    PROGRAM_FOLDER_FOR_TESTS="${PROGRAM_FOLDER}"
    TEST_DATA_FOLDER="${CMAKE_SOURCE_DIR}/tests/data"
    TEST_BINARY_FOLDER="${TEST_OUTPUT_FOLDER}")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TEST_OUTPUT_FOLDER}
    BUILD_RPATH "${PROGRAM_FOLDER};${TEST_OUTPUT_FOLDER}")
  # Every test runs with a pinned locale and Qt's offscreen platform (no display needed).
  set(environment ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8"
                  ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
  if(T_SESSION_BUS AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    list(APPEND environment
      ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0"
      ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=string_append::suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/qt-dbus.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${environment})
endfunction()
