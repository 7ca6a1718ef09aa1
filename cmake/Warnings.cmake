# Every target of ours builds with the same strict warnings.
function(hop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
