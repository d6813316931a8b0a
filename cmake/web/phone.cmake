# The page on a phone (included by web.cmake): the scripts for touch, the on-screen keys and typed
# text beside the page's own; the phone's layout; and what makes the page installable and playable
# offline: a manifest with the game's icon, and a service worker that keeps the page's files, its cache
# named after the build.
set(KORVEL_PHONE_SCRIPTS touch.js keypad.js typing.js install.js confirm.js zoom.js)
foreach(script ${KORVEL_PHONE_SCRIPTS})
  target_link_options(korvel PRIVATE "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/${script}")
  set_property(TARGET korvel APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/${script})
endforeach()

# The icons are drawn by korvel-icon, the desktop build's own, built for the build machine in a desktop
# build of its own beside this one (without tests or benchmarks), as the font generator is.
if(CMAKE_GENERATOR MATCHES "Make")
  set(icon_tool_build $(MAKE) korvel-icon)  # make's own jobs
else()
  set(icon_tool_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target korvel-icon)
endif()
ExternalProject_Add(korvel_icon_tool
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/host-icon
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVEL_BENCHMARKS=OFF
  BUILD_COMMAND ${icon_tool_build}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/host-icon/korvel-icon)
set(KORVEL_PAGE_ICON_SIZES 192 512)
set(KORVEL_PAGE_ICONS)
foreach(size ${KORVEL_PAGE_ICON_SIZES})
  list(APPEND KORVEL_PAGE_ICONS icons/${size}/korvel.png)
endforeach()
list(TRANSFORM KORVEL_PAGE_ICONS PREPEND ${KORVEL_PAGE_DIR}/ OUTPUT_VARIABLE icon_outputs)
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_BINARY_DIR}/host-icon/korvel-icon ${KORVEL_PAGE_DIR}/icons ${KORVEL_PAGE_ICON_SIZES}
  DEPENDS korvel_icon_tool ${CMAKE_BINARY_DIR}/host-icon/korvel-icon
  VERBATIM)

# The phone's layout and the manifest are copied as they are.
set(KORVEL_PHONE_FILES phone.css manifest.webmanifest)
foreach(file ${KORVEL_PHONE_FILES})
  add_custom_command(
    OUTPUT ${KORVEL_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${KORVEL_PAGE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file}
    VERBATIM)
endforeach()

# The worker lists every file of the page and is named after their digest, so any change to the page
# is a new worker, which the browser finds at the next visit (building it builds the files it lists).
set(KORVEL_CACHED_FILES index.html korvel.js korvel.wasm ${KORVEL_PHONE_FILES} ${KORVEL_PAGE_ICONS})
list(TRANSFORM KORVEL_CACHED_FILES PREPEND ${KORVEL_PAGE_DIR}/ OUTPUT_VARIABLE cached_paths)
add_custom_command(
  OUTPUT ${KORVEL_PAGE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DWORKER=${CMAKE_SOURCE_DIR}/web/sw.js -DFOLDER=${KORVEL_PAGE_DIR}
          "-DFILES=${KORVEL_CACHED_FILES}" -DOUT=${KORVEL_PAGE_DIR}/sw.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web/worker.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/cmake/web/worker.cmake ${cached_paths} korvel_page
  VERBATIM)
add_custom_target(korvel_phone_page ALL DEPENDS ${KORVEL_PAGE_DIR}/sw.js)
