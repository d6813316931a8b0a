# Reliability checks of the real programs: saves that survive kills, signals and window closes, and
# bad score files that load safely.
file(GLOB KORVEL_RELIABILITY_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/reliability/*.cpp)
add_executable(tests_reliability ${KORVEL_RELIABILITY_TESTS})
target_link_libraries(tests_reliability PRIVATE korvel_test_support GTest::gtest_main)
add_dependencies(tests_reliability korvel-headless)
target_compile_definitions(tests_reliability PRIVATE KORVEL_HEADLESS_PATH="$<TARGET_FILE:korvel-headless>")
gtest_discover_tests(tests_reliability DISCOVERY_TIMEOUT 60 PROPERTIES LABELS reliability TIMEOUT 120)

# The close request of a window manager's close button comes from the desktop checks' sender of
# WM_DELETE_WINDOW (xdotool can only destroy a window or kill its client).
if(TARGET korvel-x11-close)
  set(KORVEL_WINDOW_CLOSE $<TARGET_FILE:korvel-x11-close>)
else()
  set(KORVEL_WINDOW_CLOSE none)
endif()

# The desktop game saves on a window close, SIGINT, SIGTERM and leaving; skipped without Xvfb or xdotool.
add_test(NAME reliability_desktop_save
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/desktop_save.sh $<TARGET_FILE:korvel> ${KORVEL_WINDOW_CLOSE}
          ${CMAKE_SOURCE_DIR}/tests/reliability/fixtures)
# The desktop checks take turns: a loaded machine starts windows slowly.
set_tests_properties(reliability_desktop_save PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS reliability TIMEOUT 180)
