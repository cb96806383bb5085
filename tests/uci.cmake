# orvane-engine: the UCI session, the game's levels against the engine's skills, and real
# protocol programs driving the executable.
# The session answers from its search thread: threads, so it also runs under ThreadSanitizer.
orvane_add_test(NAME uci_session_test LABELS threads
  SOURCES unit/uci_session_test.cpp LIBS orvane_uci)
orvane_add_test(NAME uci_differential_test LABELS unit
  SOURCES unit/uci_differential_test.cpp LIBS orvane_uci)
# Through polyglot, the UCI-to-xboard adapter (a Debian package, like the other oracles).
orvane_add_test(NAME uci_polyglot_test LABELS oracle
  SOURCES oracle/uci_polyglot_test.cpp LIBS orvane_uci)
if(TARGET uci_polyglot_test)
  add_dependencies(uci_polyglot_test orvane-engine)
endif()
# Another program behind pipes, as a UCI engine the game starts: well-behaved (orvane-engine)
# and misbehaving ones (tests/fake_engines).
orvane_add_test(NAME child_process_test LABELS unit
  SOURCES unit/child_process_test.cpp LIBS orvane_platform)
if(TARGET child_process_test)
  target_compile_definitions(child_process_test PRIVATE ORVANE_FAKE_ENGINES="${CMAKE_CURRENT_SOURCE_DIR}/fake_engines")
  add_dependencies(child_process_test orvane-engine)
endif()
orvane_add_fuzz_target(NAME fuzz_uci SOURCES fuzz/fuzz_uci.cpp LIBS orvane_uci)

# A UCI engine as one of the game's players: the engines file, the engines found, one engine's
# conversation with real and misbehaving engines, and the game's engine sides.
orvane_add_test(NAME engines_file_test LABELS unit
  SOURCES unit/engines_file_test.cpp LIBS orvane_engine_player)
orvane_add_test(NAME engine_session_test LABELS unit
  SOURCES unit/engine_session_test.cpp LIBS orvane_engine_player)
foreach(test engines_file_test engine_session_test)
  if(TARGET ${test})
    target_compile_definitions(${test} PRIVATE ORVANE_FAKE_ENGINES="${CMAKE_CURRENT_SOURCE_DIR}/fake_engines")
    add_dependencies(${test} orvane-engine)
  endif()
endforeach()
orvane_add_test(NAME engine_player_test LABELS unit
  SOURCES unit/engine_player_test.cpp LIBS orvane_engine_player orvane_computer_move orvane_promotion_choice orvane_game_record)
if(TARGET engine_player_test)
  target_compile_definitions(engine_player_test PRIVATE ORVANE_FAKE_ENGINES="${CMAKE_CURRENT_SOURCE_DIR}/fake_engines")
  add_dependencies(engine_player_test orvane-engine)
endif()
orvane_add_fuzz_target(NAME fuzz_engines_file SOURCES fuzz/fuzz_engines_file.cpp LIBS orvane_engine_player)
