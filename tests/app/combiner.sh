#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real zelmot program combining parts on its command line, with no
# display and no session bus: stdout, stderr and the exit status of each
# row. Usage: combiner.sh ZELMOT
. "$(dirname "$0")/commande.sh"

T=$'\t'
# Networks: one line per number of parts that does better than fewer.
cas 0 "1${T}8,2 kΩ${T}8,2 kΩ${T}-8,89 %${T}7,38 kΩ à 9,02 kΩ
2${T}18 kΩ ‖ 18 kΩ${T}9 kΩ${T}0 %${T}8,1 kΩ à 9,9 kΩ" '' -- --combiner 9k --serie E12
cas 0 "1${T}22 kΩ${T}22 kΩ${T}-10,2 %${T}17,6 kΩ à 26,4 kΩ
2${T}2,2 kΩ + 22 kΩ${T}24,2 kΩ${T}-1,22 %${T}19,36 kΩ à 29,04 kΩ
3${T}1 kΩ + (47 kΩ ‖ 47 kΩ)${T}24,5 kΩ${T}0 %${T}19,6 kΩ à 29,4 kΩ" '' -- --combiner=24,5k --serie=E6 --pieces=3
# A stock: counts, exclusions, a tolerance.
printf '# tiroir\n18k x1\n10K\n\njaune violet rouge or\n' >"$dossier/stock"
cas 0 "1${T}10 kΩ${T}10 kΩ${T}+11,1 %${T}9,9 kΩ à 10,1 kΩ
3${T}18 kΩ ‖ (10 kΩ + 10 kΩ)${T}≈9,47368 kΩ${T}+5,26 %${T}≈9,37895 kΩ à ≈9,56842 kΩ" '' \
    -- --combiner 9k --stock "$dossier/stock" --exclure 4K7 --tolerance 1 --pieces 3
cas 0 "1${T}4,7 kΩ${T}4,7 kΩ${T}-47,8 %${T}4,465 kΩ à 4,935 kΩ
2${T}4,7 kΩ + 4,7 kΩ${T}9,4 kΩ${T}+4,44 %${T}8,93 kΩ à 9,87 kΩ
3${T}4,7 kΩ + (4,7 kΩ ‖ 49,9 kΩ)${T}≈8,99542 kΩ${T}-0,0509 %${T}≈8,54565 kΩ à ≈9,44519 kΩ" '' \
    -- --combiner 9k --stock-liste '4K7;68C x1'
# Dividers: a regulator's datasheet example, bounds on the current, a
# divider from voltages with a leg of two parts, a bare ratio.
cas 0 "720 Ω${T}240 Ω${T}5 V${T}0 %${T}≈4,64286 V à ≈5,39474 V" '' -- --regulateur 1,25:5 --stock-liste '240R;720R'
cas 0 "910 Ω${T}300 Ω${T}≈5,04167 V${T}+0,833 %${T}≈4,68056 V à ≈5,44079 V" '' \
    -- --regulateur 1,25:5 --serie E24 --courant 4mA:6mA
cas 0 "1,74 kΩ${T}1,02 kΩ ‖ 1,87 kΩ${T}3,3 V${T}0 %${T}≈3,25236 V à ≈3,34807 V" '' \
    -- --pont 12V:3,3V --serie E96 --plage 1k:1M --jambe-double
cas 0 "33 Ω${T}3,9 Ω${T}≈0,105691${T}+5,69 %${T}≈0,0881688 à ≈0,126214" '' -- --pont 0,1 --serie E12
# The closest part of every series.
cas 0 "E3${T}10 kΩ${T}+11,1 %
E6${T}10 kΩ${T}+11,1 %
E12${T}8,2 kΩ${T}-8,89 %
E24${T}9,1 kΩ${T}+1,11 %
E48${T}9,09 kΩ${T}+1 %
E96${T}9,09 kΩ${T}+1 %
E192${T}8,98 kΩ${T}-0,222 %" '' -- --series 9k
# Valid, but no divider in the bounds: status 1.
cas 1 '' 'zelmot: aucun pont de ces pièces dans les bornes données' -- --pont 0,5 --serie E3 --plage 1:10 --total 100:200
# Unreadable input and wrong usage: status 2, nothing on stdout.
printf '4K7\n\nbof\n' >"$dossier/faute"
cas 2 '' "zelmot: stock « $dossier/faute », ligne 3 : marquage illisible : « bof »" -- --combiner 9k --stock "$dossier/faute"
: >"$dossier/vide"
cas 2 '' "zelmot: stock « $dossier/vide », stock vide : aucune valeur à combiner" -- --combiner 9k --stock "$dossier/vide"
cas 2 '' "zelmot: stock illisible : « $dossier/absent »" -- --combiner 9k --stock "$dossier/absent"
seq 100000 | sed 's/$/k/' >"$dossier/long"
cas 2 '' "zelmot: stock « $dossier/long », stock trop long : 100000 lignes, au plus 10000" \
    -- --combiner 9k --stock "$dossier/long"
cas 2 '' 'zelmot: la valeur cherchée : il faut plus que 0' -- --combiner 0
cas 2 '' 'zelmot: aucune valeur de la série E12 de 1,1 kΩ à 1,15 kΩ' -- --combiner 9k --serie E12 --plage 1,1k:1,15k
cas 2 '' "zelmot: le rapport d'un pont est plus petit que 1" -- --pont 1,5
cas 2 '' "zelmot: le rapport d'un pont est plus petit que 1" -- --pont 5:12
cas 2 '' 'zelmot: la sortie d'"'"'un régulateur dépasse sa référence' -- --regulateur 5:1,25
cas 2 '' "zelmot: « --pieces » attend 1, 2, 3 ou 4" -- --combiner 9k --pieces 5
cas 2 '' "zelmot: « --serie » attend E3, E6, E12, E24, E48, E96 ou E192" -- --combiner 9k --serie E7
cas 2 '' 'zelmot: option inconnue : « --code »' -- --combiner 9k --code 4K7
cas 2 '' "zelmot: --jambe-double ne sert qu'avec --pont ou --regulateur" -- --combiner 9k --jambe-double

# The help names every option.
aide=$(lance --aide)
for option in --combiner --pont --regulateur --series --serie --plage --stock --stock-liste --exclure \
    --tolerance --pieces --total --courant --jambe-double; do
    case "$aide" in
        *"$option"*) ;;
        *) echo "FAIL: --aide does not name $option"; echecs=$((echecs + 1)) ;;
    esac
done

echo "$echecs failure(s)"
[ "$echecs" -eq 0 ]
