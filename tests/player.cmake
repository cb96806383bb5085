# The computer player: evaluation, the search against a literal full-width reference, the thread.
set(player_test_libs orvane_player orvane_chess orvane_record orvane_view orvane_interaction orvane_platform)
set(player_test_support unit/chess_test_support.cpp unit/player_reference.cpp)

orvane_add_test(NAME player_evaluate_test LABELS unit
  SOURCES unit/player_evaluate_test.cpp ${player_test_support} LIBS ${player_test_libs})
orvane_add_test(NAME player_search_test LABELS unit
  SOURCES unit/player_search_test.cpp ${player_test_support} LIBS ${player_test_libs})
orvane_add_test(NAME player_differential_test LABELS unit
  SOURCES unit/player_differential_test.cpp ${player_test_support} LIBS ${player_test_libs})
if(TARGET player_differential_test AND ORVANE_SANITIZE)
  target_compile_definitions(player_differential_test PRIVATE ORVANE_PLAYER_SANITIZED=1)
endif()
orvane_add_test(NAME player_thread_test LABELS threads
  SOURCES unit/player_thread_test.cpp ${player_test_support} LIBS ${player_test_libs})
orvane_add_test(NAME player_differential_slow_test LABELS slow
  SOURCES unit/player_differential_slow_test.cpp ${player_test_support} LIBS ${player_test_libs})
