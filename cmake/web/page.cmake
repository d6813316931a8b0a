# Writes the page (OUT) from its template (PAGE) with the favicon (ICON, an SVG file) inside it, so the
# page needs no file besides korvel.js and korvel.wasm.
file(READ ${ICON} icon)
string(STRIP "${icon}" icon)
foreach(pair "%:%25" "#:%23" "<:%3C" ">:%3E" "\":%22")
  string(FIND "${pair}" ":" colon)
  string(SUBSTRING "${pair}" 0 ${colon} from)
  math(EXPR after "${colon} + 1")
  string(SUBSTRING "${pair}" ${after} -1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()
set(KORVEL_FAVICON "data:image/svg+xml,${icon}")
configure_file(${PAGE} ${OUT} @ONLY)
