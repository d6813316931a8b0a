# The benchmarks: Google Benchmark programs for speed, and measuring programs of their own.
find_package(benchmark REQUIRED)

foreach(bench maze_bench board_bench synth_bench score_bench)
  add_executable(${bench} bench/${bench}.cpp)
  target_link_libraries(${bench} PRIVATE korvel_game korvel_frontend_common benchmark::benchmark)
endforeach()

# The record: the durable append per key and the bringing back of a long game (runs the game headless).
add_executable(record_bench bench/record_bench.cpp)
target_link_libraries(record_bench PRIVATE korvel_runner benchmark::benchmark)

# 100,000 mazes of every difficulty, each checked against what generation promises.
add_executable(maze_soak bench/maze_soak.cpp)
target_link_libraries(maze_soak PRIVATE korvel_game)

# The desktop game's responsiveness on a real display; XTest presses keys through the X server as a
# keyboard does (without it the presses go into SDL's queue).
add_executable(desktop_responsiveness bench/desktop_responsiveness.cpp bench/desktop_support/x_keys.cpp
                                      bench/desktop_support/x_windows.cpp)
target_include_directories(desktop_responsiveness PRIVATE bench)
target_link_libraries(desktop_responsiveness PRIVATE korvel_game korvel_sdl)
# Its first-frame runs stand in for the game: linked as the game is, they start as the game does.
target_link_options(desktop_responsiveness PRIVATE ${KORVEL_GAME_LINK_OPTIONS})
find_package(PkgConfig REQUIRED)
pkg_check_modules(KORVEL_XTEST IMPORTED_TARGET x11 xtst)
if(KORVEL_XTEST_FOUND)
  target_link_libraries(desktop_responsiveness PRIVATE PkgConfig::KORVEL_XTEST)
  target_compile_definitions(desktop_responsiveness PRIVATE KORVEL_HAVE_XTEST)
endif()

# The bare SDL2 window the desktop figures are measured beside: SDL and nothing else, the least any
# SDL program costs. The bench starts both programs from the build folder.
add_executable(korvel-bare-window bench/bare_window/bare_sdl_window.cpp)
target_link_libraries(korvel-bare-window PRIVATE PkgConfig::SDL2)
add_dependencies(desktop_responsiveness korvel-bare-window korvel)
