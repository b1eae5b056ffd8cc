#!/usr/bin/python3
"""A session bus that lets a start down, on a Unix socket.

    bus-factice.py muet SOCKET           accepts connections and never answers
    bus-factice.py apres-poignee SOCKET  completes the authentication, then
                                         never answers a message

Prints "pret" once it listens, then runs until killed. Connections are kept
open, so a client sees neither an answer nor the end of the connection.
"""
import socket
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
                return


def sert(c):
    if mode == "apres-poignee":
        poignee_de_main(c)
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
        threading.Thread(target=sert, args=(c,), daemon=True).start()
