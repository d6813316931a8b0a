# Long random play through the whole program; a short run is part of the tests.
add_executable(random_play ${CMAKE_SOURCE_DIR}/tests/play/random_play.cpp)
target_link_libraries(random_play PRIVATE korvel_test_support)
add_test(NAME random_play_short COMMAND random_play --keys 30000 --seed 7)
set_tests_properties(random_play_short PROPERTIES LABELS play TIMEOUT 600)
