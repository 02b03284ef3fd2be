# Chipmunk 7, compiled with the game in every build from Debian's source package (fetched once by
# scripts/fetch-source): its arithmetic is then the game's own on every machine, with no fused
# multiply-adds and with the portable sines, cosines, arc tangents and powers
# (engine/base/portable_math.h) in place of the C library's, whose last bits differ between
# glibc and the browser's musl. The calls are adapted in one place, the physics manager.
set(MILKATOS_CHIPMUNK_SOURCE "" CACHE PATH
    "Unpacked source of Chipmunk 7 (fetched by scripts/fetch-source chipmunk when empty)")
if(NOT EXISTS "${MILKATOS_CHIPMUNK_SOURCE}/src/cpSpace.c")
  execute_process(COMMAND "${CMAKE_SOURCE_DIR}/scripts/fetch-source" chipmunk
                  OUTPUT_VARIABLE _chipmunk_source RESULT_VARIABLE _fetched
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _fetched EQUAL 0 OR NOT EXISTS "${_chipmunk_source}/src/cpSpace.c")
    message(FATAL_ERROR "No source of Chipmunk 7: scripts/fetch-source chipmunk failed")
  endif()
  set(MILKATOS_CHIPMUNK_SOURCE "${_chipmunk_source}" CACHE PATH
      "Unpacked source of Chipmunk 7 (fetched by scripts/fetch-source chipmunk when empty)" FORCE)
endif()

# Its headers, with the portable functions in chipmunk_types.h where it names the C library's
# (as the game's code sees them too: cpvforangle is inline).
set(_chipmunk_include "${CMAKE_BINARY_DIR}/chipmunk/include")
file(COPY "${MILKATOS_CHIPMUNK_SOURCE}/include/chipmunk" DESTINATION "${_chipmunk_include}")
file(READ "${MILKATOS_CHIPMUNK_SOURCE}/include/chipmunk/chipmunk_types.h" _types)
foreach(_function sin cos acos atan2 exp pow)
  string(FIND "${_types}" "#define cpf${_function} ${_function}\n" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "chipmunk_types.h does not define cpf${_function} as ${_function}")
  endif()
  string(REPLACE "#define cpf${_function} ${_function}\n" "#define cpf${_function} milkatos_${_function}\n"
         _types "${_types}")
endforeach()
string(REPLACE "#include <math.h>" "#include <math.h>\n#include \"${CMAKE_SOURCE_DIR}/engine/base/portable_math.h\""
       _types "${_types}")
file(WRITE "${_chipmunk_include}/chipmunk/chipmunk_types.h" "${_types}")

file(GLOB _chipmunk_sources "${MILKATOS_CHIPMUNK_SOURCE}/src/*.c")
# The threaded solver needs pthreads; the game steps an ordinary cpSpace.
list(FILTER _chipmunk_sources EXCLUDE REGEX "/cpHastySpace\\.c$")
add_library(milkatos_chipmunk STATIC ${_chipmunk_sources})
set_target_properties(milkatos_chipmunk PROPERTIES C_STANDARD 99 C_EXTENSIONS ON)
target_include_directories(milkatos_chipmunk SYSTEM PUBLIC "${_chipmunk_include}")
# Its spatial hash bins the cells by a hash of pointer width: 64 bits everywhere, so that the
# browser's 32-bit WebAssembly visits the colliding pairs in the order of a 64-bit machine (the
# order in which the solver takes them changes where the bodies go).
target_compile_definitions(milkatos_chipmunk PUBLIC "CP_HASH_VALUE_TYPE=unsigned long long")
# Not our code: its warnings are not ours to fix, and the sanitizers watch the game. Optimised in
# every build, as the system's library was, so that the debug build's physics stages keep their
# pace (the same results: no contraction, and SSE arithmetic rounds alike at every level).
target_compile_options(milkatos_chipmunk PRIVATE -w -fno-sanitize=all -O2)
target_link_libraries(milkatos_chipmunk PUBLIC engine_base)
# Builds configured before kept the system library in the cache.
unset(CHIPMUNK_LIBRARY CACHE)
unset(CHIPMUNK_INCLUDE_DIR CACHE)
set(CHIPMUNK_LIBRARY milkatos_chipmunk)
set(CHIPMUNK_INCLUDE_DIR "${_chipmunk_include}")
