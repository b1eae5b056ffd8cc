# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C and C++ file of the tree against .clang-format:
#   cmake -DCLANG_FORMAT=... -DRACINE=<source dir> -P Format.cmake
# Fails with clang-format's own report of each line that is off.
file(GLOB_RECURSE fichiers RELATIVE ${RACINE}
  ${RACINE}/app/*.cpp ${RACINE}/app/*.h
  ${RACINE}/bench/*.cpp ${RACINE}/bench/*.h ${RACINE}/bench/*.c
  ${RACINE}/engine/*.cpp ${RACINE}/engine/*.h
  ${RACINE}/tests/*.cpp ${RACINE}/tests/*.h
  ${RACINE}/tools/*.cpp ${RACINE}/tools/*.h
  ${RACINE}/ui/*.cpp ${RACINE}/ui/*.h)
list(LENGTH fichiers nombre)
if(nombre EQUAL 0)
  message(FATAL_ERROR "no C or C++ file under ${RACINE}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${fichiers}
                WORKING_DIRECTORY ${RACINE} RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "off the house style: run clang-format -i on the files above")
endif()
message(STATUS "${nombre} files in the house style")
