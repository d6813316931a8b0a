# The program without a backend: the platform core, and the game on top of it. Neither needs a
# library beyond the C++ standard library.
file(GLOB KORVEL_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
add_library(korvel_platform STATIC ${KORVEL_PLATFORM_SOURCES} ${KORVEL_FONT_SOURCE})
target_include_directories(korvel_platform PUBLIC src)

# What the front ends share: the speaker's synthesiser and the picture's scaling to a window or canvas.
file(GLOB KORVEL_FRONTEND_COMMON_SOURCES CONFIGURE_DEPENDS src/frontends/common/*.cpp)
add_library(korvel_frontend_common STATIC ${KORVEL_FRONTEND_COMMON_SOURCES})
target_link_libraries(korvel_frontend_common PUBLIC korvel_platform)

# The version the program shows is the project's version above.
configure_file(src/shared/version.h.in ${CMAKE_BINARY_DIR}/generated/shared/version.h @ONLY)

file(GLOB KORVEL_GAME_SOURCES CONFIGURE_DEPENDS
  src/shared/*.cpp
  src/maze/*.cpp
  src/board/*.cpp
  src/scores/*.cpp
  src/screens/*.cpp
  src/game/*.cpp)
add_library(korvel_game STATIC ${KORVEL_GAME_SOURCES})
target_include_directories(korvel_game PUBLIC src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(korvel_game PUBLIC korvel_platform)
