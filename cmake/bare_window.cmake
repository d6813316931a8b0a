# The bare SDL2 window that the desktop responsiveness bench measures the game beside: SDL and
# nothing else, so it stands for the least any SDL program costs.
add_executable(korvel-bare-window bench/bare_window/bare_sdl_window.cpp)
target_link_libraries(korvel-bare-window PRIVATE PkgConfig::SDL2)
if(TARGET desktop_responsiveness)
  # The bench starts both programs from its own folder.
  add_dependencies(desktop_responsiveness korvel-bare-window korvel)
endif()
