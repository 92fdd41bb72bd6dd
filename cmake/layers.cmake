# The layers of layers.txt as the compiler and the linker see them.
#
# Headers: each layer has a folder of its own in the build tree that holds links
# to its source folders only (build/layers/storage/store -> store, ...). A layer's
# library has that folder as its include path and gets the folders of the layers
# below through the libraries it links, so "store/day_key.h" is spelled as in the
# sources, and an include that points up finds no file.
#
# Calls: a program per layer (kelvara_<layer>_links) holds every object of the
# layer's library and links only the libraries below it, so a call that points
# up is an undefined reference when the tree is built.

set(KELVARA_LAYER_FOLDERS ${CMAKE_BINARY_DIR}/layers)

# Makes build/layers/NAME hold links to the source folders FOLDER... (paths
# inside the repository), created anew at each configure.
function(kelvara_layer_folder name)
  set(root ${KELVARA_LAYER_FOLDERS}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# Reads layers.txt: for each line "N NAME [(toolkit-free)]: FOLDER ..." makes the
# folder of links of layer NAME, and sets KELVARA_LAYERS to the names in order.
function(kelvara_read_layers)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/layers.txt)
  file(STRINGS ${CMAKE_SOURCE_DIR}/layers.txt lines)
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^[0-9]+[ \t]+([^ \t:(]+)[^:]*:(.*)$")
      message(FATAL_ERROR "layers.txt: cannot read the line '${line}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" folders)
    separate_arguments(folders UNIX_COMMAND "${folders}")
    kelvara_layer_folder(${name} ${folders})
    list(APPEND names ${name})
  endforeach()
  set(KELVARA_LAYERS ${names} PARENT_SCOPE)
endfunction()

# Gives TARGET the headers of layer NAME (PUBLIC: whatever links TARGET sees them).
function(kelvara_layer_headers target name)
  target_include_directories(${target} PUBLIC ${KELVARA_LAYER_FOLDERS}/${name})
endfunction()

# The program that links every object of kelvara_NAME with only what the
# library itself links.
function(kelvara_layer_link_check name)
  set(main ${KELVARA_LAYER_FOLDERS}/link_check_main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "// Links a layer's library whole: nothing of it may call a layer above.\nint main() { return 0; }\n")
  endif()
  add_executable(kelvara_${name}_links ${main})
  set_target_properties(kelvara_${name}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVARA_LAYER_FOLDERS})
  target_link_libraries(kelvara_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,kelvara_${name}>")
endfunction()
