#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch mode against one process a line: CPU time (user + system) and peak
# memory of `zelmot --code -` answering 100,000 lines into a file and into a
# pipe, beside 1,000 processes of `zelmot --code VALUE` (GNU time around
# `sh -c`, so the shell's and the reading cat's share is counted; median of
# RUNS, the batch and the processes run in turn).
#   bench/startup/lot.sh [BUILD-DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tours=${2:-5}
[ -x /usr/bin/time ] || { echo "GNU time is needed (apt-get install time)"; exit 2; }
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot -j2 >/dev/null
zelmot=$(realpath "$build/app/zelmot")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# 100,000 values of a parts list, some of them without an answer.
valeurs=(2,2k 4K7J 10k 330 1M '4,7 kΩ' 68 1L5 2,21k 100 4X7)
for ((i = 0; i < 100000; i++)); do echo "${valeurs[i % ${#valeurs[@]}]}"; done >"$dossier/liste"
head -n 1000 "$dossier/liste" >"$dossier/mille"

# mesure NAME COMMAND...: one run, its CPU seconds and peak KiB appended to NAME.
mesure() {
    local nom=$1
    shift
    /usr/bin/time -o "$dossier/t" -f '%U %S %M' "$@" >/dev/null 2>&1 || true
    # The last line: GNU time writes a non-zero exit status before it.
    awk 'END { printf "%.3f %d\n", $1 + $2, $3 }' "$dossier/t" >>"$dossier/$nom"
}
for ((t = 0; t < tours; t++)); do
    mesure fichier sh -c '"$0" --code - <"$1" >"$1.sortie" 2>/dev/null' "$zelmot" "$dossier/liste"
    mesure tube sh -c '"$0" --code - <"$1" 2>/dev/null | cat >/dev/null' "$zelmot" "$dossier/liste"
    mesure processus sh -c 'while IFS= read -r v; do "$0" --code "$v"; done <"$1" >/dev/null 2>&1' \
        "$zelmot" "$dossier/mille"
done
mediane() { sort -n -k"$2" "$dossier/$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
printf '%-44s %8s s CPU %8s KiB peak\n' \
    "100,000 lines into a file" "$(mediane fichier 1)" "$(mediane fichier 2)" \
    "100,000 lines into a pipe (flushed per line)" "$(mediane tube 1)" "$(mediane tube 2)" \
    "1,000 processes, one a line (x100 below)" "$(mediane processus 1)" "$(mediane processus 2)"
echo "  as 100,000 processes: $(awk -v s="$(mediane processus 1)" 'BEGIN { printf "%.0f", s * 100 }') s CPU"
