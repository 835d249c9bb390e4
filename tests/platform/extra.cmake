# The key map test names SDL's key codes.
target_link_libraries(test_platform PRIVATE PkgConfig::SDL2)
