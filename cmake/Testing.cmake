include(CTest)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

set(TEST_OUTPUT_FOLDER ${CMAKE_BINARY_DIR}/tests)

# add_area_test(name SOURCES ... LIBS ...): one GoogleTest executable per area, registered with ctest.
# Tests know the program folder (bin) through PROGRAM_FOLDER_FOR_TESTS.
function(add_area_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
endfunction()
