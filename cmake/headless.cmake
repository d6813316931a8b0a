# The headless backend, the scripted runner built on it (screenshots, state JSON, sound log, WAV)
# and korvel-headless, its command line.
find_package(PNG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 CONFIG REQUIRED)

file(GLOB KORVEL_HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/backends/headless/*.cpp)
add_library(korvel_headless STATIC ${KORVEL_HEADLESS_SOURCES})
target_link_libraries(korvel_headless PUBLIC korvel_platform)

file(GLOB KORVEL_RUNNER_SOURCES CONFIGURE_DEPENDS tools/runner/*.cpp)
list(REMOVE_ITEM KORVEL_RUNNER_SOURCES ${CMAKE_SOURCE_DIR}/tools/runner/headless_arguments.cpp)
add_library(korvel_runner STATIC ${KORVEL_RUNNER_SOURCES})
target_include_directories(korvel_runner PUBLIC tools)
target_link_libraries(korvel_runner PUBLIC korvel_game korvel_headless PNG::PNG nlohmann_json::nlohmann_json)

add_executable(korvel-headless tools/korvel-headless.cpp tools/runner/headless_arguments.cpp)
target_link_libraries(korvel-headless PRIVATE korvel_runner CLI11::CLI11)
