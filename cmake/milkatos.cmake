# milkatos_folder_library(NAME FOLDER DEPS...)
# One static library per source folder; its link list is the set of targets it may use.
# A folder with no sources yet still makes a (empty) library, so its dependents link the same.
function(milkatos_folder_library name folder)
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT _sources)
    set(_empty "${CMAKE_BINARY_DIR}/empty/${name}.cpp")
    if(NOT EXISTS ${_empty})
      file(WRITE ${_empty} "// ${folder} has no sources yet\n")
    endif()
    set(_sources ${_empty})
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  milkatos_checked_target(${name} ${folder})
endfunction()

# milkatos_checked_target(TARGET PATH...)
# Makes TARGET the owner of the folders and files PATH... (relative to the source root) for the
# include check: what they include must come from TARGET's own paths or from targets it links.
# A folder's subfolders are its own unless another target names them.
function(milkatos_checked_target name)
  set_property(GLOBAL APPEND PROPERTY MILKATOS_FOLDER_TARGETS ${name})
  set_property(TARGET ${name} PROPERTY MILKATOS_FOLDER ${ARGN})
endfunction()

# milkatos_rebuild(TARGET LIBRARY...)
# Compiles the sources of the folder libraries LIBRARY... into TARGET again, under TARGET's own
# compile options, for a program whose objects cannot be mixed with theirs (ThreadSanitizer does
# not mix with the other sanitizers). What they link from outside the folder libraries is linked
# to TARGET; for the include check TARGET links LIBRARY... themselves.
function(milkatos_rebuild name)
  get_property(_folder_targets GLOBAL PROPERTY MILKATOS_FOLDER_TARGETS)
  foreach(_library ${ARGN})
    get_target_property(_sources ${_library} SOURCES)
    target_sources(${name} PRIVATE ${_sources})
    get_target_property(_deps ${_library} LINK_LIBRARIES)
    foreach(_dep ${_deps})
      if(_dep AND NOT _dep IN_LIST _folder_targets)
        target_link_libraries(${name} PRIVATE ${_dep})
      endif()
    endforeach()
  endforeach()
  set_property(TARGET ${name} APPEND PROPERTY MILKATOS_REBUILT ${ARGN})
endfunction()

# milkatos_rebuild_files(TARGET LIBRARY FILE...)
# The same for the files FILE... (relative to the source root) of LIBRARY alone; what they link
# from outside is for the caller to link.
function(milkatos_rebuild_files name library)
  list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
  target_sources(${name} PRIVATE ${ARGN})
  set_property(TARGET ${name} APPEND PROPERTY MILKATOS_REBUILT ${library})
endfunction()

# milkatos_unbuilt_paths(PATH...)
# Folders this configuration builds nothing from (the benchmarks when they are off): the include
# check leaves their files alone instead of reporting them as belonging to no target.
function(milkatos_unbuilt_paths)
  set_property(GLOBAL APPEND PROPERTY MILKATOS_UNBUILT_PATHS ${ARGN})
endfunction()

# milkatos_write_folder_links(FILE GROUP...)
# Writes one line per checked target and per interface library GROUP... that groups them:
# "TARGET PATHS DEP..." (PATHS joined by commas, "-" for a group), and a last line "- PATHS" for
# the unbuilt paths. tools/check_includes.py reads it to hold every source file to the headers
# of the targets its own target links. Called last, once every target and its links exist.
function(milkatos_write_folder_links file)
  get_property(_targets GLOBAL PROPERTY MILKATOS_FOLDER_TARGETS)
  set(_text "")
  foreach(_target ${_targets} ${ARGN})
    get_target_property(_type ${_target} TYPE)
    get_target_property(_folder ${_target} MILKATOS_FOLDER)
    if(_folder)
      string(REPLACE ";" "," _folder "${_folder}")
    else()
      set(_folder "-")
    endif()
    if(_type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_deps ${_target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(_deps ${_target} LINK_LIBRARIES)
    endif()
    if(NOT _deps)
      set(_deps "")
    endif()
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_rebuilt ${_target} MILKATOS_REBUILT)
      if(_rebuilt)
        list(APPEND _deps ${_rebuilt})
      endif()
    endif()
    string(REPLACE ";" " " _deps "${_deps}")
    string(APPEND _text "${_target} ${_folder} ${_deps}\n")
  endforeach()
  get_property(_unbuilt GLOBAL PROPERTY MILKATOS_UNBUILT_PATHS)
  if(_unbuilt)
    string(REPLACE ";" "," _unbuilt "${_unbuilt}")
    string(APPEND _text "- ${_unbuilt}\n")
  endif()
  file(WRITE ${file} "${_text}")
endfunction()
