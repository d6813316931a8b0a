# The page on a phone (included by web.cmake; its scripts are in web.cmake's one list): the phone's
# layout, and what makes the page installable and playable offline: a manifest with the game's icon,
# and a service worker that keeps the page's files, its cache named after the build.

# The icons are drawn by korvel-icon, the desktop build's own, built for the build machine (web.cmake).
set(KORVEL_PAGE_ICON_SIZES 192 512)
set(KORVEL_PAGE_ICONS)
foreach(size ${KORVEL_PAGE_ICON_SIZES})
  list(APPEND KORVEL_PAGE_ICONS icons/${size}/korvel.png)
endforeach()
list(TRANSFORM KORVEL_PAGE_ICONS PREPEND ${KORVEL_PAGE_DIR}/ OUTPUT_VARIABLE icon_outputs)
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${KORVEL_ICON_TOOL} ${KORVEL_PAGE_DIR}/icons ${KORVEL_PAGE_ICON_SIZES}
  DEPENDS korvel_host_tools ${KORVEL_ICON_TOOL}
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
