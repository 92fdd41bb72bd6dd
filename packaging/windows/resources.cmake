# kelvara_windows_resources(<target> <file name> <description>): gives the
# Windows program <target> Kelvara's icon, version information from
# project(Kelvara VERSION ...) with <description> as its file description,
# and the application manifest, compiled by windres.
set(kelvara_rc_manifest ${CMAKE_BINARY_DIR}/packaging/kelvara.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kelvara.manifest ${kelvara_rc_manifest} @ONLY)

function(kelvara_windows_resources target kelvara_rc_file kelvara_rc_description)
  set(kelvara_rc_name ${target})
  set(rc ${CMAKE_BINARY_DIR}/packaging/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres reads the icon file the build draws.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${kelvara_icon_ico};${kelvara_rc_manifest}")
  add_dependencies(${target} kelvara_icons)
endfunction()
