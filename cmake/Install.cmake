# What `cmake --install` puts where (GNUInstallDirs), and the Debian package that CPack makes of it
# (scripts/package). The package takes the default build's two programs, stripped on the way in.
include(GNUInstallDirs)

set(AE_APP_ID org.artifact_editor.ArtifactEditor)
set(AE_DATA ${PROJECT_SOURCE_DIR}/data)

install(TARGETS artifact-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(AE_WINDOWS_CROSS)
    return() # the Windows build installs the tool alone
endif()
if(TARGET artifact-editor)
    install(TARGETS artifact-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${AE_DATA}/${AE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${AE_DATA}/icons/${AE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${AE_DATA}/icons/hicolor/${size}x${size}/apps/${AE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${AE_DATA}/${AE_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/data/${AE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${AE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${AE_DATA}/bash-completion/artifact-tool
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The manual pages, with the version filled in and compressed as Debian keeps them (gzip -9n: no name or
# time in the header, so that two builds give the same bytes).
find_program(AE_GZIP gzip REQUIRED)
set(AE_MAN_PAGES)
foreach(page artifact-editor.1 artifact-tool.1)
    configure_file(${PROJECT_SOURCE_DIR}/doc/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
        COMMAND ${AE_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/man/${page}
        DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
        COMMENT "Compressing the manual page ${page}")
    list(APPEND AE_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(man-pages ALL DEPENDS ${AE_MAN_PAGES})
install(FILES ${AE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence and the changelog, where Debian looks for them.
set(AE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/artifact-editor)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${AE_GZIP} -9nc ${AE_DATA}/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
    DEPENDS ${AE_DATA}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${AE_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${AE_DOC_DIR} RENAME copyright)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME artifact-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "the Artifact Editor developers <developers@artifact-editor.org>")
set(CPACK_PACKAGE_VENDOR "the Artifact Editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the artifact definitions of a game install")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Artifact Editor lists the artifacts of a game install, from its read-only
archives and its loose tag files, and edits one at a time. A save writes the
artifact as a loose file that overrides the archive copy; the archives are
never changed.
.
The package holds the desktop editor, artifact-editor, and the command-line
tool artifact-tool, which lists, shows, edits, exports and imports the same
artifacts through the same code.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the standard buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
