# Checks of the whole programs: scripts around the real binaries, the desktop game under a virtual X
# display (skipped, status 77, where Xvfb, xdotool or a validator is missing), and random play.

# The score file through the real korvel-headless binary and its --dir option.
add_test(NAME scores_headless_dir
  COMMAND ${CMAKE_SOURCE_DIR}/tests/scores/headless_score_dir.sh
          $<TARGET_FILE:korvel-headless> ${CMAKE_SOURCE_DIR}/tests/scores/corpus)
set_tests_properties(scores_headless_dir PROPERTIES LABELS scores TIMEOUT 60)

# Long random play through the whole program; a short run is part of the tests.
add_executable(random_play tests/play/random_play.cpp)
target_link_libraries(random_play PRIVATE korvel_test_support)
add_test(NAME random_play_short COMMAND random_play --keys 30000 --seed 7)
set_tests_properties(random_play_short PROPERTIES LABELS play TIMEOUT 600)
# Every random game's record, played again, shows and sounds as the game did.
add_executable(record_replay tests/play/record_replay.cpp)
target_link_libraries(record_replay PRIVATE korvel_test_support)
# The sanitizers' build is far slower: a tenth of the keys there.
set(KORVEL_RECORD_REPLAY_NATIVE_KEYS 100000)
if(KORVEL_SANITIZE)
  set(KORVEL_RECORD_REPLAY_NATIVE_KEYS 10000)
endif()
add_test(NAME record_replay_random_games COMMAND record_replay --keys ${KORVEL_RECORD_REPLAY_NATIVE_KEYS} --seed 11)
set_tests_properties(record_replay_random_games PROPERTIES LABELS play TIMEOUT 900)

# A probe program that the desktop checks drive under the virtual display.
add_executable(korvel-desktop-probe tests/frontends/sdl/probe/desktop_probe.cpp)
target_link_libraries(korvel-desktop-probe PRIVATE korvel_game korvel_sdl)
# The whole game with a virtual gamepad, for the gamepad checks.
add_executable(korvel-pad-probe tests/frontends/sdl/probe/pad_probe.cpp)
target_link_libraries(korvel-pad-probe PRIVATE korvel_runner korvel_sdl)

# The close button of a window manager, which Xvfb has none of: a sender of WM_DELETE_WINDOW
# (xdotool can only destroy a window or kill its client).
find_package(X11)
set(KORVEL_CLOSE_TOOL "")
set(KORVEL_WINDOW_CLOSE none)
if(X11_FOUND)
  add_executable(korvel-x11-close tests/frontends/sdl/probe/x11_close.cpp)
  target_link_libraries(korvel-x11-close PRIVATE X11::X11)
  set(KORVEL_CLOSE_TOOL $<TARGET_FILE:korvel-x11-close>)
  set(KORVEL_WINDOW_CLOSE $<TARGET_FILE:korvel-x11-close>)
endif()

# The desktop checks take turns (RESOURCE_LOCK): a loaded machine starts windows slowly.
add_test(NAME desktop_window
  COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/desktop_checks.sh
          $<TARGET_FILE:korvel-desktop-probe> $<TARGET_FILE:korvel> ${KORVEL_CLOSE_TOOL})
set_tests_properties(desktop_window PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop TIMEOUT 180)

# The window shows what the headless runner shoots.
add_test(NAME desktop_same_picture
  COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/same_picture_check.sh $<TARGET_FILE:korvel> $<TARGET_FILE:korvel-headless>)
set_tests_properties(desktop_same_picture PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop TIMEOUT 120)

# The desktop game as a player finds it: the name prompt's close, one game per folder, the icon, the
# title, a missing sound device, clicks and the farewell.
if(TARGET korvel-x11-close)
  add_test(NAME desktop_player
    COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/player_checks.sh $<TARGET_FILE:korvel>
            $<TARGET_FILE:korvel-desktop-probe> $<TARGET_FILE:korvel-x11-close> ${CMAKE_BINARY_DIR}/icons/64/korvel.png)
  set_tests_properties(desktop_player PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop
                       TIMEOUT 240)
endif()

# korvel --replay in the window: Space, Right, Esc, the close button, and a folder left as it was.
if(TARGET korvel-x11-close)
  add_test(NAME desktop_replay
    COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/replay_window_check.sh $<TARGET_FILE:korvel>
            $<TARGET_FILE:korvel-headless> $<TARGET_FILE:korvel-x11-close>)
  set_tests_properties(desktop_replay PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop
                       TIMEOUT 180)
endif()

# The gamepad: a virtual one against the keys its buttons stand for, plugged in and out while the game runs.
add_test(NAME desktop_gamepad
  COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/gamepad_check.sh $<TARGET_FILE:korvel-pad-probe>
          $<TARGET_FILE:korvel>)
set_tests_properties(desktop_gamepad PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop TIMEOUT 180)

# The window options of the real game.
add_test(NAME command_line_window
  COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/command_line_window_check.sh $<TARGET_FILE:korvel>)
set_tests_properties(command_line_window PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS packaging TIMEOUT 120)

# The desktop game saves on a window close, SIGINT, SIGTERM and leaving.
add_test(NAME reliability_desktop_save
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/desktop_save.sh $<TARGET_FILE:korvel> ${KORVEL_WINDOW_CLOSE}
          ${CMAKE_SOURCE_DIR}/tests/reliability/fixtures)
set_tests_properties(reliability_desktop_save PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS reliability TIMEOUT 180)

# The desktop game ended by SIGKILL, the close button and SIGTERM in a game comes back as it was.
add_test(NAME reliability_desktop_resume
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/desktop_resume.sh $<TARGET_FILE:korvel> ${KORVEL_WINDOW_CLOSE})
set_tests_properties(reliability_desktop_resume PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS reliability TIMEOUT 240)

# The close button at every instant of the start, with the X server on a busy core.
add_test(NAME desktop_close_at_start
  COMMAND ${CMAKE_SOURCE_DIR}/tests/frontends/sdl/close_at_start_check.sh $<TARGET_FILE:korvel>
          ${KORVEL_WINDOW_CLOSE} ${CMAKE_SOURCE_DIR}/tests/reliability/fixtures)
set_tests_properties(desktop_close_at_start PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS desktop
                     TIMEOUT 180)

# Validators on the installed files.
add_test(NAME installed_files
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/installed_files_check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(installed_files PROPERTIES SKIP_RETURN_CODE 77 LABELS packaging TIMEOUT 120)

# The game as the desktop's menu starts it: its files in the data home, an earlier score file moved.
add_test(NAME data_home
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/data_home_check.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR}/tests/reliability/fixtures/tidy_at_7.sco ${CMAKE_SOURCE_DIR}/tests/scores/corpus/empty.sco)
set_tests_properties(data_home PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS packaging
                     TIMEOUT 120)

# The README's install line as root, where sudo may be missing, and as anyone else.
add_test(NAME setup_install
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/setup_install_check.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(setup_install PROPERTIES LABELS packaging TIMEOUT 60)

# The package on a clean Debian 12 (root, a minute or two; the first run also makes the clean system):
# cmake --build BUILD --target check_package
add_custom_target(check_package
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/clean_system_check.sh ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  USES_TERMINAL)
