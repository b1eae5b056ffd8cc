#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The marking reader against the main window, in instructions (callgrind),
# on a virtual X display without window manager:
#   bench/evenements/lecteur.sh [RUNS] [ZELMOT...]
# per program and run: a key typed in the main window's value field, a key
# typed in the reader's field (each changes the reading), the reader's
# opening from the popup menu's access key to its painted window, and the
# first opening of the popup menu with what it starts. Several
# programs (a build before a change and one after) take turns run by run;
# the median of the runs is given. Targets: a key in the reader at most
# twice a key in the main window, the opening at most 4 M.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}
shift || true
programmes=("$@")
[ ${#programmes[@]} -gt 0 ] || programmes=(build/app/zelmot)
sonde=build/bench/evenements/sonde-evenements
[ ! -f build/CMakeCache.txt ] || cmake --build build --target zelmot sonde-evenements -j2 >/dev/null
for outil in xvfb-run valgrind; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
xvfb() { env -u DBUS_SESSION_BUS_ADDRESS xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"; }
n=60
dossier=$(mktemp -d /tmp/lecteur-XXXXXX)

# mode program run parts: the probe's batches under callgrind; prints each
# dump's instructions.
Profils() {
    local mode=$1 programme=$2 run=$3 parts=$4 prefixe
    prefixe=$dossier/$mode.$run.$(echo "$programme" | tr / _)
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s.%%p %s 2>/dev/null\n' \
        "$prefixe" "$programme" >"$prefixe.sh"
    chmod +x "$prefixe.sh"
    SONDE_COMMANDE=callgrind_control xvfb "$sonde" "$mode" -n $n "$prefixe.sh" >&2
    for lot in $(seq "$parts"); do
        sed -n 's/^summary: //p' "$(compgen -G "$prefixe.*.$lot" | head -1)" | head -1
    done
}

declare -A valeurs
for run in $(seq "$runs"); do
    for programme in "${programmes[@]}"; do
        mapfile -t principale < <(Profils compte "$programme" "$run" 1)
        mapfile -t lecteur < <(Profils lecteur "$programme" "$run" 3)
        valeurs[$programme]+="${principale[0]} ${lecteur[2]} ${lecteur[1]} ${lecteur[0]}"$'\n'
        printf '%s run %d: key in the main window %.3f M, in the reader %.3f M, opening %.2f M, ' \
            "$programme" "$run" "$(bc -l <<<"${principale[0]} / $n / 1000000")" \
            "$(bc -l <<<"${lecteur[2]} / $n / 1000000")" "$(bc -l <<<"${lecteur[1]} / 1000000")"
        printf 'first popup menu %.2f M\n' "$(bc -l <<<"${lecteur[0]} / 1000000")"
    done
done
echo "== medians over $runs runs, instructions"
for programme in "${programmes[@]}"; do
    python3 - "$programme" "$n" "${valeurs[$programme]}" <<'EOF'
import statistics, sys
lignes = [list(map(int, l.split())) for l in sys.argv[3].splitlines() if l.strip()]
n = int(sys.argv[2])
principale, lecteur, ouverture, menu = (statistics.median(c) for c in zip(*lignes))
print(f"{sys.argv[1]}: key in the main window {principale / n / 1e6:.3f} M, in the reader "
      f"{lecteur / n / 1e6:.3f} M (ratio {lecteur / principale:.2f}), opening {ouverture / 1e6:.2f} M, "
      f"first popup menu {menu / 1e6:.2f} M")
EOF
done
echo "profiles: $dossier"
