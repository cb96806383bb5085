# The 2D half of the asset generator: writers, font sheets, sounds and overlay pictures.
# The generator sources are compiled into a test library, since assetgen is a program.
if(NOT ORVANE_FUZZ AND FREETYPE_FOUND)
  set(assetgen2d_dir ${PROJECT_SOURCE_DIR}/tools/assetgen)
  add_library(orvane_assetgen2d_for_tests STATIC
    ${assetgen2d_dir}/bmp_writer.cpp ${assetgen2d_dir}/wav_writer.cpp ${assetgen2d_dir}/ms3d_writer.cpp
    ${assetgen2d_dir}/art2d.cpp ${assetgen2d_dir}/art2d_raster.cpp ${assetgen2d_dir}/art2d_models.cpp
    ${assetgen2d_dir}/fonts.cpp ${assetgen2d_dir}/fonts_sheets.cpp ${assetgen2d_dir}/sounds.cpp
    ${assetgen2d_dir}/overlay_menu.cpp ${assetgen2d_dir}/overlay_windows.cpp ${assetgen2d_dir}/overlay_cards.cpp
    ${assetgen2d_dir}/flat_pieces.cpp ${assetgen2d_dir}/pointer.cpp)
  target_include_directories(orvane_assetgen2d_for_tests PUBLIC ${assetgen2d_dir})
  target_link_libraries(orvane_assetgen2d_for_tests PUBLIC orvane_pack_writer orvane_sound_names PkgConfig::FREETYPE)

  orvane_add_test(NAME assetgen2d_unit_test LABELS unit
    SOURCES unit/assetgen2d_writers_test.cpp unit/assetgen2d_fonts_test.cpp unit/assetgen2d_sounds_test.cpp
            unit/assetgen2d_layout_test.cpp
    LIBS orvane_assetgen2d_for_tests orvane_sound_names)

  if(NOT ORVANE_SANITIZE AND TARGET orvane_render AND TARGET orvane_models)
    orvane_add_test(NAME assetgen2d_overlay_gl_test LABELS gl
      SOURCES gl/assetgen2d_overlay_test.cpp
      LIBS orvane_assetgen2d_for_tests orvane_render orvane_models orvane_pack orvane_test_gl)
  endif()
endif()
