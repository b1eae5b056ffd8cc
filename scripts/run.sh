#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Zelmot and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zelmot_deps run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelmot -j"$(nproc)"
exec build/app/zelmot
