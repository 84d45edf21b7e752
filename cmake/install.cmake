# Installation: the program folder (the programs, data/ and Help/) under lib/qinghe, since the
# programs find their data beside themselves; the commands in bin/; with the desktop program, its
# menu entry and icon. qinghe-cli and the database are installed also without the desktop program.
include(GNUInstallDirs)
set(QINGHE_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/qinghe)

set(installed_programs qinghe-cli)
if(QINGHE_BUILD_GUI)
  list(PREPEND installed_programs qinghe)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${QINGHE_INSTALL_FOLDER})
if(QINGHE_BUILD_DATA)
  install(FILES ${QINGHE_DATA_DIR}/namedata.db DESTINATION ${QINGHE_INSTALL_FOLDER}/data)
else()
  install(FILES ${QINGHE_TEST_DATABASE} DESTINATION ${QINGHE_INSTALL_FOLDER}/data RENAME namedata.db)
endif()
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  foreach(program ${installed_programs})
    file(CREATE_LINK \"../${QINGHE_INSTALL_FOLDER}/\${program}\" \"\${bin}/\${program}\" SYMBOLIC)
  endforeach()
")
if(QINGHE_BUILD_GUI)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/Help DESTINATION ${QINGHE_INSTALL_FOLDER})
  install(FILES src/app/qinghe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES src/gui/icons/qinghe.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
