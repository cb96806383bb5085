# Every loader bounded in time and memory: hostile packs against the sound, model, bitmap,
# font and pack loaders and the pack tool.
if(TARGET orvane_render)
  orvane_add_test(NAME loader_limits_test LABELS unit SOURCES unit/loader_limits_test.cpp
    LIBS orvane_render orvane_models orvane_assets orvane_pack_writer)
endif()

# Fuzz targets for the loaders the first fuzz targets did not reach. The font sheets' code is
# compiled in, since the drawing library is not part of a fuzz build.
orvane_add_fuzz_target(NAME fuzz_fonts SOURCES fuzz/fuzz_fonts.cpp ${PROJECT_SOURCE_DIR}/src/render/fonts.cpp
  LIBS orvane_assets OpenGL::GLU)
orvane_add_fuzz_target(NAME fuzz_texture SOURCES fuzz/fuzz_texture.cpp LIBS orvane_assets)
orvane_add_fuzz_target(NAME fuzz_settings_read SOURCES fuzz/fuzz_settings_read.cpp LIBS orvane_settings)
orvane_add_fuzz_target(NAME fuzz_config_read SOURCES fuzz/fuzz_config_read.cpp LIBS orvane_config_logic)
orvane_add_fuzz_target(NAME fuzz_pack_writer SOURCES fuzz/fuzz_pack_writer.cpp LIBS orvane_pack_writer)
