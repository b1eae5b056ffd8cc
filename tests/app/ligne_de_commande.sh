#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real zelmot program answering on its command line, from a shell with
# no display and no session bus: stdout, stderr and the exit status of each
# row, and Qt never loaded. Usage: ligne_de_commande.sh ZELMOT
. "$(dirname "$0")/commande.sh"

R='zelmot: remarque : '
# Writing a value.
cas 0 'rouge rouge rouge or' '' -- --code 2,2k
cas 0 '2K2' '' -- --code 2,2k --forme rkm
cas 0 '2201' '' -- --code 2,2k --forme cms4
cas 0 '34B' '' -- --code 2,21k --forme eia96
cas 0 'orange orange marron' '' -- --code 330 --bandes 3
cas 0 'jaune violet noir marron or' '' -- --code 4K7J --bandes 5
cas 0 'jaune violet noir marron marron rouge' '' -- --code=4,7k --bandes=6 --coef '50 ppm/°C'
cas 0 'marron noir noir marron gris blanc' \
    "${R}le gris vaut ±0,01 % selon IEC 60062:2016 (±0,05 % dans les tables plus anciennes) ; IEC 60062:2016 code ±0,05 % en orange
${R}le blanc vaut 1 ppm/K dans la table de Zelmot ; IEC 60062:2016 code 1 ppm/K en gris et rien en blanc" \
    -- --tolerance 0.05% --bandes 6 --coef 1 --code 1k
cas 0 'noir' "${R}résistance de 0 Ω : une seule bande noire" -- --code 0
cas 0 '4K70F' '' -- --code '4,7 kΩ' --forme rkm4 --tolerance F
cas 0 '1KW' "${R}la lettre A (±0,05 %) est celle des fabricants ; IEC 60062 écrit W" -- --code 1k --tolerance a --forme rkm
# Reading colours and markings.
cas 0 '4,7 kΩ ±5 %' '' -- --valeur jaune violet rouge or
# Each remark once, the reading's and the other direction's.
cas 0 '10 kΩ ±0,05 %' "${R}le gris vaut ±0,01 % selon IEC 60062:2016 (±0,05 % dans les tables plus anciennes)
${R}lu dans l'autre sens : 820 Ω ±1 %, valeur normalisée (E24) aussi : mesurez la résistance" \
    -- --valeur marron noir noir rouge gris
# Written in grey, ±0,05 % names the standard's colour, whichever way it is asked.
for tolerance in 0,05 W A; do
    remarqueA=
    [ "$tolerance" = A ] && remarqueA="${R}la lettre A (±0,05 %) est celle des fabricants ; IEC 60062 écrit W
"
    cas 0 'marron noir noir rouge gris' "${remarqueA}${R}le gris vaut ±0,01 % selon IEC 60062:2016 (±0,05 % dans les tables plus anciennes) ; IEC 60062:2016 code ±0,05 % en orange" \
        -- --code 10k --bandes 5 --tolerance "$tolerance"
done
# French typography: a no-break space, a narrow one or a tab where a space is.
cas 0 'jaune violet rouge or' '' -- --code $'4,7\302\240kΩ' --tolerance 5
cas 0 'jaune violet rouge or' '' -- --code $'4,7\342\200\257k\t' --tolerance 5
cas 0 '4,7 kΩ ±5 % (code RKM)' '' -- --marquage $'4K7\302\240J'
cas 0 '1 kΩ ±5 %' '' -- --valeur $'marron\342\200\257noir\trouge\302\240or'
# A 6-band reading from the other end says its coefficient.
cas 0 '210 Ω ±2 % 100 ppm/°C' "${R}lu dans l'autre sens : 120 Ω ±1 % 50 ppm/°C, valeur normalisée (E24) ; la lecture actuelle n'en est pas une" \
    -- --valeur rouge marron noir noir rouge marron
cas 0 '4,7 kΩ ±5 %' '' -- --valeur 'jaune,violet,rouge,or'
cas 0 '10 kΩ ±1 %' "${R}lu dans l'autre sens : 120 Ω ±1 %, valeur normalisée (E24) aussi : mesurez la résistance" \
    -- --valeur marron-noir-noir-rouge-marron
cas 0 '10 kΩ (code CMS à 3 chiffres)' '' -- --marquage 103
cas 0 '49,9 kΩ (code EIA-96)' '' -- --marquage 68C
cas 0 '4,7 kΩ ±5 % (code RKM)' '' -- --marquage 4K7J
cas 0 '0 Ω (pont de 0 Ω)' '' -- --marquage 000
cas 0 '6,8 kΩ ±20 % (couleurs, 3 bandes)' '' -- --marquage 'bleu gris rouge'
cas 0 '10 Ω (code RKM)
1,24 Ω (code EIA-96, autre lecture)' '' -- --marquage 10R
# Valid input that the asked form cannot carry: status 1.
cas 1 '' 'zelmot: 2,21 kΩ a 3 chiffres significatifs : 4 bandes n'"'"'en portent que 2 (essayez --bandes 5)' \
    -- --code 2,21k
cas 1 '' 'zelmot: 1,2 GΩ dépasse 999 MΩ, la limite des résistances à 5 bandes' -- --code 1,2G --bandes 5
cas 1 '' 'zelmot: 0,05 Ω est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs' -- --code 0,05
cas 1 '' 'zelmot: ±20 % se code sans bande de tolérance : utilisez --bandes 3' -- --code 2,2k --tolerance 20
cas 1 '' "zelmot: 2,2 kΩ ne s'écrit pas en code EIA-96 : 220 n'est pas dans la série E96" -- --code 2,2k --forme eia96
# Unreadable input and wrong usage: status 2.
cas 2 '' 'zelmot: valeur illisible : « 4X7 »' -- --code 4X7
cas 2 '' 'zelmot: couleur inconnue : « pourpre »' -- --valeur pourpre rouge rouge
cas 2 '' 'zelmot: 2 bandes : un code couleur a 1, 3, 4, 5 ou 6 bandes' -- --valeur rouge rouge
cas 2 '' 'zelmot: une bande seule ne peut être que noire (0 Ω)' -- --valeur rouge
cas 2 '' 'zelmot: « argent » ne peut pas être le chiffre de la bande 2' -- --valeur rouge argent rouge or
cas 2 '' "zelmot: code EIA-96 « 00C » : 00 n'est pas entre 01 et 96" -- --marquage 00C
cas 2 '' 'zelmot: marquage illisible : « 4X7 »' -- --marquage 4X7
cas 2 '' 'zelmot: « m » est ambigu : écrivez M pour méga-ohm ou L pour milli-ohm' -- --marquage 4m7
cas 2 '' 'zelmot: tolérance donnée deux fois' -- --code 4K7J --tolerance 5
cas 2 '' 'zelmot: tolérance donnée deux fois' -- --code 4K7 --tolerance 5 --tolerance 1
cas 2 '' "zelmot: --coef ne sert qu'avec --bandes 6" -- --code 4K7 --coef 50
cas 2 '' 'zelmot: option inconnue : « --bande »' -- --code 4K7 --bande 5
cas 2 '' 'zelmot: « --code » attend une valeur' -- --code
cas 2 '' 'zelmot: une seule commande à la fois : --code, --valeur, --marquage, --aide ou --version' \
    -- --code 1k --marquage 103
cas 2 '' "zelmot: --bandes ne sert qu'avec --code" -- --marquage 103 --bandes 5
cas 0 'zelmot 2.0
Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.' '' -- --version

# Arguments are quoted escaped, on one line, and a long one is cut.
cas 2 '' 'zelmot: valeur illisible : « \x1b[2J\\ »' -- --code $'\e[2J\\'
cas 2 '' 'zelmot: argument inattendu : « a\x0azelmot: remarque : b »' -- --code 1k $'a\nzelmot: remarque : b'
cas 2 '' "zelmot: valeur illisible : « $(printf 'é%.0s' {1..64})… »" -- --code "$(printf 'é%.0s' {1..65})"

# No argument reaches stderr raw, whichever message quotes it: one line, no
# control character (C0, DEL, C1), no bidirectional override, only UTF-8,
# and a bounded length.
hostiles=($'\e]0;titre\a' $'\e[2J\e[H' $'a\rb' $'\a' $'\xc2\x9b31m' $'\xe2\x80\xaeedoc' $'\xff\xfe\xc3'
          $'x\nzelmot: remarque : forg\xc3\xa9e' "$(head -c 131072 /dev/zero | tr '\0' 'a')")
for h in "${hostiles[@]}"; do
    for ligne in "--code|$h" "--code|1k|--tolerance|$h" "--code|1k|--bandes|6|--coef|$h" "--valeur|$h" \
                 "--code|1k|--$h" "--code|1k|$h"; do
        IFS='|' read -r -d '' -a arguments < <(printf '%s' "$ligne")
        lance "${arguments[@]}" >/dev/null 2>"$dossier/erreurs"
        if ! /usr/bin/python3 - "$dossier/erreurs" <<'FIN'; then
import re, sys
octets = open(sys.argv[1], "rb").read()
texte = octets.decode("utf-8")  # fails on a byte that is not UTF-8
assert octets.count(b"\n") == 1 and texte.endswith("\n"), "not one line"
assert not re.search("[\x00-\x09\x0b-\x1f\x7f-\x9f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069]", texte), "control"
assert len(octets) < 1024, "too long"
FIN
            echo "FAIL: an argument reached stderr raw: $(od -c "$dossier/erreurs" | head -3)"
            echecs=$((echecs + 1))
        fi
    done
done

# The help names every option it documents.
aide=$(lance --aide)
for option in --code --bandes --tolerance --coef --forme --valeur --marquage --aide --help --version; do
    case "$aide" in
        *"$option"*) ;;
        *) echo "FAIL: --aide does not name $option"; echecs=$((echecs + 1)) ;;
    esac
done
[ "$(lance --help)" = "$aide" ] || { echo "FAIL: --help differs from --aide"; echecs=$((echecs + 1)); }

# The loader never opens Qt (nor the window's program) for a command, nor
# libdbus or an X library: a command loads the C library and nothing more.
for commande in '--code 4K7' '--valeur jaune violet rouge or' '--marquage 103'; do
    # shellcheck disable=SC2086 # the words of the command
    if env -i PATH=/usr/bin:/bin LD_DEBUG=libs "$zelmot" $commande 2>&1 >/dev/null |
        grep -E 'file=.*(libQt6|zelmot-programme|libdbus|libX|libxcb)'; then
        echo "FAIL: zelmot $commande loaded Qt, the window's program, libdbus or X"
        echecs=$((echecs + 1))
    fi
done

# The start's own copy of the C++ runtime stays inside it: its dynamic
# table defines no C++ symbol (mangled, or GNU_UNIQUE) that the window's
# program or Qt would bind to instead of the system's libstdc++. A build
# under the sanitizers links their runtime into the start instead.
if [ "${2:-}" = runtime-interne ]; then
    exportes=$(nm -D --defined-only "$zelmot" | awk '$2 == "u" || $3 ~ /^_Z/')
    if [ -n "$exportes" ]; then
        echo "FAIL: the start exports C++ runtime symbols:"
        echo "$exportes" | head -20
        echecs=$((echecs + 1))
    fi
fi

echo "$echecs failure(s)"
[ "$echecs" -eq 0 ]
