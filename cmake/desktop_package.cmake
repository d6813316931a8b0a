# The desktop surroundings: the icon drawn at build time, and the checks of the installed files and
# of the Debian package.
add_executable(korvel-icon tools/korvel-icon.cpp)
target_link_libraries(korvel-icon PRIVATE korvel_tools)
