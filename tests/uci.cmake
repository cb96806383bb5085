# orvane-engine: the UCI session, the game's levels against the engine's skills, and real
# protocol programs driving the executable.
orvane_add_test(NAME uci_session_test LABELS unit threads
  SOURCES unit/uci_session_test.cpp LIBS orvane_uci)
orvane_add_test(NAME uci_differential_test LABELS unit
  SOURCES unit/uci_differential_test.cpp LIBS orvane_uci)
# Through polyglot, the UCI-to-xboard adapter (a Debian package, like the other oracles).
orvane_add_test(NAME uci_polyglot_test LABELS oracle
  SOURCES oracle/uci_polyglot_test.cpp LIBS orvane_uci)
if(TARGET uci_polyglot_test)
  add_dependencies(uci_polyglot_test orvane-engine)
endif()
