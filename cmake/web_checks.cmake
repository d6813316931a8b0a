# The browser build's checks, run from the desktop build: the web backend's own pieces as unit tests,
# the program built for the browser against this build on the same random keys, and the page itself
# in headless Chromium. The two last need the browser build (scripts/setup.sh test makes it) and skip
# without it.
set(KORVEL_WEB_BUILD_DIR ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "The browser build the web checks test")

add_executable(tests_web
  tests/web/web_keys_test.cpp
  tests/web/web_sound_test.cpp
  src/platform/backends/web/web_keys.cpp
  src/platform/backends/web/web_sound.cpp)
target_link_libraries(tests_web PRIVATE korvel_sdl korvel_test_support GTest::gtest_main)
gtest_discover_tests(tests_web DISCOVERY_TIMEOUT 60 PROPERTIES LABELS web)

# 100,000 keys take the desktop build 11 s and node 15 s; the sanitizers' build is far slower.
set(KORVEL_SAME_RUN_KEYS 100000)
if(KORVEL_SANITIZE)
  set(KORVEL_SAME_RUN_KEYS 10000)
endif()
add_executable(korvel-same-run tests/web/same_run.cpp)
target_link_libraries(korvel-same-run PRIVATE korvel_tools)
add_test(NAME web_same_run
  COMMAND ${CMAKE_SOURCE_DIR}/tests/web/same_run_check.sh $<TARGET_FILE:korvel-same-run>
          ${KORVEL_WEB_BUILD_DIR}/checks/korvel-same-run.js ${KORVEL_SAME_RUN_KEYS})
set_tests_properties(web_same_run PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 600)

# The page in headless Chromium: one test for each file of checks.
file(GLOB KORVEL_PAGE_CHECKS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/tests/*.test.mjs)
foreach(checks ${KORVEL_PAGE_CHECKS})
  get_filename_component(name ${checks} NAME_WE)
  add_test(NAME web_page_${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/web/page_check.sh ${KORVEL_WEB_BUILD_DIR}/web $<TARGET_FILE:korvel-headless>
            ${checks})
  set_tests_properties(web_page_${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 300)
endforeach()
