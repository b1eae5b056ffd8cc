#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU time (user + system, from the kernel's own accounting of the child)
of commands run in turn, run by run, so that a change of load hits them
alike. Prints, per command, the median CPU and the median of the run-by-run
ratios to the first command. (No peak memory: a spawned child's counts
Python's own until it execs.)
    cpu.py RUNS 'COMMAND 1' 'COMMAND 2' ...   (each split as a shell would)"""
import os
import shlex
import statistics
import sys


def une(commande):
    # posix_spawn, not fork: the child does not copy Python's page tables.
    pid = os.posix_spawnp(commande[0], commande, os.environ, file_actions=[
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, statut, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(statut) != 0:
        sys.exit(f"{shlex.join(commande)}: exit status {os.waitstatus_to_exitcode(statut)}")
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    tours = int(sys.argv[1])
    commandes = [shlex.split(c) for c in sys.argv[2:]]
    mesures = [[] for _ in commandes]
    for _ in range(tours + 5):  # the first five warm the caches, not counted
        for i, c in enumerate(commandes):
            mesures[i].append(une(c))
    mesures = [m[5:] for m in mesures]
    for c, m in zip(commandes, mesures):
        ratio = statistics.median(a / b for a, b in zip(m, mesures[0]) if b > 0)
        print(f"  {shlex.join(c)[-50:]:50} {statistics.median(m):6.2f} ms CPU  x{ratio:.2f}")


main()
