# The browser build, for emcmake only (CMakeLists.txt includes it in place of the desktop's parts):
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web
# puts the page in build-web/web/: index.html, korvel.js and korvel.wasm. The game is the desktop's
# korvel_game (cmake/game.cmake); the web front end (src/frontends/web/) makes it the page.
include(ExternalProject)

# Debian's emcmake names node with a flag that node 20 refuses; plain node runs what this build runs.
find_program(KORVEL_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVEL_NODE} CACHE FILEPATH "Runs the build's node programs" FORCE)
# Emscripten's JavaScript optimiser finds its parser among Debian's node modules.
set(KORVEL_WEB_LINK_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# Programs run under node at build and test time load their wasm at once: this Emscripten would
# fetch() it, which node 20 has but cannot do for a file.
set(KORVEL_NODE_LINK_OPTIONS -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH)

# Exceptions are JavaScript's: wasm exceptions together with ASYNCIFY do not build with this toolchain.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# ---- the build machine's tools: the font generator, the icon drawer and the protocol writer, built for it in one desktop
# build of their own (without tests or benchmarks) beside this one, and run as the desktop build runs them
if(CMAKE_GENERATOR MATCHES "Make")
  set(host_tools_build $(MAKE) korvel-fontgen korvel-icon korvel-protocol)  # make's own jobs
else()
  set(host_tools_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target korvel-fontgen korvel-icon korvel-protocol)
endif()
set(KORVEL_HOST_DIR ${CMAKE_BINARY_DIR}/host)
ExternalProject_Add(korvel_host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${KORVEL_HOST_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVEL_BENCHMARKS=OFF
  BUILD_COMMAND ${host_tools_build}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${KORVEL_HOST_DIR}/korvel-fontgen ${KORVEL_HOST_DIR}/korvel-icon ${KORVEL_HOST_DIR}/korvel-protocol)
set(KORVEL_FONTGEN ${KORVEL_HOST_DIR}/korvel-fontgen)
set(KORVEL_ICON_TOOL ${KORVEL_HOST_DIR}/korvel-icon)
include(cmake/font.cmake)
include(cmake/game.cmake)
add_dependencies(korvel_platform korvel_host_tools)

# ---- the page --------------------------------------------------------------------------------------
set(KORVEL_PAGE_DIR ${CMAKE_BINARY_DIR}/web)
# What passes between the page and the program, from page_protocol.h: the first of the page's scripts.
set(KORVEL_PROTOCOL_SCRIPT ${CMAKE_BINARY_DIR}/protocol.js)
add_custom_command(
  OUTPUT ${KORVEL_PROTOCOL_SCRIPT}
  COMMAND ${KORVEL_HOST_DIR}/korvel-protocol > ${KORVEL_PROTOCOL_SCRIPT}
  DEPENDS korvel_host_tools ${KORVEL_HOST_DIR}/korvel-protocol
  VERBATIM)
add_custom_target(korvel_protocol DEPENDS ${KORVEL_PROTOCOL_SCRIPT})
# The page's scripts, the one list of them, in the order they run in korvel.js: each is a module that
# names the modules it needs (modules.js), and those come before it. The modules, the protocol, sound,
# the page itself, the game's folder and its lock, the controls under the picture, the game's record and
# the Replays control, the mark-shapes switch, the gamepad, and a phone's touch, the question before a
# digit's new game, on-screen keys, typed text, installing, the zoom and the maze's code with its link;
# the live region a screen reader reads comes first.
set(KORVEL_PAGE_SCRIPTS aloud.js sound.js page.js folder.js lock.js controls.js record.js replays.js mark_shapes.js
    gamepad.js touch.js confirm.js keypad.js typing.js install.js zoom.js maze_link.js)
set(KORVEL_PAGE_SCRIPT_FILES ${CMAKE_SOURCE_DIR}/web/modules.js ${KORVEL_PROTOCOL_SCRIPT})
list(TRANSFORM KORVEL_PAGE_SCRIPTS PREPEND ${CMAKE_SOURCE_DIR}/web/ OUTPUT_VARIABLE page_script_paths)
list(APPEND KORVEL_PAGE_SCRIPT_FILES ${page_script_paths})
set(KORVEL_PAGE_LINK_OPTIONS -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH -sSUPPORT_LONGJMP=0 -sEXIT_RUNTIME=0 -sINCOMING_MODULE_JS_API=[])
foreach(script ${KORVEL_PAGE_SCRIPT_FILES})
  list(APPEND KORVEL_PAGE_LINK_OPTIONS "SHELL:--pre-js ${script}")
endforeach()

file(GLOB KORVEL_WEB_SOURCES CONFIGURE_DEPENDS src/frontends/web/*.cpp)
add_executable(korvel ${KORVEL_WEB_SOURCES})
target_link_libraries(korvel PRIVATE korvel_game korvel_frontend_common)
target_link_options(korvel PRIVATE ${KORVEL_PAGE_LINK_OPTIONS})
add_dependencies(korvel korvel_protocol)
set_target_properties(korvel PROPERTIES
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${KORVEL_PAGE_DIR}
  CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}"
  LINK_DEPENDS "${KORVEL_PAGE_SCRIPT_FILES}")

# The favicon is the game's icon, the stepped-on death cell, drawn by the game's own cell drawing.
add_executable(korvel-favicon tools/korvel-favicon.cpp tools/icon_cell.cpp)
target_include_directories(korvel-favicon PRIVATE tools)
target_link_libraries(korvel-favicon PRIVATE korvel_game korvel_frontend_common)
target_link_options(korvel-favicon PRIVATE ${KORVEL_NODE_LINK_OPTIONS})
set_target_properties(korvel-favicon PROPERTIES SUFFIX .js CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/favicon.svg
  COMMAND ${KORVEL_NODE} $<TARGET_FILE:korvel-favicon> > ${CMAKE_BINARY_DIR}/favicon.svg
  DEPENDS korvel-favicon
  VERBATIM)
add_custom_command(
  OUTPUT ${KORVEL_PAGE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/web/index.html -DICON=${CMAKE_BINARY_DIR}/favicon.svg
          -DLOADING=${CMAKE_SOURCE_DIR}/web/loading.js -DWASM=${KORVEL_PAGE_DIR}/korvel.wasm
          -DOUT=${KORVEL_PAGE_DIR}/index.html -P ${CMAKE_SOURCE_DIR}/cmake/web/page.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/favicon.svg ${CMAKE_SOURCE_DIR}/cmake/web/page.cmake
          ${CMAKE_SOURCE_DIR}/web/loading.js korvel
  VERBATIM)
add_custom_target(korvel_page ALL DEPENDS ${KORVEL_PAGE_DIR}/index.html korvel)
# The page on a phone: touch, on-screen keys, typed text, and the page installable and offline.
include(${CMAKE_SOURCE_DIR}/cmake/web/phone.cmake)

# ---- the same random keys as the desktop build, run under node (checked from the desktop build) ----
if(BUILD_TESTING)
  # nlohmann's JSON is headers alone: the state JSON takes a copy of the build machine's.
  find_path(KORVEL_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(KORVEL_JSON_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
  file(COPY ${KORVEL_JSON_DIR}/nlohmann DESTINATION ${KORVEL_JSON_INCLUDE})
  add_executable(korvel-same-run tests/play/same_run.cpp src/frontends/headless/state_json.cpp)
  target_include_directories(korvel-same-run PRIVATE ${KORVEL_JSON_INCLUDE})
  target_link_libraries(korvel-same-run PRIVATE korvel_game)
  target_link_options(korvel-same-run PRIVATE ${KORVEL_NODE_LINK_OPTIONS})
  set_target_properties(korvel-same-run PROPERTIES
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/checks
    CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}")
  # Random games played again from their records, run under node beside the desktop build's run.
  add_executable(korvel-record-replay tests/play/record_replay.cpp tests/play/node_umask.cpp
                                      src/frontends/headless/state_json.cpp
                                      src/frontends/headless/virtual_clock_backend.cpp)
  target_include_directories(korvel-record-replay PRIVATE ${KORVEL_JSON_INCLUDE})
  target_link_libraries(korvel-record-replay PRIVATE korvel_game)
  target_link_options(korvel-record-replay PRIVATE ${KORVEL_NODE_LINK_OPTIONS})
  set_target_properties(korvel-record-replay PROPERTIES
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/checks
    CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}")
endif()
