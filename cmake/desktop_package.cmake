# The desktop surroundings: the icon drawn at build time, and the checks of the installed files and
# of the Debian package.
add_executable(korvel-icon tools/korvel-icon.cpp)
target_link_libraries(korvel-icon PRIVATE korvel_tools)

# Validators on the installed files (skipped, status 77, where a validator is missing).
add_test(NAME installed_files
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/installed_files_check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(installed_files PROPERTIES SKIP_RETURN_CODE 77 LABELS packaging TIMEOUT 120)

# The package on a clean Debian 12 (root, a minute or two; the first run also makes the clean system):
# cmake --build BUILD --target check_package
add_custom_target(check_package
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/clean_system_check.sh ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  USES_TERMINAL)

# The responsiveness figures need the desktop backend, and XTest to press keys through the X server
# as a keyboard does (without it the presses go into SDL's queue).
if(TARGET desktop_responsiveness)
  target_sources(desktop_responsiveness PRIVATE ${CMAKE_SOURCE_DIR}/bench/desktop_support/x_keys.cpp
                                                ${CMAKE_SOURCE_DIR}/bench/desktop_support/x_windows.cpp)
  target_include_directories(desktop_responsiveness PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(desktop_responsiveness PRIVATE korvel_sdl)
  pkg_check_modules(KORVEL_XTEST IMPORTED_TARGET x11 xtst)
  if(KORVEL_XTEST_FOUND)
    target_link_libraries(desktop_responsiveness PRIVATE PkgConfig::KORVEL_XTEST)
    target_compile_definitions(desktop_responsiveness PRIVATE KORVEL_HAVE_XTEST)
  endif()
endif()

# The entry point's own checks: the command line and the start-up settings it makes.
file(GLOB KORVEL_PACKAGING_TESTS CONFIGURE_DEPENDS tests/packaging/*.cpp)
if(KORVEL_PACKAGING_TESTS)
  add_executable(tests_packaging ${KORVEL_PACKAGING_TESTS})
  target_link_libraries(tests_packaging PRIVATE korvel_test_support korvel_sdl GTest::gtest_main)
  target_compile_definitions(tests_packaging PRIVATE KORVEL_GAME="$<TARGET_FILE:korvel>")
  add_dependencies(tests_packaging korvel)
  gtest_discover_tests(tests_packaging DISCOVERY_TIMEOUT 60 PROPERTIES LABELS packaging)
endif()

# The window options of the real game under Xvfb (skipped, status 77, without Xvfb and its tools).
add_test(NAME command_line_window
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/command_line_window_check.sh $<TARGET_FILE:korvel>)
# The desktop checks take turns: a loaded machine starts windows slowly.
set_tests_properties(command_line_window PROPERTIES RESOURCE_LOCK virtual_display SKIP_RETURN_CODE 77 LABELS packaging TIMEOUT 120)
