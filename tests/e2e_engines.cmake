# UCI engines as players, chosen on the new-game card: stockfish against a human's clicks,
# and engines that misbehave without harming the game.
foreach(script engine_stockfish engine_faults)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
