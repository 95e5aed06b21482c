# Strict warnings for the project's own targets only; Qt and test-framework headers come in as system includes.
# Clang's -Wconversion also reports sign changes, which GCC's leaves to -Wsign-conversion: that one stays off
# for both, since Qt's signed sizes meet the standard library's unsigned ones at every index.
function(varola_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Werror)
  # GCC 12 at -O3 reports std::variant<..., QString> members as maybe-uninitialized where they are not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    # A batch of files compiled together includes each file as if it were a header, and for a header GCC reports
    # a class of one file that uses a type of its anonymous namespace, which would differ between the files
    # that include it; a batch is compiled once.
    target_compile_options(${target} PRIVATE $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
  endif()
endfunction()
