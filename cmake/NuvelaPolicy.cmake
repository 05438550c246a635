# Compile policy shared by every target of the project.
add_library(nuvela_policy INTERFACE)
target_compile_features(nuvela_policy INTERFACE cxx_std_20)
target_compile_options(nuvela_policy INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(NUVELA_WERROR)
  target_compile_options(nuvela_policy INTERFACE -Werror)
endif()
target_compile_definitions(nuvela_policy INTERFACE
  QT_USE_QSTRINGBUILDER
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_SIGNALS_SLOTS_KEYWORDS
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_CAST_FROM_BYTEARRAY)

find_program(NUVELA_CCACHE ccache)
if(NUVELA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${NUVELA_CCACHE}")
endif()
find_program(NUVELA_LLD ld.lld)
if(NUVELA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Qt headers are third-party: no warnings from them.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED OFF)
