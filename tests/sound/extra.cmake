# The tests encode their own Ogg Vorbis tones, so no binary sound file is committed.
pkg_check_modules(GW_TEST_VORBIS REQUIRED IMPORTED_TARGET vorbis ogg)
target_link_libraries(test_sound PRIVATE PkgConfig::VORBISENC PkgConfig::GW_TEST_VORBIS)
