#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch mode of the real zelmot program: "-" as the value reads one value a
# line from stdin and answers each on one line of stdout, in order, however
# bad the input. Usage: lot.sh ZELMOT
. "$(dirname "$0")/commande.sh"

# lot STATUS STDOUT STDERR -- ARGUMENTS... < INPUT: stdout and stderr
# compared whole, their final line ends included.
lot() {
    local statut=$1 sortie=$2 erreurs=$3
    shift 4
    lance "$@" >"$dossier/sortie" 2>"$dossier/erreurs"
    local vraiStatut=$?
    if ! cmp -s "$dossier/sortie" <(printf '%s' "$sortie") || ! cmp -s "$dossier/erreurs" <(printf '%s' "$erreurs") ||
        [ "$vraiStatut" != "$statut" ]; then
        echo "FAIL: zelmot $* (batch)"
        echo "  stdout [$(cat -A "$dossier/sortie" | head -c 2000)] expected [$(printf '%s' "$sortie" | cat -A)]"
        echo "  stderr [$(head -c 2000 "$dossier/erreurs")] expected [$erreurs]"
        echo "  status $vraiStatut expected $statut"
        echecs=$((echecs + 1))
    fi
}

L='zelmot: ligne'
# Every line answered in its place: an empty line stays empty, a CRLF end
# reads as LF, a line without an answer gives an empty line and its number
# on stderr, the last line needs no end. The worst status wins.
lot 2 $'rouge rouge rouge or\n\n\njaune violet rouge or\n\norange orange marron or\n' \
        "$L 3 : valeur illisible : « 4X7 »
$L 5 : 2,21 kΩ a 3 chiffres significatifs : 4 bandes n'en portent que 2 (essayez --bandes 5)
" -- --code - < <(printf '2,2k\n\n4X7\r\n4K7J\r\n2,21k\n330')
lot 1 $'rouge rouge rouge or\n\n' \
    "$L 2 : 2,21 kΩ a 3 chiffres significatifs : 4 bandes n'en portent que 2 (essayez --bandes 5)
" -- --code - < <(printf '2,2k\n2,21k\n')
# The other commands, the settings, "--code=-"; a marking's two readings on
# one line; remarks after the line's number.
lot 0 $'10 kΩ (code CMS à 3 chiffres)\n10 Ω (code RKM)\t1,24 Ω (code EIA-96, autre lecture)\n' '' \
    -- --marquage - < <(printf '103\n10R\n')
lot 0 $'4,7 kΩ ±5 %\n10 kΩ ±1 %\n' \
        "$L 2 : remarque : lu dans l'autre sens : 120 Ω ±1 %, valeur normalisée (E24) aussi : mesurez la résistance
" -- --valeur - < <(printf 'jaune violet rouge or\nmarron-noir-noir-rouge-marron\n')
lot 0 $'4K7\n2K2\n' '' -- --forme rkm --code=- < <(printf '4,7k\n2,2k\n')
# Wrong options are said once, whatever the input.
lot 2 '' 'zelmot: « --bandes » attend 3, 4, 5 ou 6
' -- --code - --bandes 9 < <(printf '1k\n2k\n3k\n')

# Bytes that are no value: each line keeps its place, the reason names it.
lot 2 $'marron noir rouge or\n\n\n\nrouge rouge rouge or\n' \
    "$L 2 : ligne qui n'est pas en UTF-8 : « \\xff4K7 »
$L 3 : caractère nul dans la ligne : « 4\\x007 »
$L 4 : ligne de 10485760 octets, plus que les 4096 lus au plus
" -- --code - < <(
    printf '1k\n\xff4K7\n4\0007\n'
    head -c 10485760 /dev/zero | tr '\0' 7
    printf '\n2,2k\n'
)

# Memory stays bounded: a 200 MB line and the line after it, in 64 MB of
# address space.
sortie=$( (
    ulimit -v 65536
    { yes 7 | tr -d '\n' | head -c 200000000; printf '\n1k\n'; } | lance --code - 2>/dev/null
))
[ "$sortie" = $'\nmarron noir rouge or' ] || { echo "FAIL: 200 MB line in 64 MB: [$sortie]"; echecs=$((echecs + 1)); }

# Through a pipe each answer comes before the next line is written: a
# process that waits on each answer gets it.
mkfifo "$dossier/vers" "$dossier/depuis"
lance --code - <"$dossier/vers" >"$dossier/depuis" 2>/dev/null &
pid=$!
exec {ecrit}>"$dossier/vers" {lit}<"$dossier/depuis"
for valeur in 2,2k 4K7J; do
    echo "$valeur" >&"$ecrit"
    if ! read -r -t 20 reponse <&"$lit"; then
        echo "FAIL: no answer to $valeur before the next line"
        echecs=$((echecs + 1))
        break
    fi
done
exec {ecrit}>&-
wait "$pid"
exec {lit}<&-
[ "${reponse:-}" = 'jaune violet rouge or' ] || { echo "FAIL: through a pipe: [${reponse:-}]"; echecs=$((echecs + 1)); }

echo "$echecs failure(s)"
[ "$echecs" -eq 0 ]
