# Rules, view record, presets and the game record.
set(chess_test_libs orvane_promotion_choice orvane_game_record orvane_view_layout)
orvane_add_test(NAME chess_rules_test LABELS unit
  SOURCES unit/chess_movegen_test.cpp unit/chess_make_move_test.cpp unit/chess_move_rules_test.cpp
  LIBS ${chess_test_libs})
orvane_add_test(NAME record_test LABELS unit
  SOURCES unit/record_notation_test.cpp unit/takeback_test.cpp
  LIBS ${chess_test_libs})
orvane_add_test(NAME record_file_test LABELS unit
  SOURCES unit/record_file_test.cpp
  LIBS ${chess_test_libs})
orvane_add_test(NAME view_layout_test LABELS unit
  SOURCES unit/view_layout_test.cpp
  LIBS orvane_view_layout orvane_interaction)

# Random games checked against stockfish and pgn-extract: a quick run for CI, a long one for
# the slow set.
orvane_add_test(NAME chess_oracle_test LABELS oracle
  SOURCES oracle/chess_oracle_test.cpp
  LIBS ${chess_test_libs})
orvane_add_test(NAME chess_oracle_long_test LABELS slow
  SOURCES oracle/chess_oracle_test.cpp
  LIBS ${chess_test_libs})
if(TARGET chess_oracle_long_test)
  target_compile_definitions(chess_oracle_long_test PRIVATE ORACLE_LONG ORACLE_GAMES=4000 ORACLE_SEED=4242u)
endif()

# The replay's steps through hand-made games.
orvane_add_test(NAME replay_steps_test LABELS unit
  SOURCES unit/replay_steps_test.cpp
  LIBS orvane_replay orvane_player ${chess_test_libs})
