# The browser build's programs, after the engine and the game: the headless runner for Node and
# the page. The pictures and sounds are a native build's (their generators are native programs):
# MILKATOS_ASSET_ROOT, by default the release build's.
if(NOT MILKATOS_ASSET_ROOT)
  set(MILKATOS_ASSET_ROOT ${CMAKE_SOURCE_DIR}/build/release/assets)
endif()
add_subdirectory(hosts/desktop)
add_subdirectory(hosts/web)
