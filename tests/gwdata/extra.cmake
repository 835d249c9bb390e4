# The picture tests draw through the surface engine.
target_link_libraries(test_gwdata PRIVATE gw_gfx)
# The font tests read the generated font files with the game's font loader.
target_link_libraries(test_gwdata PRIVATE gw_ui)
# The sound tests load the generated samples and modules with the game's own sound back end.
target_link_libraries(test_gwdata PRIVATE gw_platform)
