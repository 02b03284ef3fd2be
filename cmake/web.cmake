# The browser build's programs, after the engine and the game: the headless runner for Node and
# the page. The pictures and sounds are a native build's (their generators are native programs):
# MILKATOS_ASSET_ROOT, by default the release build's.
if(NOT MILKATOS_ASSET_ROOT)
  set(MILKATOS_ASSET_ROOT ${CMAKE_SOURCE_DIR}/build/release/assets)
endif()
# Static libraries: libpng's and FreeType's zlib is a link of its own (pkg-config names it only with --static).
foreach(_needs_zlib PkgConfig::LIBPNG PkgConfig::FREETYPE)
  set_property(TARGET ${_needs_zlib} APPEND PROPERTY INTERFACE_LINK_LIBRARIES
               "${MILKATOS_WEB_PREFIX}/lib/libz.a")
endforeach()
# The page's sound: Web Audio behind the engine's audio interface.
milkatos_folder_library(engine_audio_web engine/audio/web engine_audio)
add_subdirectory(hosts/desktop)
add_subdirectory(hosts/web)
