# The browser build's checks, run from the desktop build: the web backend's portable pieces as unit
# tests, the program built for the browser against this build on the same random keys, and the page
# itself in headless Chromium. The two last need the browser build (scripts/setup.sh test makes it)
# and are skipped (status 77) without it.
set(KORVEL_WEB_BUILD_DIR ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "The browser build the web checks test")

# The keys and the tune chunks need no browser: they are built here too and tested beside the desktop's.
add_library(korvel_web_portable STATIC src/frontends/web/web_keys.cpp
                                       src/frontends/web/web_sound.cpp)
target_link_libraries(korvel_web_portable PUBLIC korvel_frontend_common)
korvel_tests(tests_web frontends/web web LINK korvel_web_portable korvel_sdl)
add_dependencies(tests_web korvel-protocol)
target_compile_definitions(tests_web PRIVATE KORVEL_PROTOCOL="$<TARGET_FILE:korvel-protocol>")

# 100,000 keys take the desktop build 11 s and node 15 s; the sanitizers' build is far slower.
set(KORVEL_SAME_RUN_KEYS 100000)
if(KORVEL_SANITIZE)
  set(KORVEL_SAME_RUN_KEYS 10000)
endif()
add_executable(korvel-same-run tests/play/same_run.cpp)
target_link_libraries(korvel-same-run PRIVATE korvel_runner)
add_test(NAME web_same_run
  COMMAND ${CMAKE_SOURCE_DIR}/tests/play/same_run_check.sh $<TARGET_FILE:korvel-same-run>
          ${KORVEL_WEB_BUILD_DIR}/checks/korvel-same-run.js ${KORVEL_SAME_RUN_KEYS})
set_tests_properties(web_same_run PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 600)

# Random games played again from their records show what they showed, in the browser's build too.
set(KORVEL_RECORD_REPLAY_KEYS 60000)
if(KORVEL_SANITIZE)
  set(KORVEL_RECORD_REPLAY_KEYS 6000)
endif()
add_test(NAME web_record_replay
  COMMAND ${CMAKE_SOURCE_DIR}/tests/play/record_replay_check.sh $<TARGET_FILE:record_replay>
          ${KORVEL_WEB_BUILD_DIR}/checks/korvel-record-replay.js ${KORVEL_RECORD_REPLAY_KEYS} 12)
set_tests_properties(web_record_replay PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 900)

# The page in headless Chromium: one test for each file of checks.
file(GLOB KORVEL_PAGE_CHECKS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/tests/*.test.mjs)
foreach(checks ${KORVEL_PAGE_CHECKS})
  get_filename_component(name ${checks} NAME_WE)
  add_test(NAME web_page_${name}
    COMMAND ${CMAKE_SOURCE_DIR}/web/tests/page_check.sh ${KORVEL_WEB_BUILD_DIR}/web $<TARGET_FILE:korvel-headless>
            ${checks})
  set_tests_properties(web_page_${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 300)
endforeach()
