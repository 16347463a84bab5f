# Installing: the program folder goes whole under lib/orvik, where the programs find it
# beside themselves; bin/ holds links to them, share/ what desktops and man read.
set(ORVIK_INSTALL_ROOT lib/orvik)
set(ORVIK_INSTALL_FOLDER ${ORVIK_INSTALL_ROOT}/bin)
set(ORVIK_PROGRAMS orvik orvik-cli orvik-radiosim)

# orvik-cli-print is orvik-cli's own and stays beside it, without a link in bin/.
install(TARGETS ${ORVIK_PROGRAMS} orvik-cli-print RUNTIME DESTINATION ${ORVIK_INSTALL_FOLDER})
install(FILES resources/language/english.ini resources/language/chinese.ini
  resources/language/mysetup.ini DESTINATION ${ORVIK_INSTALL_FOLDER}/language)
install(FILES resources/dec.tbl DESTINATION ${ORVIK_INSTALL_FOLDER})
install(FILES ${ORVIK_TEMPLATES} DESTINATION ${ORVIK_INSTALL_FOLDER}/Init)
list(TRANSFORM ORVIK_STOCK_LISTS PREPEND resources/ OUTPUT_VARIABLE ORVIK_STOCK_SOURCES)
install(FILES ${ORVIK_STOCK_SOURCES} DESTINATION ${ORVIK_INSTALL_FOLDER}/Stock)
install(FILES resources/Version.ini DESTINATION ${ORVIK_INSTALL_ROOT})
install(DIRECTORY ${ORVIK_BIN_DIR}/guide DESTINATION ${ORVIK_INSTALL_FOLDER})

# Relative links, so the tree works under any prefix and inside the package.
set(ORVIK_LINK_DIR ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${ORVIK_LINK_DIR})
foreach(program IN LISTS ORVIK_PROGRAMS)
  file(CREATE_LINK ../${ORVIK_INSTALL_FOLDER}/${program} ${ORVIK_LINK_DIR}/${program} SYMBOLIC)
  install(FILES ${ORVIK_LINK_DIR}/${program} DESTINATION bin)
endforeach()

install(FILES resources/desktop/org.orvik.Orvik.desktop DESTINATION share/applications)
install(FILES resources/desktop/org.orvik.Orvik.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/desktop/org.orvik.Orvik.mime.xml DESTINATION share/mime/packages
  RENAME org.orvik.Orvik.xml)
install(FILES resources/desktop/org.orvik.Orvik.svg
  DESTINATION share/icons/hicolor/scalable/apps)
foreach(size IN LISTS ORVIK_ICON_SIZES)
  install(FILES ${ORVIK_ICON_DIR}/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
    RENAME org.orvik.Orvik.png)
endforeach()
install(FILES docs/man/orvik.1 docs/man/orvik-cli.1 docs/man/orvik-radiosim.1
  DESTINATION share/man/man1)
install(FILES resources/udev/60-orvik.rules DESTINATION lib/udev/rules.d)

# make package: a .deb for Debian 12 with the Qt 6 runtime it needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for RM40A/RM40B handheld radios")
set(CPACK_PACKAGE_DESCRIPTION "Reads, edits and writes the memory of RM40A/RM40B handheld \
two-way radios through a serial programming cable, in English and Chinese. Includes \
orvik-cli for the command line and orvik-radiosim, a virtual radio.")
set(CPACK_PACKAGE_CONTACT "Orvik developers <orvik@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.36), libstdc++6 (>= 12), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), \
libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), libqt6printsupport6 (>= 6.4), \
qt6-qpa-plugins (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei")
include(CPack)
