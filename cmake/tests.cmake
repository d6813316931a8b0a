# The tests: one googletest binary per area of the source, and the check of the include graph.
find_package(GTest REQUIRED)
include(GoogleTest)

# What the tests share: the test backend, whole-program runs, reading the screen and shots back.
file(GLOB KORVEL_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(korvel_test_support STATIC ${KORVEL_TEST_SUPPORT_SOURCES})
target_include_directories(korvel_test_support PUBLIC tests)
target_link_libraries(korvel_test_support PUBLIC korvel_runner GTest::gtest GTest::gmock)

# One binary of an area: its test files, the label its tests carry (ctest -L LABEL runs an area),
# what it links beyond the support (LINK) and how long one test may take (TIMEOUT, seconds).
function(korvel_tests name folder label)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "TIMEOUT" "LINK")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE korvel_test_support ${arg_LINK} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    KORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}" KORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(timeout)
  if(arg_TIMEOUT)
    set(timeout TIMEOUT ${arg_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} ${timeout})
endfunction()

# The binaries follow the source: tests/frontends/sdl/ tests src/frontends/sdl/.
korvel_tests(tests_platform platform platform)
korvel_tests(tests_headless frontends/headless headless)
korvel_tests(tests_frontends_common frontends/common platform)
korvel_tests(tests_shared shared shared)
korvel_tests(tests_maze maze maze)
korvel_tests(tests_board board board)
korvel_tests(tests_scores scores scores)
korvel_tests(tests_screens screens screens)
korvel_tests(tests_game game game)

# The desktop backend in this process on SDL's dummy drivers, and the real game's command line.
korvel_tests(tests_sdl frontends/sdl desktop LINK korvel_sdl)
add_dependencies(tests_sdl korvel)
target_compile_definitions(tests_sdl PRIVATE KORVEL_GAME="$<TARGET_FILE:korvel>")

# The maze tests run korvel-maze as a program too, and korvel-headless for the maze of a code.
add_dependencies(tests_maze korvel-maze korvel-headless)

# The runner's tests run korvel-headless as a program too.
korvel_tests(tests_tools tools tools)
add_dependencies(tests_tools korvel-headless)
target_compile_definitions(tests_tools PRIVATE KORVEL_HEADLESS_PATH="$<TARGET_FILE:korvel-headless>")

# The real programs: saves that survive kills, signals and window closes, bad score files that load
# safely.
korvel_tests(tests_reliability reliability reliability TIMEOUT 300)
add_dependencies(tests_reliability korvel-headless)
target_compile_definitions(tests_reliability PRIVATE KORVEL_HEADLESS_PATH="$<TARGET_FILE:korvel-headless>")

# Floors and circles of the include graph, and where the machine's own headers and calls stand.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME include_graph COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check_includes.py
                                      ${CMAKE_SOURCE_DIR})
  set_tests_properties(include_graph PROPERTIES LABELS build)
endif()
