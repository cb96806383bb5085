# The Debian package, built from this build folder, unpacked and run through its launcher.
orvane_add_script_test(NAME e2e_package LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/package_test.sh)
