# Fuzz build (its own configuration, compiled with clang): the libraries
# that draw nothing, instrumented for libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the targets of fuzz/.
option(NUVELA_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

if(NUVELA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "NUVELA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NUVELA_SANITIZE)
    message(FATAL_ERROR "NUVELA_FUZZ brings its own sanitizers; leave NUVELA_SANITIZE off")
  endif()
  # -O1 with line tables: fast to build, fast enough to fuzz, readable stacks.
  set(CMAKE_BUILD_TYPE Fuzz CACHE STRING "" FORCE)
  set(CMAKE_CXX_FLAGS_FUZZ "-O1 -gline-tables-only")
  # A real out of an integer's range fails the run (named, so it stays
  # whatever "undefined" holds in another clang).
  set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  # clang 14 cannot emit the indirect-call type check inside coroutines
  # ("Cannot represent a difference across sections"); the check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link ${flags} -fno-sanitize=function)
  add_link_options(${flags})
endif()

# add_nuvela_fuzz_target(<name> SOURCES <files...>)
# One libFuzzer executable; its seed corpus is fuzz/corpus/<name>.
function(add_nuvela_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE nuvela_fuzz_support)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  set_property(GLOBAL APPEND PROPERTY NUVELA_FUZZ_TARGETS ${name})
endfunction()
