# The maze tool reads its command line with CLI11, and the maze tests run the tool.
target_link_libraries(korvel-maze PRIVATE CLI11::CLI11)
if(TARGET tests_maze)
  add_dependencies(tests_maze korvel-maze)
endif()
