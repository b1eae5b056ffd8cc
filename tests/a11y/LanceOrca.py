# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Debian's Orca as installed, with three changes to its surroundings
and none to its code, so that its debug log is a live transcript:

- no speech back end: the Speech Dispatcher that Orca would start finds no
  sound device on a virtual display, and Orca's start then hangs; without a
  back end, Orca logs each utterance ("SPEECH OUTPUT") all the same;
- the log is flushed every 50 ms from Orca's own main loop: Orca writes it
  through a buffer of several kilobytes, so the last lines said could wait
  there until Orca says more;
- Orca's launcher refuses to start while any other process of the user is
  named orca, on whatever bus: another test's Orca, or the user's own, does
  not stop this one, which has a bus of its own.

    LanceOrca.py [orca's own arguments]
"""
import runpy
import sys

sys.modules["speechd"] = None

from gi.repository import GLib  # noqa: E402

import orca.debug  # noqa: E402


def Vide():
    if orca.debug.debugFile:
        orca.debug.debugFile.flush()
    return True


GLib.timeout_add(50, Vide)
sys.argv[0] = "/usr/bin/orca"
lanceur = runpy.run_path("/usr/bin/orca", run_name="lanceur_orca")
lanceur["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(lanceur["main"]())
