# About dialog TForm2 and the desktop link helper it uses.
target_sources(zelmot_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/APropos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/APropos.h
  ${CMAKE_CURRENT_LIST_DIR}/Bureau.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bureau.h
)
