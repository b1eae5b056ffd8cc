# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what `cmake --install` and `cpack -G DEB` give a Linux desktop.
#   cmake -DMODE=installe -DCONSTRUCTION=<build dir> -DRACINE=<dir> -DID=<app id> -P Installation.cmake
#   cmake -DMODE=entree|metainfo ...   validate the installed desktop entry / AppStream file
#   cmake -DMODE=activation ...        have a session bus start the installed program
#   cmake -DMODE=paquet -DLINTIAN=<lintian> ...
#                                      build the Debian package, look inside, run lintian on it
cmake_minimum_required(VERSION 3.25)

function(echec)
  string(JOIN "" texte ${ARGN})
  message(FATAL_ERROR "${texte}")
endfunction()

function(lance)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  message("${sortie}")
  if(NOT rc EQUAL 0)
    echec("failed (${rc}): ${ARGN}")
  endif()
  set(SORTIE "${sortie}" PARENT_SCOPE)
endfunction()

set(prefixe ${RACINE}/usr)
set(partage ${prefixe}/share)
set(entree ${partage}/applications/${ID}.desktop)
set(metainfo ${partage}/metainfo/${ID}.metainfo.xml)
set(service ${partage}/dbus-1/services/${ID}.service)

# Width and height of a PNG file, from its header.
function(taille_png fichier largeur hauteur)
  file(READ ${fichier} tete LIMIT 24 HEX)
  string(SUBSTRING "${tete}" 32 8 l)
  string(SUBSTRING "${tete}" 40 8 h)
  math(EXPR l "0x${l}")
  math(EXPR h "0x${h}")
  set(${largeur} ${l} PARENT_SCOPE)
  set(${hauteur} ${h} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "installe")
  file(REMOVE_RECURSE ${RACINE})
  lance(${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${prefixe})
  foreach(f ${prefixe}/bin/zelmot ${entree} ${metainfo} ${service} ${partage}/man/man1/zelmot.1.gz
            ${partage}/icons/hicolor/scalable/apps/${ID}.svg)
    if(NOT EXISTS ${f})
      echec("not installed: ${f}")
    endif()
  endforeach()
  foreach(t 32 48 64 128 256)
    set(icone ${partage}/icons/hicolor/${t}x${t}/apps/${ID}.png)
    if(NOT EXISTS ${icone})
      echec("no ${t}x${t} icon: ${icone}")
    endif()
    taille_png(${icone} l h)
    if(NOT l EQUAL t OR NOT h EQUAL t)
      echec("${icone} is ${l}x${h}, not ${t}x${t}")
    endif()
  endforeach()

  file(READ ${entree} texte)
  # English untranslated keys with French translations, so that a search in
  # either language finds the program; the window class docks match it by.
  foreach(ligne "Exec=zelmot" "Icon=${ID}" "Categories=Utility;Electronics;" "Name=Zelmot"
                "Comment=Read and write the colour code of resistors"
                "Comment[fr]=Lit et écrit le code couleur des résistances"
                "GenericName[fr]=Calcul de résistance"
                "Keywords=resistor;resistance;colour code;color code;"
                "Keywords[fr]=résistance;code couleur;" "StartupWMClass=Zelmot"
                "DBusActivatable=true")
    string(FIND "${texte}" "\n${ligne}" trouve)
    if(trouve EQUAL -1)
      echec("${entree} lacks ${ligne}")
    endif()
  endforeach()
  # The bus starts the program this tree installed, under the entry's name.
  file(READ ${service} texte)
  if(NOT texte STREQUAL "[D-BUS Service]\nName=${ID}\nExec=${prefixe}/bin/zelmot\n")
    echec("${service} does not start ${prefixe}/bin/zelmot as ${ID}:\n${texte}")
  endif()
  file(READ ${metainfo} texte)
  foreach(morceau "<id>${ID}</id>" "<release version=\"2.0\""
                  "<launchable type=\"desktop-id\">${ID}.desktop</launchable>"
                  "<summary>Read and write the colour code of resistors</summary>"
                  "<summary xml:lang=\"fr\">Lit et écrit le code couleur des résistances</summary>"
                  "<p xml:lang=\"fr\">Calcule les valeurs d'une résistance en fonction de ses couleurs, et inversement, ses couleurs en fonction de ses valeurs.</p>"
                  "<keyword>resistor</keyword>" "<keyword>colour code</keyword>" "<keyword>color code</keyword>"
                  "<keyword xml:lang=\"fr\">résistance</keyword>")
    string(FIND "${texte}" "${morceau}" trouve)
    if(trouve EQUAL -1)
      echec("${metainfo} lacks ${morceau}")
    endif()
  endforeach()

elseif(MODE STREQUAL "entree")
  lance(desktop-file-validate ${entree})
  if(NOT SORTIE STREQUAL "")
    echec("desktop-file-validate has remarks")
  endif()

elseif(MODE STREQUAL "metainfo")
  lance(appstreamcli validate --no-net ${metainfo})
  # The whole tree: the entry the metadata launches and its icon are there.
  lance(appstreamcli validate-tree --no-net ${RACINE})

elseif(MODE STREQUAL "activation")
  # A launcher that honours DBusActivatable only calls Activate: a session
  # bus whose service folder is the installed tree's must start the program
  # and deliver the call to it.
  set(config ${RACINE}/bus.conf)
  file(WRITE ${config} "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"
 \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <servicedir>${partage}/dbus-1/services</servicedir>
  <policy context=\"default\">
    <allow send_destination=\"*\" eavesdrop=\"true\"/>
    <allow eavesdrop=\"true\"/>
    <allow own=\"*\"/>
  </policy>
</busconfig>
")
  file(MAKE_DIRECTORY ${RACINE}/execution-bus)
  file(CHMOD ${RACINE}/execution-bus DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{XDG_RUNTIME_DIR} ${RACINE}/execution-bus)
  execute_process(COMMAND dbus-run-session --config-file=${config} -- bash ${CMAKE_CURRENT_LIST_DIR}/activation.sh
                  TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  message("${sortie}")
  if(NOT rc EQUAL 0)
    echec("the bus did not start the installed program for Activate (${rc})")
  endif()

elseif(MODE STREQUAL "paquet")
  file(REMOVE_RECURSE ${RACINE})
  file(MAKE_DIRECTORY ${RACINE})
  lance(${CPACK} -G DEB --config ${CONSTRUCTION}/CPackConfig.cmake -B ${RACINE})
  file(GLOB paquets ${RACINE}/zelmot_2.0_*.deb)
  list(LENGTH paquets n)
  if(NOT n EQUAL 1)
    echec("expected one zelmot_2.0_<arch>.deb in ${RACINE}, found: ${paquets}")
  endif()
  lance(dpkg-deb --field ${paquets} Package Version Depends Recommends)
  foreach(attendu "Package: zelmot" "Version: 2.0" "libqt6gui6" "libqt6widgets6" "libc6")
    string(FIND "${SORTIE}" "${attendu}" trouve)
    if(trouve EQUAL -1)
      echec("package control lacks ${attendu}")
    endif()
  endforeach()
  # Without the layout's fonts the texts are cut, without the catalogue Qt's
  # texts are English: hard dependencies, not recommendations.
  lance(dpkg-deb --field ${paquets} Depends)
  string(REPLACE "," ";" dependances "${SORTIE}")
  list(TRANSFORM dependances STRIP)
  foreach(paquet fonts-liberation2 fonts-comic-neue qt6-translations-l10n)
    if(NOT paquet IN_LIST dependances)
      echec("the package does not depend on ${paquet}: ${SORTIE}")
    endif()
  endforeach()
  # The network module and what it loads cost start-up time, and nothing
  # in the program needs it.
  string(FIND "${SORTIE}" "libqt6network6" trouve)
  if(NOT trouve EQUAL -1)
    echec("the package depends on the Qt network module")
  endif()
  lance(dpkg-deb --contents ${paquets})
  foreach(f ./usr/bin/zelmot ./usr/share/applications/${ID}.desktop ./usr/share/metainfo/${ID}.metainfo.xml
            ./usr/share/dbus-1/services/${ID}.service
            ./usr/share/icons/hicolor/256x256/apps/${ID}.png ./usr/share/man/man1/zelmot.1.gz
            ./usr/share/doc/zelmot/copyright ./usr/share/doc/zelmot/changelog.gz)
    string(FIND "${SORTIE}" " ${f}\n" trouve)
    if(trouve EQUAL -1)
      echec("package lacks ${f}")
    endif()
  endforeach()

  # What a Debian maintainer would check first: lintian reports no error
  # and no warning (its informational notes are not faults).
  execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${paquets}
                  OUTPUT_VARIABLE rapport ERROR_VARIABLE rapport)
  message("${rapport}")
  if(rapport MATCHES "(^|\n)[EW]: ")
    echec("lintian reports errors or warnings on the package")
  endif()

  # The packaged (stripped) program starts and becomes the running instance.
  lance(dpkg-deb --extract ${paquets} ${RACINE}/arbre)
  file(STRINGS ${RACINE}/arbre/usr/share/dbus-1/services/${ID}.service exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=/usr/bin/zelmot")
    echec("the packaged service file starts ${exec}, not /usr/bin/zelmot")
  endif()
  file(MAKE_DIRECTORY ${RACINE}/execution)
  file(CHMOD ${RACINE}/execution DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{XDG_RUNTIME_DIR} ${RACINE}/execution)
  set(ENV{QT_LOGGING_RULES} "zelmot.instance.info=true")
  execute_process(COMMAND ${RACINE}/arbre/usr/bin/zelmot TIMEOUT 5 OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  string(FIND "${sortie}" "primary instance" trouve)
  if(trouve EQUAL -1)
    echec("the packaged program did not start: ${sortie}")
  endif()

else()
  echec("unknown MODE ${MODE}")
endif()
