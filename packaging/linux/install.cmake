# The installed program's files, laid out for the Debian package
# (scripts/package installs them with DESTDIR and the prefix /usr):
#   lib/kelvara/        Kelvara and grv_reg, which starts from the same folder
#   bin/kelvara         the launcher: a link to lib/kelvara/Kelvara
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man1,
#   share/doc/kelvara   the menu entry, the icons, the AppStream metadata, the
#                       manual page, the copyright and the changelog
set(kelvara_app_id org.example.kelvara)
set(linux ${CMAKE_SOURCE_DIR}/packaging/linux)
set(generated ${CMAKE_BINARY_DIR}/packaging)

# The release day, not the day of the build.
execute_process(COMMAND date -u -R -d ${KELVARA_RELEASE_DATE}
  OUTPUT_VARIABLE KELVARA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${linux}/${kelvara_app_id}.metainfo.xml.in ${generated}/${kelvara_app_id}.metainfo.xml @ONLY)
configure_file(${linux}/kelvara.1 ${generated}/kelvara.1 @ONLY)
configure_file(${linux}/copyright.in ${generated}/copyright @ONLY)
configure_file(${linux}/changelog.in ${generated}/changelog @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly.
foreach(file kelvara.1 changelog)
  add_custom_command(OUTPUT ${generated}/${file}.gz
    COMMAND gzip -9nc ${generated}/${file} > ${generated}/${file}.gz
    DEPENDS ${generated}/${file} VERBATIM)
endforeach()
add_custom_target(kelvara_package_files ALL DEPENDS ${generated}/kelvara.1.gz ${generated}/changelog.gz)

# Debian's multiarch library folder is for libraries: the programs go to lib/.
set(program_dir lib/kelvara)
install(TARGETS Kelvara grv_reg RUNTIME DESTINATION ${program_dir})
file(MAKE_DIRECTORY ${generated}/bin)
file(CREATE_LINK ../${program_dir}/Kelvara ${generated}/bin/kelvara SYMBOLIC)
install(FILES ${generated}/bin/kelvara DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${linux}/${kelvara_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${kelvara_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS kelvara_icon_sizes)
  install(FILES ${kelvara_icon_dir}/kelvara-${size}.png RENAME kelvara.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${kelvara_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/kelvara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvara)
