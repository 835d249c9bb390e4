# The end-to-end tests play whole levels: more than ctest's default 25 minutes under the sanitizers.
set_tests_properties(shell PROPERTIES TIMEOUT 3600)

# The end-to-end tests also start the game program itself.
if(TARGET gullwake)
  add_dependencies(test_shell gullwake)
  target_compile_definitions(test_shell PRIVATE GW_GULLWAKE_BIN="$<TARGET_FILE:gullwake>")
endif()
