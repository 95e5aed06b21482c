# Strict warnings for the project's own targets only; Qt and test-framework headers come in as system includes.
function(varola_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
