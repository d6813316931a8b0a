# The maze tool reads its command line with CLI11.
target_link_libraries(korvel-maze PRIVATE CLI11::CLI11)
