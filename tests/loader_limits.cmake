# Every loader bounded in time and memory: hostile packs against the sound, model, bitmap,
# font and pack loaders and the pack tool.
if(TARGET orvane_render)
  orvane_add_test(NAME loader_limits_test LABELS unit SOURCES unit/loader_limits_test.cpp
    LIBS orvane_render orvane_models orvane_assets orvane_pack_writer)
endif()
