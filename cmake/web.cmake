# The browser build, for emcmake only (CMakeLists.txt includes it in place of the desktop's parts):
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web
# puts the page in build-web/web/: index.html, korvel.js and korvel.wasm. The game is the desktop's
# korvel_game (cmake/game.cmake); the web backend and src/web_main.cpp make it the page.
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
# (A build with assertions, as Debug is, stops at the score file's faccessat(AT_EACCESS): build Release.)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# ---- the font: the generator is built for the build machine, then run as in the desktop build ----
ExternalProject_Add(korvel_host
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/web/host
  BINARY_DIR ${CMAKE_BINARY_DIR}/host
  CMAKE_ARGS -DKORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/host/korvel-fontgen)
set(KORVEL_FONTGEN ${CMAKE_BINARY_DIR}/host/korvel-fontgen)
include(cmake/font.cmake)
include(cmake/game.cmake)
add_dependencies(korvel_platform korvel_host)

# ---- the page --------------------------------------------------------------------------------------
set(KORVEL_PAGE_DIR ${CMAKE_BINARY_DIR}/web)
set(KORVEL_PAGE_SCRIPTS page.js folder.js lock.js sound.js controls.js mark_shapes.js gamepad.js)
set(KORVEL_PAGE_LINK_OPTIONS -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH -sSUPPORT_LONGJMP=0 -sEXIT_RUNTIME=0 -sINCOMING_MODULE_JS_API=[])
foreach(script ${KORVEL_PAGE_SCRIPTS})
  list(APPEND KORVEL_PAGE_LINK_OPTIONS "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/${script}")
  list(APPEND KORVEL_PAGE_SCRIPT_FILES ${CMAKE_SOURCE_DIR}/web/${script})
endforeach()

file(GLOB KORVEL_WEB_SOURCES CONFIGURE_DEPENDS src/platform/backends/web/*.cpp)
add_executable(korvel src/web_main.cpp ${KORVEL_WEB_SOURCES})
target_link_libraries(korvel PRIVATE korvel_game)
target_link_options(korvel PRIVATE ${KORVEL_PAGE_LINK_OPTIONS})
set_target_properties(korvel PROPERTIES
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${KORVEL_PAGE_DIR}
  CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}"
  LINK_DEPENDS "${KORVEL_PAGE_SCRIPT_FILES}")

# The favicon is the game's icon, the stepped-on death cell, drawn by the game's own cell drawing.
add_executable(korvel-favicon tools/korvel-favicon.cpp tools/runner/icon_cell.cpp)
target_include_directories(korvel-favicon PRIVATE tools)
target_link_libraries(korvel-favicon PRIVATE korvel_game)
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
# nlohmann's JSON is headers alone: the state JSON takes them from the build machine.
set(KORVEL_JSON_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${KORVEL_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${KORVEL_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_executable(korvel-same-run tests/play/same_run.cpp tools/runner/state_json.cpp)
target_include_directories(korvel-same-run PRIVATE tools ${KORVEL_JSON_INCLUDE})
target_link_libraries(korvel-same-run PRIVATE korvel_game)
target_link_options(korvel-same-run PRIVATE ${KORVEL_NODE_LINK_OPTIONS})
set_target_properties(korvel-same-run PROPERTIES
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/checks
  CXX_LINKER_LAUNCHER "${KORVEL_WEB_LINK_LAUNCHER}")
