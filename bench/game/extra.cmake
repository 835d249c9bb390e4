# The busy frame with effects reads the game's effect files from the source tree.
target_compile_definitions(bench_frame PRIVATE GW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
