# The desktop backend on SDL2 (window, keyboard, audio, the command line) and the game, korvel.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(CLI11 CONFIG REQUIRED)

file(GLOB KORVEL_SDL_SOURCES CONFIGURE_DEPENDS src/frontends/sdl/*.cpp)
list(REMOVE_ITEM KORVEL_SDL_SOURCES ${CMAKE_SOURCE_DIR}/src/frontends/sdl/main.cpp)
add_library(korvel_sdl STATIC ${KORVEL_SDL_SOURCES})
# The replay in the window plays the game itself.
target_link_libraries(korvel_sdl PUBLIC korvel_game korvel_frontend_common PkgConfig::SDL2 PRIVATE CLI11::CLI11)

add_executable(korvel src/frontends/sdl/main.cpp)
target_link_libraries(korvel PRIVATE korvel_game korvel_sdl)
# The C++ runtime goes into the game itself: loading the shared libstdc++ and libgcc_s costs every start
# time before main (bench/desktop_responsiveness.sh measures the first frame). Sanitized builds keep the
# shared runtime that their checks hook into.
set(KORVEL_GAME_LINK_OPTIONS)
if(NOT KORVEL_SANITIZE)
  set(KORVEL_GAME_LINK_OPTIONS -static-libstdc++ -static-libgcc)
endif()
target_link_options(korvel PRIVATE ${KORVEL_GAME_LINK_OPTIONS})

# The window shows the game's icon as its own, drawn at build time and compiled into the backend.
set(KORVEL_WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/window_icon.cpp)
add_custom_command(
  OUTPUT ${KORVEL_WINDOW_ICON_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND korvel-icon --source ${KORVEL_WINDOW_ICON_SOURCE} 64
  DEPENDS korvel-icon
  COMMENT "Drawing the window's icon"
  VERBATIM)
target_sources(korvel_sdl PRIVATE ${KORVEL_WINDOW_ICON_SOURCE})
