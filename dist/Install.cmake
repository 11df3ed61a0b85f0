# Install rules and the Debian package (included from the top CMakeLists.txt).
set(TOLLBROOK_APP_ID org.tollbrook.Tollbrook)
set(TOLLBROOK_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${TOLLBROOK_INSTALL_DATADIR})
# The project has no web site yet: where the screenshots and the contact
# live is the owner's to say. Until then both name a reserved domain that can
# never point at anyone else's.
set(TOLLBROOK_SCREENSHOT_URL "https://tollbrook.invalid/screenshots" CACHE STRING
  "Web folder holding the screenshots the AppStream metadata names")

install(TARGETS tollbrook tollbrook-play tollbrook-check
  RUNTIME DESTINATION ${TOLLBROOK_INSTALL_BINDIR})

# The content; the fonts are left out and linked to the Debian font packages
# below, the desktop icons go to the icon theme instead.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/mods
  DESTINATION ${TOLLBROOK_INSTALL_DATADIR}
  PATTERN README.md EXCLUDE
  PATTERN "*.po" EXCLUDE
  PATTERN "*.pot" EXCLUDE
  PATTERN "*.ttf" EXCLUDE
  PATTERN "*.otf" EXCLUDE
  PATTERN "LICENSE-*" EXCLUDE
  PATTERN icons EXCLUDE)

# The compiled translations beside the .po files they come from (the tests'
# fixtures stay behind).
install(DIRECTORY ${CMAKE_BINARY_DIR}/locale/res ${CMAKE_BINARY_DIR}/locale/mods
  DESTINATION ${TOLLBROOK_INSTALL_DATADIR} OPTIONAL)

# Relative links where the fonts and the game share a prefix (the package),
# so they hold inside a chroot or an unpacked tree too.
set(TOLLBROOK_FONTS
  "DejaVuSans.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "DejaVuSansCondensed-Bold.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
  "EBGaramond12-Regular.otf|/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"
  "EBGaramond12-Bold.otf|/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf"
  "EBGaramond12-Italic.otf|/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf"
  "DroidSansFallbackFull.ttf|/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf")
install(CODE "
  set(fonts_dir \"${TOLLBROOK_INSTALL_DATADIR}/res/fonts\")
  if(NOT IS_ABSOLUTE \"\${fonts_dir}\")
    set(fonts_dir \"\${CMAKE_INSTALL_PREFIX}/\${fonts_dir}\")
  endif()
  foreach(pair ${TOLLBROOK_FONTS})
    string(REPLACE \"|\" \";\" pair \"\${pair}\")
    list(GET pair 0 name)
    list(GET pair 1 target)
    file(RELATIVE_PATH link \"\${fonts_dir}\" \"\${target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts_dir}\")
    file(CREATE_LINK \"\${link}\" \"\$ENV{DESTDIR}\${fonts_dir}/\${name}\" SYMBOLIC)
    message(STATUS \"Linking: \$ENV{DESTDIR}\${fonts_dir}/\${name} -> \${link}\")
  endforeach()
")

install(FILES ${CMAKE_SOURCE_DIR}/dist/${TOLLBROOK_APP_ID}.desktop DESTINATION share/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/${TOLLBROOK_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${TOLLBROOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TOLLBROOK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/res/gfx/icons/tollbrook_${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TOLLBROOK_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/res/gfx/icons/tollbrook.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${TOLLBROOK_APP_ID}.svg)

# Man pages and the changelog, compressed as Debian wants them.
find_program(GZIP gzip REQUIRED)
set(TOLLBROOK_DOC_FILES "")
foreach(page tollbrook tollbrook-play tollbrook-check)
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/${page}.6 ${CMAKE_BINARY_DIR}/dist/${page}.6 @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${page}.6.gz
    COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/dist/${page}.6 > ${CMAKE_BINARY_DIR}/dist/${page}.6.gz
    DEPENDS ${CMAKE_BINARY_DIR}/dist/${page}.6)
  list(APPEND TOLLBROOK_DOC_FILES ${CMAKE_BINARY_DIR}/dist/${page}.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/dist/${page}.6.gz DESTINATION share/man/man6)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/dist/changelog > ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog)
list(APPEND TOLLBROOK_DOC_FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz)
add_custom_target(tollbrook_docs ALL DEPENDS ${TOLLBROOK_DOC_FILES})
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz ${CMAKE_SOURCE_DIR}/dist/copyright
  DESTINATION share/doc/tollbrook)

# cpack -G DEB: the libraries' packages come from dpkg-shlibdeps; the fonts
# are linked, not copied, so their packages are needed too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tollbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tollbrook authors <authors@tollbrook.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "role-playing game on a river toll")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-player 2D role-playing game set in a market town on a river toll:
you arrive at dusk with an empty purse, and the keeper of the bridge wants
two coppers. Talk your way across, or fight it. Replies raise or lower each
person's opinion of you; the first act takes twenty to thirty minutes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-ebgaramond, fonts-droid-fallback, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
