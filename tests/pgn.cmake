# The PGN reader and FEN: SAN forms and PGN features, the game's own records read back, and a
# corpus of engine games written by pgn-extract in each of its move styles.
orvane_add_test(NAME pgn_reader_test LABELS unit
  SOURCES unit/pgn_reader_test.cpp unit/pgn_malformed_test.cpp unit/fen_test.cpp
  LIBS orvane_pgn)
orvane_add_test(NAME pgn_record_test LABELS unit
  SOURCES unit/pgn_record_test.cpp
  LIBS orvane_pgn orvane_promotion_choice orvane_game_record orvane_view_layout)
orvane_add_test(NAME pgn_oracle_test LABELS oracle
  SOURCES oracle/pgn_oracle_test.cpp
  LIBS orvane_pgn)
orvane_add_fuzz_target(NAME fuzz_pgn SOURCES fuzz/fuzz_pgn.cpp LIBS orvane_pgn)
orvane_add_test(NAME typed_move_test LABELS unit
  SOURCES unit/typed_move_test.cpp
  LIBS orvane_pgn)
orvane_add_test(NAME result_text_test LABELS unit
  SOURCES unit/result_text_test.cpp
  LIBS orvane_pgn)
orvane_add_test(NAME continue_game_test LABELS unit
  SOURCES unit/continue_game_test.cpp
  LIBS orvane_replay orvane_promotion_choice orvane_game_record orvane_view_layout)
