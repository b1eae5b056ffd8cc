# Where the windows appear: their frame centred on the desktop. The frame's
# size is asked of the X11 window manager through XCB.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZELMOT_XCB REQUIRED IMPORTED_TARGET xcb)
target_sources(zelmot_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Placement.h
  ${CMAKE_CURRENT_LIST_DIR}/Placement.cpp
)
target_link_libraries(zelmot_ui PRIVATE PkgConfig::ZELMOT_XCB)
