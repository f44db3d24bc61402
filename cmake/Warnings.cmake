# Every target of ours compiles warning-free with -Wall -Wextra.
function(mv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(MIRVALTO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
