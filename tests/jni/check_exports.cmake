# cmake -DNM=... -DLIBRARY=... -DJAVA_SOURCES=... [-DLDD=...] -P check_exports.cmake
cmake_minimum_required(VERSION 3.25)
# The library's dynamic symbol table holds what the app's Java part and its native code call, and
# nothing else: the JNI names of the native methods that the app's Java classes declare (the
# stand-ins under JAVA_SOURCES, whose test-only classes in org.milkatos.jnitest aside), JNI_OnLoad,
# and the plain helpers, under their C names, or for the base64 pair (which return std::string)
# their C++ names. Each name missing and each name more is reported.
set(c_helpers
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
set(cxx_helpers base64_encode base64_decode)
# The shared libraries the library must not need, as regular expressions over the names ldd
# lists; checked when LDD is given.
set(forbidden_libraries "libSDL2" "libfontconfig" "libX[A-Za-z0-9-]*\\.so" "libxcb" "libwayland" "libpulse"
                        "libasound")

# A JNI name part: "_" is written "_1".
function(jni_escape out text)
  string(REPLACE "_" "_1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The JNI names of the native methods the app's Java classes declare.
function(java_native_names out)
  file(GLOB_RECURSE sources "${JAVA_SOURCES}/*.java")
  list(FILTER sources EXCLUDE REGEX "/org/milkatos/jnitest/")
  set(names "")
  foreach(source IN LISTS sources)
    file(READ "${source}" text)
    string(REGEX MATCH "package[ \t]+([A-Za-z0-9_.]+)[ \t]*;" _ "${text}")
    set(package "${CMAKE_MATCH_1}")
    get_filename_component(class "${source}" NAME_WE)
    string(REPLACE "." ";" parts "${package};${class}")
    set(prefix "Java")
    foreach(part IN LISTS parts)
      jni_escape(part "${part}")
      string(APPEND prefix "_${part}")
    endforeach()
    string(REGEX MATCHALL "native[ \t]+[A-Za-z0-9_.<>]+(\\[\\])*[ \t]+[A-Za-z0-9_]+[ \t]*\\(" declarations
           "${text}")
    foreach(declaration IN LISTS declarations)
      string(REGEX REPLACE ".*[ \t]([A-Za-z0-9_]+)[ \t]*\\($" "\\1" method "${declaration}")
      jni_escape(method "${method}")
      list(APPEND names "${prefix}_${method}")
    endforeach()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Every defined dynamic symbol, in nm's order: its name as stored, or demangled with -C.
function(defined_symbols out)
  execute_process(COMMAND ${NM} -D --defined-only ${ARGN} ${LIBRARY}
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" lines "${text}")
  list(TRANSFORM lines REPLACE "^[0-9a-f]+ [A-Za-z] " "")
  list(TRANSFORM lines REPLACE "@.*$" "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

java_native_names(jni_names)
list(LENGTH jni_names jni_count)
if(jni_count EQUAL 0)
  message(FATAL_ERROR "no native method is declared under ${JAVA_SOURCES}")
endif()
set(c_names JNI_OnLoad ${jni_names} ${c_helpers})
list(JOIN cxx_helpers "|" cxx_pattern)
# A C++ function at namespace scope demangles as "name(parameters)", or "name[abi:tag](...)".
set(cxx_pattern "^(${cxx_pattern})[[(]")

defined_symbols(plain)
defined_symbols(demangled -C)
set(more "")
set(found_cxx "")
list(LENGTH plain count)
foreach(name readable IN ZIP_LISTS plain demangled)
  if(name IN_LIST c_names)
    continue()
  endif()
  if(readable MATCHES "${cxx_pattern}")
    list(APPEND found_cxx "${CMAKE_MATCH_1}")
  else()
    list(APPEND more "${readable}")
  endif()
endforeach()
set(missing "")
foreach(name IN LISTS c_names)
  if(NOT name IN_LIST plain)
    list(APPEND missing "${name}")
  endif()
endforeach()
foreach(name IN LISTS cxx_helpers)
  if(NOT name IN_LIST found_cxx)
    list(APPEND missing "${name}(...)")
  endif()
endforeach()

set(faults "")
if(missing)
  list(JOIN missing "\n  " text)
  string(APPEND faults "not exported by ${LIBRARY}:\n  ${text}\n")
endif()
if(more)
  list(LENGTH more more_count)
  list(SUBLIST more 0 40 shown)
  list(JOIN shown "\n  " text)
  string(APPEND faults "${more_count} symbols exported by ${LIBRARY} that the app does not call:\n  ${text}\n")
endif()

if(LDD AND forbidden_libraries)
  execute_process(COMMAND ${LDD} ${LIBRARY} OUTPUT_VARIABLE needed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${LDD} could not read ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "[^\n\t ]+ =>" needed "${needed}")
  foreach(pattern IN LISTS forbidden_libraries)
    set(hits "${needed}")
    list(FILTER hits INCLUDE REGEX "${pattern}")
    if(hits)
      list(JOIN hits " " text)
      string(APPEND faults "${LIBRARY} needs ${text}\n")
    endif()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "${LIBRARY} exports ${count} symbols: JNI_OnLoad, ${jni_count} native methods and the plain helpers")
