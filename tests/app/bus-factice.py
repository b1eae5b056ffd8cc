#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A session bus that lets a start down, on a Unix socket.

    bus-factice.py muet SOCKET           accepts connections and never answers
    bus-factice.py apres-poignee SOCKET  completes the authentication, then
                                         never answers a message
    bus-factice.py apres-hello SOCKET    answers each connection's Hello, then
                                         never answers a message

Prints "pret" once it listens, then runs until killed. Connections are kept
open, so a client sees neither an answer nor the end of the connection.
"""
import socket
import struct
import sys
import threading
import uuid

mode, chemin = sys.argv[1], sys.argv[2]


def poignee_de_main(c):
    tampon = b""
    while True:
        morceau = c.recv(4096)
        if not morceau:
            return
        tampon += morceau
        while b"\r\n" in tampon:
            ligne, tampon = tampon.split(b"\r\n", 1)
            ligne = ligne.lstrip(b"\0")
            if ligne.startswith(b"AUTH EXTERNAL "):
                c.sendall(b"OK " + uuid.uuid4().hex.encode() + b"\r\n")
            elif ligne.startswith(b"AUTH EXTERNAL"):
                c.sendall(b"DATA\r\n")
            elif ligne.startswith(b"AUTH"):
                c.sendall(b"REJECTED EXTERNAL\r\n")
            elif ligne.startswith(b"DATA"):
                c.sendall(b"OK " + uuid.uuid4().hex.encode() + b"\r\n")
            elif ligne.startswith(b"NEGOTIATE_UNIX_FD"):
                c.sendall(b"AGREE_UNIX_FD\r\n")
            elif ligne.startswith(b"BEGIN"):
                return tampon
    return b""


def aligne(octets, n):
    return octets + b"\0" * (-len(octets) % n)


def champ(code, signature, valeur):
    """A header field, its value already marshalled after the signature."""
    debut = bytes([code, 1]) + signature + b"\0"
    if signature in (b"u", b"s"):
        debut = aligne(debut, 4)
    return debut + valeur


def chaine(texte):
    octets = texte.encode()
    return struct.pack("<I", len(octets)) + octets + b"\0"


def reponse_hello(serie, nom):
    corps = chaine(nom)
    champs = b""
    for c in [champ(5, b"u", struct.pack("<I", serie)), champ(6, b"s", chaine(nom)),
              champ(7, b"s", chaine("org.freedesktop.DBus")), champ(8, b"g", b"\x01s\0")]:
        champs = aligne(champs, 8) + c  # each field starts on 8 bytes; the array's length ends at the last
    entete = b"l\x02\x00\x01" + struct.pack("<III", len(corps), 1, len(champs))
    return aligne(entete + champs, 8) + corps


def repond_hello(c, tampon, numero):
    """Answers the first message (Hello), then returns."""
    while True:
        if len(tampon) >= 16:
            corps, serie, longueur = struct.unpack_from("<III", tampon, 4)
            fin = 16 + longueur + (-(16 + longueur) % 8) + corps
            if len(tampon) >= fin:
                c.sendall(reponse_hello(serie, ":1.%d" % numero))
                return
        morceau = c.recv(65536)
        if not morceau:
            return
        tampon += morceau


def sert(c, numero):
    if mode in ("apres-poignee", "apres-hello"):
        reste = poignee_de_main(c)
        if mode == "apres-hello":
            repond_hello(c, reste, numero)
    # Silent from here on, the connection held open.
    while c.recv(65536):
        pass


ecoute = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
ecoute.bind(chemin)
ecoute.listen(128)
print("pret", flush=True)
gardees = []
while True:
    c, _ = ecoute.accept()
    gardees.append(c)
    if mode != "muet":
        threading.Thread(target=sert, args=(c, len(gardees)), daemon=True).start()
