# The desktop backend's own checks: a gtest binary, and a probe program driven under a virtual X display.
add_executable(korvel-desktop-probe tests/desktop/probe/desktop_probe.cpp)
target_link_libraries(korvel-desktop-probe PRIVATE korvel_sdl)

file(GLOB KORVEL_DESKTOP_TESTS CONFIGURE_DEPENDS tests/desktop/*.cpp)
if(KORVEL_DESKTOP_TESTS)
  add_executable(tests_desktop ${KORVEL_DESKTOP_TESTS})
  target_link_libraries(tests_desktop PRIVATE korvel_sdl GTest::gtest GTest::gtest_main)
  gtest_discover_tests(tests_desktop DISCOVERY_TIMEOUT 60 PROPERTIES LABELS desktop)
endif()

# The close button of a window manager, which Xvfb has none of.
find_package(X11)
set(KORVEL_CLOSE_TOOL "")
if(X11_FOUND)
  add_executable(korvel-x11-close tests/desktop/probe/x11_close.cpp)
  target_link_libraries(korvel-x11-close PRIVATE X11::X11)
  set(KORVEL_CLOSE_TOOL $<TARGET_FILE:korvel-x11-close>)
endif()

# Runs the probe and the game under Xvfb; skipped (status 77) where Xvfb or xdotool is missing.
add_test(NAME desktop_window
  COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/desktop_checks.sh
          $<TARGET_FILE:korvel-desktop-probe> $<TARGET_FILE:korvel> ${KORVEL_CLOSE_TOOL})
# The desktop checks take turns: a loaded machine starts windows slowly.
set_tests_properties(desktop_window PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop TIMEOUT 180)

# The window shows what the headless runner shoots.
add_test(NAME desktop_same_picture
  COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/same_picture_check.sh $<TARGET_FILE:korvel> $<TARGET_FILE:korvel-headless>)
set_tests_properties(desktop_same_picture PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop TIMEOUT 120)

# The desktop game as a player finds it: the name prompt's close, one game per folder, the icon, the
# title, a missing sound device, clicks and the farewell (skipped without Xvfb and its tools).
if(TARGET korvel-x11-close)
  add_test(NAME desktop_player
    COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/player_checks.sh $<TARGET_FILE:korvel>
            $<TARGET_FILE:korvel-desktop-probe> $<TARGET_FILE:korvel-x11-close> ${CMAKE_BINARY_DIR}/icons/64/korvel.png)
  set_tests_properties(desktop_player PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop
                       TIMEOUT 240)
endif()
