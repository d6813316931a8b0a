# The maze printer, and the icon drawn by the game's own cell drawing.
find_package(CLI11 CONFIG REQUIRED)

add_executable(korvel-maze tools/korvel-maze.cpp)
target_link_libraries(korvel-maze PRIVATE korvel_game CLI11::CLI11)

add_executable(korvel-icon tools/korvel-icon.cpp tools/icon_cell.cpp)
target_include_directories(korvel-icon PRIVATE tools)
target_link_libraries(korvel-icon PRIVATE korvel_runner)

# protocol.js for the page: the table of what passes between the page and the program.
add_executable(korvel-protocol tools/korvel-protocol.cpp)
target_include_directories(korvel-protocol PRIVATE src)
