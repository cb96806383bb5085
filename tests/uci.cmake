# orvane-engine: the UCI session, the game's levels against the engine's skills, and real
# protocol programs driving the executable.
orvane_add_test(NAME uci_session_test LABELS unit
  SOURCES unit/uci_session_test.cpp LIBS orvane_uci)
orvane_add_test(NAME uci_differential_test LABELS unit
  SOURCES unit/uci_differential_test.cpp LIBS orvane_uci)
