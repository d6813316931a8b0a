# The 8 x 14 font: korvel-fontgen reads Debian's console fonts at build time and writes the Font8x14
# table into the build tree. It stays a program of its own, built for the machine that builds.
set(KORVEL_CONSOLE_FONTS /usr/share/consolefonts CACHE PATH "Where the console-data fonts live")
set(KORVEL_FONT_BASE ${KORVEL_CONSOLE_FONTS}/cp865-8x14.psf.gz)
set(KORVEL_FONT_PATCH ${KORVEL_CONSOLE_FONTS}/cp850-8x14.psf.gz)
foreach(font_file ${KORVEL_FONT_BASE} ${KORVEL_FONT_PATCH})
  if(NOT EXISTS ${font_file})
    message(FATAL_ERROR "${font_file} is missing: install the console-data package")
  endif()
endforeach()

# A cross build (the browser's) brings a generator built for the build machine in KORVEL_FONTGEN.
if(NOT KORVEL_FONTGEN)
  find_package(ZLIB REQUIRED)
  add_executable(korvel-fontgen tools/korvel-fontgen.cpp)
  target_link_libraries(korvel-fontgen PRIVATE ZLIB::ZLIB)
  set(KORVEL_FONTGEN korvel-fontgen)
endif()

set(KORVEL_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/font8x14.cpp)
add_custom_command(
  OUTPUT ${KORVEL_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${KORVEL_FONTGEN} ${KORVEL_FONT_BASE} ${KORVEL_FONT_PATCH} ${KORVEL_FONT_SOURCE}
  DEPENDS ${KORVEL_FONTGEN} ${KORVEL_FONT_BASE} ${KORVEL_FONT_PATCH}
  COMMENT "Generating the 8 x 14 font from the console fonts"
  VERBATIM)
