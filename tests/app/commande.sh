# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the command-line tests: ZELMOT=$1 run with no display, no
# session bus and a locale that is not French, a scratch folder, and the
# row that compares one command's stdout, stderr and exit status.
set -u
zelmot=$1
echecs=0
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

lance() {
    env -i PATH=/usr/bin:/bin LC_ALL=C LANG=C XDG_RUNTIME_DIR=/nonexistent "$zelmot" "$@"
}

# cas STATUS STDOUT STDERR -- ARGUMENTS...
cas() {
    local statut=$1 sortie=$2 erreurs=$3
    shift 4
    local vraieSortie vraiesErreurs vraiStatut
    vraieSortie=$(lance "$@" 2>"$dossier/erreurs")
    vraiStatut=$?
    vraiesErreurs=$(cat "$dossier/erreurs")
    if [ "$vraieSortie" != "$sortie" ] || [ "$vraiesErreurs" != "$erreurs" ] || [ "$vraiStatut" != "$statut" ]; then
        echo "FAIL: zelmot $*"
        echo "  stdout [$vraieSortie] expected [$sortie]"
        echo "  stderr [$vraiesErreurs] expected [$erreurs]"
        echo "  status $vraiStatut expected $statut"
        echecs=$((echecs + 1))
    fi
}
