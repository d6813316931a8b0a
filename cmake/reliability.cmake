# Reliability checks of the real programs: saves that survive kills, signals and window closes, and
# bad score files that load safely.
file(GLOB KORVEL_RELIABILITY_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/reliability/*.cpp)
add_executable(tests_reliability ${KORVEL_RELIABILITY_TESTS})
target_link_libraries(tests_reliability PRIVATE korvel_test_support GTest::gtest_main)
add_dependencies(tests_reliability korvel-headless)
target_compile_definitions(tests_reliability PRIVATE KORVEL_HEADLESS_PATH="$<TARGET_FILE:korvel-headless>")
gtest_discover_tests(tests_reliability DISCOVERY_TIMEOUT 60 PROPERTIES LABELS reliability TIMEOUT 120)
