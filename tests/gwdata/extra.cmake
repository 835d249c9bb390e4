# The picture tests draw through the surface engine.
target_link_libraries(test_gwdata PRIVATE gw_gfx)
