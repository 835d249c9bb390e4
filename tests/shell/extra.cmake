# The end-to-end tests also start the game program itself.
if(TARGET gullwake)
  add_dependencies(test_shell gullwake)
  target_compile_definitions(test_shell PRIVATE GW_GULLWAKE_BIN="$<TARGET_FILE:gullwake>")
endif()
