# The tools tests run korvel-headless as a program too: build it first and tell them where it is.
if(TARGET tests_tools)
  add_dependencies(tests_tools korvel-headless)
  target_compile_definitions(tests_tools PRIVATE KORVEL_HEADLESS_PATH="$<TARGET_FILE:korvel-headless>")
endif()
