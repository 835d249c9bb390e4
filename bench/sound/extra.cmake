# The benchmark mixes a tone encoded at start-up and a small module, built by the test helpers.
pkg_check_modules(GW_BENCH_VORBIS REQUIRED IMPORTED_TARGET vorbis ogg)
target_sources(bench_audio PRIVATE ${PROJECT_SOURCE_DIR}/tests/sound/audio_fixtures.cpp)
target_include_directories(bench_audio PRIVATE ${PROJECT_SOURCE_DIR}/tests/sound)
target_link_libraries(bench_audio PRIVATE PkgConfig::VORBISENC PkgConfig::GW_BENCH_VORBIS)
