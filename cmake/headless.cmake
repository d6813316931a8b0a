# The headless backend, the scripted runner built on it (screenshots, state JSON, sound log, WAV)
# and korvel-headless, its command line.
find_package(PNG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 CONFIG REQUIRED)

add_library(korvel_headless STATIC src/frontends/headless/headless_backend.cpp
                                   src/frontends/headless/virtual_clock_backend.cpp)
target_link_libraries(korvel_headless PUBLIC korvel_platform)

add_library(korvel_runner STATIC
  src/frontends/headless/headless_replay.cpp
  src/frontends/headless/headless_runner.cpp
  src/frontends/headless/screen_image.cpp
  src/frontends/headless/script_parser.cpp
  src/frontends/headless/sound_output.cpp
  src/frontends/headless/state_json.cpp)
target_link_libraries(korvel_runner PUBLIC korvel_game korvel_headless korvel_frontend_common PNG::PNG nlohmann_json::nlohmann_json)

add_executable(korvel-headless tools/korvel-headless.cpp src/frontends/headless/headless_arguments.cpp)
target_link_libraries(korvel-headless PRIVATE korvel_runner CLI11::CLI11)
