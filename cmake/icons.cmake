# Kelvara's icon at every size the desktops and Windows ask for, made at build
# time from the one drawing packaging/kelvara.svg:
#   ${kelvara_icon_dir}/kelvara-<size>.png  for the window icon and the icon theme
#   ${kelvara_icon_ico}                     the Windows icon resource, all sizes in one
# and, beside the programs, kelvara.png, which the portable program's desktop
# entries name.
find_program(KELVARA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(KELVARA_ICOTOOL icotool REQUIRED)

set(kelvara_icon_svg ${CMAKE_SOURCE_DIR}/packaging/kelvara.svg)
set(kelvara_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(kelvara_icon_sizes 16 22 24 32 48 64 128 256)
set(kelvara_icon_pngs)
foreach(size IN LISTS kelvara_icon_sizes)
  set(png ${kelvara_icon_dir}/kelvara-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kelvara_icon_dir}
    COMMAND ${KELVARA_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${kelvara_icon_svg}
    DEPENDS ${kelvara_icon_svg}
    COMMENT "Drawing the icon at ${size} pixels" VERBATIM)
  list(APPEND kelvara_icon_pngs ${png})
endforeach()

# Windows keeps the small sizes as bitmaps and the largest as PNG.
set(kelvara_icon_ico ${kelvara_icon_dir}/kelvara.ico)
add_custom_command(OUTPUT ${kelvara_icon_ico}
  COMMAND ${KELVARA_ICOTOOL} -c -o ${kelvara_icon_ico}
    ${kelvara_icon_dir}/kelvara-16.png ${kelvara_icon_dir}/kelvara-24.png
    ${kelvara_icon_dir}/kelvara-32.png ${kelvara_icon_dir}/kelvara-48.png
    ${kelvara_icon_dir}/kelvara-64.png ${kelvara_icon_dir}/kelvara-128.png
    --raw=${kelvara_icon_dir}/kelvara-256.png
  DEPENDS ${kelvara_icon_pngs}
  COMMENT "Making kelvara.ico" VERBATIM)

set(kelvara_icon_beside ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/kelvara.png)
add_custom_command(OUTPUT ${kelvara_icon_beside}
  COMMAND ${CMAKE_COMMAND} -E copy ${kelvara_icon_dir}/kelvara-256.png ${kelvara_icon_beside}
  DEPENDS ${kelvara_icon_dir}/kelvara-256.png VERBATIM)

add_custom_target(kelvara_icons DEPENDS ${kelvara_icon_pngs} ${kelvara_icon_ico} ${kelvara_icon_beside})
