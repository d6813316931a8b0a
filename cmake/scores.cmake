# The score file through the real korvel-headless binary and its --dir option.
add_test(NAME scores_headless_dir
  COMMAND ${CMAKE_SOURCE_DIR}/tests/scores/headless_score_dir.sh
          $<TARGET_FILE:korvel-headless> ${CMAKE_SOURCE_DIR}/tests/scores/corpus)
set_tests_properties(scores_headless_dir PROPERTIES LABELS scores TIMEOUT 60)
