# The codec tests write PNG variants (grey, palette, 16-bit) with libpng directly.
target_link_libraries(test_gfx PRIVATE PkgConfig::PNG)
