# Toolchain of the browser build (the "web" preset): Debian's emscripten, and the libraries that
# scripts/install-web-deps built for WebAssembly, in ${MILKATOS_WEB_DEPS:-~/.cache/milkatos-web}.
if(DEFINED ENV{MILKATOS_WEB_DEPS})
  set(MILKATOS_WEB_DEPS "$ENV{MILKATOS_WEB_DEPS}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(MILKATOS_WEB_DEPS "$ENV{XDG_CACHE_HOME}/milkatos-web")
else()
  set(MILKATOS_WEB_DEPS "$ENV{HOME}/.cache/milkatos-web")
endif()
set(MILKATOS_WEB_PREFIX "${MILKATOS_WEB_DEPS}/prefix")
if(NOT EXISTS "${MILKATOS_WEB_PREFIX}/lib/libtinyxml2.a")
  message(FATAL_ERROR "The WebAssembly libraries are not built in ${MILKATOS_WEB_PREFIX}: "
                      "run scripts/install-web-deps first")
endif()

if(DEFINED ENV{EMSCRIPTEN_ROOT})
  set(_emscripten_root "$ENV{EMSCRIPTEN_ROOT}")
else()
  set(_emscripten_root /usr/share/emscripten)
endif()
include("${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

list(APPEND CMAKE_FIND_ROOT_PATH "${MILKATOS_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${MILKATOS_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The engine throws from init() and catches it (create<T>): exceptions are caught, not ignored.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# Debian's emcc finds its JavaScript optimiser's parser (acorn) only through NODE_PATH.
if(NOT DEFINED ENV{NODE_PATH})
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
