# Warnings for every target of the project.
add_compile_options(-Wall -Wextra -Wshadow -Wno-unused-parameter)

if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=${ORVANE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${ORVANE_SANITIZE})
endif()

if(ORVANE_FUZZ)
  # Every library is instrumented for coverage; only the fuzz executables link the fuzzer main.
  # Undefined behaviour stops the run at its first report, like any other finding.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Collects the names of all unit test executables so sanitizer builds can build just those.
set_property(GLOBAL PROPERTY ORVANE_UNIT_TEST_TARGETS "")
