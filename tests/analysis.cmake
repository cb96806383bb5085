# The analysis: evaluations, marks and their PGN, and the worker that analyses off the main
# thread (threads, so it also runs under ThreadSanitizer).
orvane_add_test(NAME analysis_eval_test LABELS unit
  SOURCES unit/analysis_eval_test.cpp unit/analysis_pgn_test.cpp LIBS orvane_analysis)
orvane_add_test(NAME analysis_worker_test LABELS threads
  SOURCES unit/analysis_worker_test.cpp LIBS orvane_analysis)
orvane_add_script_test(NAME e2e_analyse_file LABELS e2e oracle SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/analyse_file_test.sh)
