# The program finds its data at ../share/rotorwake, so the installed tree works from any folder.

install(TARGETS rotorwake RUNTIME DESTINATION bin)
# The game reads its sounds from the bundles, and the hidden file is the bake's own.
install(DIRECTORY ${ROTORWAKE_DATA_DIR} DESTINATION share
  REGEX "/rotorwake/Sound$" EXCLUDE PATTERN ".*" EXCLUDE)
install(FILES packaging/rotorwake.desktop DESTINATION share/applications)
install(FILES packaging/rotorwake.svg DESTINATION share/icons/hicolor/scalable/apps)
