orvane_add_fuzz_target(NAME fuzz_pack SOURCES fuzz/fuzz_pack.cpp LIBS orvane_pack)
orvane_add_fuzz_target(NAME fuzz_settings SOURCES fuzz/fuzz_settings.cpp LIBS orvane_settings)
