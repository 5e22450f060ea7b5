# `cmake --install build/release --prefix DIR` gives a tree that can be moved: the game finds its content beside
# itself, and the link in bin/ is relative.

install(TARGETS fernhollow DESTINATION lib/fernhollow)
install(DIRECTORY ${BAKED}/content DESTINATION lib/fernhollow)
install(FILES cmake/fernhollow.desktop DESTINATION share/applications)
install(FILES content/art/backgrounds/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME fernhollow.svg)

file(CREATE_LINK ../lib/fernhollow/fernhollow ${CMAKE_BINARY_DIR}/fernhollow-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/fernhollow-link DESTINATION bin RENAME fernhollow)
