# The generated asset pack: every name the game asks for, every model, bitmap and sound
# readable, geometry where the game draws it, and the same bytes on every build. They check
# the generated data, not the game's code, so the sanitizer builds leave them out.
if(TARGET assetgen AND NOT ORVANE_SANITIZE)
  orvane_add_test(NAME assetgen_pack_test LABELS unit
    SOURCES unit/assetgen_pack_test.cpp
    LIBS orvane_models orvane_asset_names orvane_sound_names orvane_pack)
  if(TARGET assetgen_pack_test)
    add_dependencies(assetgen_pack_test orvane_asset_pack)
    target_compile_definitions(assetgen_pack_test PRIVATE ASSETGEN_PATH="$<TARGET_FILE:assetgen>")
  endif()
endif()

# The generated board and pieces drawn with the game's model code.
if(TARGET assetgen AND TARGET orvane_test_gl)
  orvane_add_test(NAME contact_board_test LABELS gl
    SOURCES gl/contact_board_test.cpp
    LIBS orvane_models orvane_asset_names orvane_pack orvane_test_gl)
  if(TARGET contact_board_test)
    add_dependencies(contact_board_test orvane_asset_pack)
  endif()
endif()

# The generator's MS3D writer against the game's parser.
if(TARGET assetgen AND NOT ORVANE_SANITIZE)
  orvane_add_test(NAME assetgen_ms3d_writer_test LABELS unit
    SOURCES unit/assetgen_ms3d_writer_test.cpp
    LIBS orvane_assetgen orvane_models)
endif()

# The generator's mesh kit: distance surfaces and their thinning out, thinned profiles.
if(TARGET assetgen AND NOT ORVANE_SANITIZE)
  orvane_add_test(NAME assetgen_surface_test LABELS unit
    SOURCES unit/assetgen_surface_test.cpp unit/assetgen_profile_test.cpp
    LIBS orvane_assetgen)
endif()
