# The 2D half of the asset generator: writers, font sheets, sounds and overlay pictures.
# The generator's code comes from its library, since assetgen is a program. They check a
# build tool and its data, not the game's code, so the sanitizer builds leave them out.
if(TARGET orvane_assetgen AND NOT ORVANE_SANITIZE)
  orvane_add_test(NAME assetgen2d_unit_test LABELS unit
    SOURCES unit/assetgen2d_writers_test.cpp unit/assetgen2d_fonts_test.cpp unit/assetgen2d_sounds_test.cpp
            unit/assetgen2d_layout_test.cpp
    LIBS orvane_assetgen orvane_sound_names)

  if(NOT ORVANE_SANITIZE AND TARGET orvane_render AND TARGET orvane_models)
    orvane_add_test(NAME assetgen2d_overlay_gl_test LABELS gl
      SOURCES gl/assetgen2d_overlay_test.cpp
      LIBS orvane_assetgen orvane_render orvane_models orvane_pack orvane_test_gl)
  endif()
endif()
