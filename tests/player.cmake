# The computer player: evaluation, the search against a literal full-width reference, the thread.
set(player_test_libs orvane_player_reference orvane_player orvane_view_layout)

orvane_add_test(NAME player_evaluate_test LABELS unit
  SOURCES unit/player_evaluate_test.cpp LIBS ${player_test_libs})
orvane_add_test(NAME player_search_test LABELS unit
  SOURCES unit/player_search_test.cpp LIBS ${player_test_libs})
orvane_add_test(NAME player_differential_test LABELS unit
  SOURCES unit/player_differential_test.cpp LIBS ${player_test_libs})
if(TARGET player_differential_test AND ORVANE_SANITIZE)
  target_compile_definitions(player_differential_test PRIVATE ORVANE_PLAYER_SANITIZED=1)
endif()
orvane_add_test(NAME player_table_size_test LABELS unit
  SOURCES unit/player_table_size_test.cpp LIBS ${player_test_libs})
if(TARGET player_table_size_test AND ORVANE_SANITIZE)
  target_compile_definitions(player_table_size_test PRIVATE ORVANE_PLAYER_SANITIZED=1)
endif()
# The main loop's hand-over and the promotion choice start and collect the thread.
orvane_add_test(NAME player_thread_test LABELS threads
  SOURCES unit/player_thread_test.cpp LIBS ${player_test_libs} orvane_computer_move orvane_promotion_choice)
orvane_add_test(NAME player_differential_slow_test LABELS slow
  SOURCES unit/player_differential_slow_test.cpp LIBS ${player_test_libs})
