# Sanitizer build: every target of the tree (app, host, tests, generators)
# compiled and linked with AddressSanitizer and UndefinedBehaviorSanitizer.
# Qt and the system libraries are not instrumented; the few reports from
# inside them are silenced in cmake/sanitizers/ (each entry says why).
option(NUVELA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(NUVELA_SANITIZER_ENV "")
if(NUVELA_SANITIZE)
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # GCC leaves a real out of an integer's range out of "undefined"; the check
  # is named where the compiler has it.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=float-cast-overflow)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=float-cast-overflow)
  check_cxx_source_compiles("int main() { return 0; }" NUVELA_HAS_FLOAT_CAST_CHECK)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NUVELA_HAS_FLOAT_CAST_CHECK)
    list(APPEND flags -fsanitize=float-cast-overflow)
  endif()
  add_compile_options(${flags})
  add_link_options(${flags})
  # Line tables are all the reports' stacks need; full debug information
  # made this build several times the plain build's size on disk.
  add_compile_options(-g1)
  # GCC's flow analysis gives false "may be used uninitialized" warnings
  # under the sanitizers (its manual says so); the plain build keeps the check.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()

  set(supp "${CMAKE_CURRENT_LIST_DIR}/sanitizers")
  # Errors stop the process with a non-zero code, so the test fails. Leaks
  # are not checked in the tests: what a test process still holds at exit is
  # mostly Qt's own process-wide state, allocated in uninstrumented code whose
  # reports carry no stack to tell it from ours. The fuzz targets check leaks.
  set(NUVELA_SANITIZER_ENV
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${supp}/ubsan.supp"
    # Instrumented code runs some times slower; the tests' wall-clock bounds widen.
    "NUVELA_TIME_SCALE=3")
endif()
