# Writes the page (OUT) from its template (PAGE) with the favicon (ICON, an SVG file) and the loading
# script (LOADING, told the size of the program's WASM) inside it, so the page needs no file besides
# korvel.js and korvel.wasm, and says what it does from its first bytes.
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
file(READ ${LOADING} loading)
file(SIZE ${WASM} wasm_bytes)
string(REPLACE "@KORVEL_WASM_BYTES@" "${wasm_bytes}" KORVEL_LOADING_SCRIPT "${loading}")
configure_file(${PAGE} ${OUT} @ONLY)
