# pixman is the reference the surface benchmark measures our blend and add against.
target_link_libraries(bench_surfaces PRIVATE PkgConfig::PIXMAN)
