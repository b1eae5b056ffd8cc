# Main window TForm1 and the widgets it is built from.
target_sources(zelmot_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FichePrincipale.h
  ${CMAKE_CURRENT_LIST_DIR}/FichePrincipale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListeDeroulante.h
  ${CMAKE_CURRENT_LIST_DIR}/ListeDeroulante.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChampValeur.h
  ${CMAKE_CURRENT_LIST_DIR}/ChampValeur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoutonPlat.h
  ${CMAKE_CURRENT_LIST_DIR}/BoutonPlat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dessins.h
  ${CMAKE_CURRENT_LIST_DIR}/Dessins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Plateforme.h
  ${CMAKE_CURRENT_LIST_DIR}/Plateforme.cpp
)
