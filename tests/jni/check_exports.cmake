# cmake -DNM=... -DLIBRARY=... -P check_exports.cmake
cmake_minimum_required(VERSION 3.25)
# The plain helpers are exported for the app's native code to call, although the game itself
# calls some of them nowhere: each must be a defined code symbol of the library's dynamic symbol
# table, under its C name, or for the base64 pair (which return std::string) its C++ name.
set(c_names
  rot13_encryption rot13_decryption
  init_genrand genrand_int32 genrand_real1 MT_rand MT_randf
  compute_value Rwave Twave Swave
  quadratic_ease_in quadratic_ease_out quadratic_ease_in_out
  cubic_ease_in cubic_ease_out cubic_ease_in_out
  quartic_ease_in quartic_ease_out quartic_ease_in_out
  quintic_ease_in quintic_ease_out quintic_ease_in_out
  sinusoidal_ease_in sinusoidal_ease_out sinusoidal_ease_in_out
  exponential_ease_in exponential_ease_out exponential_ease_in_out
  circular_ease_in circular_ease_out circular_ease_in_out)
set(cxx_names base64_encode base64_decode)

# The names of the defined code symbols, demangled or not.
function(exported_names out)
  execute_process(COMMAND ${NM} -D --defined-only ${ARGN} ${LIBRARY}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ [TW] [^\n]+" lines "${symbols}")
  list(TRANSFORM lines REPLACE "^[0-9a-f]+ [TW] " "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

exported_names(plain)
exported_names(demangled -C)
set(missing "")
foreach(name IN LISTS c_names)
  if(NOT name IN_LIST plain)
    list(APPEND missing "${name}")
  endif()
endforeach()
foreach(name IN LISTS cxx_names)
  # A C++ function at namespace scope demangles as "name(parameters)", or "name[abi:tag](...)".
  set(found "${demangled}")
  list(FILTER found INCLUDE REGEX "^${name}[[(]")
  if(NOT found)
    list(APPEND missing "${name}(...)")
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "not exported by ${LIBRARY}:\n  ${text}")
endif()
