# The test-support file readers, which the asset and sound tests trust.
orvane_add_test(NAME test_file_readers_test LABELS unit SOURCES unit/test_file_readers_test.cpp)
