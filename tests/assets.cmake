# Sound effects (on SDL's disk audio driver, no display) and BMP textures (OpenGL).
orvane_add_test(NAME audio_test LABELS unit SOURCES unit/audio_test.cpp LIBS orvane_audio)
orvane_add_test(NAME sound_test LABELS unit SOURCES unit/sound_test.cpp LIBS orvane_assets orvane_pack_writer)
orvane_add_test(NAME bmp_texture_test LABELS gl SOURCES gl/bmp_texture_test.cpp
  LIBS orvane_assets orvane_pack_writer orvane_test_gl)
orvane_add_test(NAME bitmap_prefetch_test LABELS gl SOURCES gl/bitmap_prefetch_test.cpp
  LIBS orvane_assets orvane_pack_writer orvane_test_gl)
orvane_add_fuzz_target(NAME fuzz_bmp SOURCES fuzz/bmp_fuzz.cpp LIBS orvane_assets)
orvane_add_fuzz_target(NAME fuzz_wav SOURCES fuzz/wav_fuzz.cpp LIBS orvane_audio)
# The loaders' read-ahead worker, also under the thread sanitizer.
orvane_add_test(NAME read_ahead_test LABELS threads SOURCES unit/read_ahead_test.cpp LIBS orvane_platform)
