/* Drives a program's window from outside, as a person would, through the X
 * server: XTest for the input, XDamage for the moment the window is redrawn.
 *
 *   sonde-evenements latence [-n N] PROGRAM...
 *       per program, N times each: key press in the one-line field -> last
 *       repaint of the burst, and wheel step on the first selector -> last
 *       repaint; median and p95 in ms, and their ratios to the last
 *       program's with a 90 % bootstrap interval. The programs run side by
 *       side and take their turns action by action, so that they share the
 *       load.
 *   sonde-evenements session [-n N] PROGRAM...
 *       N actions (values typed digit by digit and deleted, selector steps);
 *       anonymous resident memory at every tenth of the run, and its range
 *       from the first tenth on.
 *   sonde-evenements compte [-n N] PROGRAM...
 *       per program, N key presses then N wheel steps, with the command in
 *       $SONDE_COMMANDE run as "COMMAND -z PID" before each batch and
 *       "COMMAND -d PID" after it: with callgrind_control and the program
 *       under callgrind, the instructions each batch costs.
 *   sonde-evenements lecteur [-n N] PROGRAM...
 *       per program: the popup menu opened with a right click, then the
 *       marking reader with its access key L, then N keys typed in the
 *       reader's field; with $SONDE_COMMANDE as for compte, the
 *       instructions of the menu's opening and of what it starts within
 *       2 s, then from the access key to the reader's painted window,
 *       then those of the N keys.
 *   sonde-evenements menu [-n N] PROGRAM...
 *       per program: N openings of the popup menu and its submenu, from the
 *       keyboard; memory kept per opening.
 *
 * The window must open with the keyboard focus in its one-line field, have
 * its first selector 13,46 65x19 from its top-left corner, and open its popup
 * menu on a right click at 244,130 or 244,150, whose submenu opens with the access key N
 * (and, for lecteur, a second window with the access key L).
 * Zelmot and fenetre-nue both do. Needs DISPLAY (Xvfb, no window manager).
 */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Display* ecran;
static int baseDamage;

/* A window of the program may go between listing and reading it. */
static int IgnoreErreur(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static double Maintenant(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

/* Waits up to `ms` for an X event; 1 if one is queued. */
static int AttendEvenement(double ms) {
    if (XPending(ecran)) return 1;
    struct pollfd p = {ConnectionNumber(ecran), POLLIN, 0};
    return poll(&p, 1, ms < 0 ? 0 : (int)ms) > 0 && XPending(ecran);
}

typedef struct {
    pid_t pid;    /* started by the probe */
    pid_t client; /* owns the window: pid, or its child under a wrapper (heaptrack) */
    Window fenetre;
    Damage damage;
    int x, y; /* top-left corner on the screen */
    char dossier[64];
} Programme;

static long Propriete(Window w, Atom a) {
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char* donnees = NULL;
    long valeur = -1;
    if (XGetWindowProperty(ecran, w, a, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste, &donnees) ==
            Success &&
        donnees && n == 1)
        valeur = (long)*(unsigned long*)donnees;
    if (donnees) XFree(donnees);
    return valeur;
}

static pid_t Parent(long pid) {
    char chemin[64];
    snprintf(chemin, sizeof chemin, "/proc/%ld/stat", pid);
    FILE* f = fopen(chemin, "r");
    int parent = -1;
    if (f && fscanf(f, "%*d (%*[^)]) %*c %d", &parent) != 1) parent = -1;
    if (f) fclose(f);
    return (pid_t)parent;
}

/* The mapped top-level window, not a popup, of the process or of its child,
 * other than `sauf`. */
static Window ChercheFenetre(pid_t pid, pid_t* client, Window sauf) {
    Atom aPid = XInternAtom(ecran, "_NET_WM_PID", False);
    Window racine, parent, *enfants = NULL, trouvee = 0;
    unsigned int n = 0;
    if (!XQueryTree(ecran, DefaultRootWindow(ecran), &racine, &parent, &enfants, &n)) return 0;
    for (unsigned int i = 0; i < n && !trouvee; ++i) {
        XWindowAttributes a;
        if (enfants[i] == sauf || !XGetWindowAttributes(ecran, enfants[i], &a) || a.map_state != IsViewable ||
            a.override_redirect)
            continue;
        const long proprietaire = Propriete(enfants[i], aPid);
        if (proprietaire > 0 && (proprietaire == pid || Parent(proprietaire) == pid)) {
            trouvee = enfants[i];
            *client = (pid_t)proprietaire;
        }
    }
    if (enfants) XFree(enfants);
    return trouvee;
}

/* Reads damage until none came for `calme` ms; time of the last one, or 0. */
static double DernierDessin(Programme* p, double calme, double limite) {
    double dernier = 0;
    const double fin = Maintenant() + limite;
    for (;;) {
        const double reste = dernier ? dernier + calme - Maintenant() : fin - Maintenant();
        if (reste <= 0 || !AttendEvenement(reste)) break;
        XEvent e;
        XNextEvent(ecran, &e);
        if (e.type == baseDamage + XDamageNotify && ((XDamageNotifyEvent*)&e)->damage == p->damage)
            dernier = Maintenant();
    }
    return dernier;
}

static void Touche(KeySym k, Bool bas) {
    XTestFakeKeyEvent(ecran, XKeysymToKeycode(ecran, k), bas, CurrentTime);
    XFlush(ecran);
}
static void Appuie(KeySym k) {
    Touche(k, True);
    Touche(k, False);
}
static void Pointe(Programme* p, int x, int y) {
    XTestFakeMotionEvent(ecran, DefaultScreen(ecran), p->x + x, p->y + y, CurrentTime);
    XFlush(ecran);
}
static void Bouton(unsigned int b) {
    XTestFakeButtonEvent(ecran, b, True, CurrentTime);
    XTestFakeButtonEvent(ecran, b, False, CurrentTime);
    XFlush(ecran);
}

static int Lance(Programme* p, const char* chemin) {
    memset(p, 0, sizeof *p);
    strcpy(p->dossier, "/tmp/sonde-evenements-XXXXXX");
    if (!mkdtemp(p->dossier)) return 0;
    p->pid = fork();
    if (p->pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", p->dossier, 1);
        execl(chemin, chemin, (char*)NULL);
        _exit(127);
    }
    const double fin = Maintenant() + 20000;
    while (!(p->fenetre = ChercheFenetre(p->pid, &p->client, 0)) && Maintenant() < fin)
        usleep(20000);
    if (!p->fenetre) {
        fprintf(stderr, "%s: no window\n", chemin);
        return 0;
    }
    Window enfant;
    XTranslateCoordinates(ecran, p->fenetre, DefaultRootWindow(ecran), 0, 0, &p->x, &p->y, &enfant);
    p->damage = XDamageCreate(ecran, p->fenetre, XDamageReportRawRectangles);
    /* No window manager: give the window the keyboard and the pointer. */
    Pointe(p, 244, 140);
    XSetInputFocus(ecran, p->fenetre, RevertToParent, CurrentTime);
    XSync(ecran, False);
    DernierDessin(p, 300, 3000);
    return 1;
}

static void Termine(Programme* p) {
    if (p->damage) XDamageDestroy(ecran, p->damage);
    XSync(ecran, False);
    kill(p->client, SIGTERM);
    waitpid(p->pid, NULL, 0);
    char commande[96];
    snprintf(commande, sizeof commande, "rm -rf %s", p->dossier);
    if (system(commande) != 0) fprintf(stderr, "could not remove %s\n", p->dossier);
}

static long MemoireAnonyme(pid_t pid) {
    char chemin[64], ligne[256];
    snprintf(chemin, sizeof chemin, "/proc/%d/status", (int)pid);
    FILE* f = fopen(chemin, "r");
    long kio = -1;
    while (f && fgets(ligne, sizeof ligne, f))
        if (sscanf(ligne, "RssAnon: %ld", &kio) == 1) break;
    if (f) fclose(f);
    return kio;
}

static int Compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}
static double Rang(double* v, int n, double part) {
    qsort(v, (size_t)n, sizeof *v, Compare);
    int r = (int)(part * n + 0.999999);
    if (r < 1) r = 1;
    if (r > n) r = n;
    return v[r - 1];
}

/* Ratio of the `part` quantiles of a and b, with the 5 % and 95 % of the
 * same ratio over resamples of both: the spread a run's noise leaves on it
 * (a p95 of a few hundred actions moves by a tenth from run to run on a
 * shared machine). */
typedef struct {
    double ratio, bas, haut;
} Rapport;

static Rapport RapportDe(const double* a, int na, const double* b, int nb, double part) {
    enum { Tirages = 1000 };
    Rapport r = {0, 0, 0};
    if (na == 0 || nb == 0) return r;
    double* ta = malloc(sizeof(double) * (size_t)na);
    double* tb = malloc(sizeof(double) * (size_t)nb);
    double* ratios = malloc(sizeof(double) * Tirages);
    memcpy(ta, a, sizeof(double) * (size_t)na);
    memcpy(tb, b, sizeof(double) * (size_t)nb);
    r.ratio = Rang(ta, na, part) / Rang(tb, nb, part);
    unsigned int graine = 12345;
    for (int t = 0; t < Tirages; ++t) {
        for (int i = 0; i < na; ++i)
            ta[i] = a[rand_r(&graine) % na];
        for (int i = 0; i < nb; ++i)
            tb[i] = b[rand_r(&graine) % nb];
        ratios[t] = Rang(ta, na, part) / Rang(tb, nb, part);
    }
    r.bas = Rang(ratios, Tirages, 0.05);
    r.haut = Rang(ratios, Tirages, 0.95);
    free(ta), free(tb), free(ratios);
    return r;
}

/* One step of the session: type, delete, wheel on the first selector. Each
 * changes what the window shows. */
static void Action(Programme* p, int i) {
    static const KeySym chiffres[] = {XK_2, XK_3, XK_4, XK_5, XK_6, XK_7, XK_8, XK_9};
    switch (i % 4) {
        case 0:
            Appuie(chiffres[(i / 4) % 8]);
            break;
        case 1:
            Appuie(XK_BackSpace);
            break;
        case 2:
            Pointe(p, 45, 55);
            Bouton(5);
            break;
        case 3:
            Pointe(p, 45, 55);
            Bouton(4);
            break;
    }
}

/* One step of the long session, by eights: values of two and three digits
 * typed after the field's "1" and deleted again (below 1000 ohms, so that
 * the window keeps them as typed), and a wheel step each way; a hundred
 * values in turn go through the window. */
static void ActionSession(Programme* p, int i) {
    const int valeur = i / 8;
    switch (i % 8) {
        case 0:
            Appuie(XK_0 + valeur % 10);
            break;
        case 1:
            Appuie(XK_0 + (valeur / 10) % 10);
            break;
        case 2:
        case 3:
        case 7:
            Appuie(XK_BackSpace);
            break;
        case 4:
            Action(p, 2);
            break; /* wheel down */
        case 5:
            Action(p, 3);
            break; /* wheel up */
        case 6:
            /* The wheel steps rewrote the value, which leaves it selected. */
            Appuie(XK_End);
            Appuie(XK_0 + (valeur * 7) % 10);
            break;
    }
}

static double Chronometre(Programme* p, int i) {
    if (i % 4 < 2) {
        /* The keyboard goes to this window; its focus repaint is not timed. */
        XSetInputFocus(ecran, p->fenetre, RevertToParent, CurrentTime);
        XSync(ecran, False);
        DernierDessin(p, 30, 200);
    }
    DernierDessin(p, 5, 50); /* nothing left over */
    const double debut = Maintenant();
    Action(p, i);
    const double fin = DernierDessin(p, 30, 1000);
    return fin ? fin - debut : -1;
}

static const char* Nom(const char* chemin) {
    return strrchr(chemin, '/') ? strrchr(chemin, '/') + 1 : chemin;
}

static void Latence(char** chemins, int nb, int n) {
    Programme* p = calloc((size_t)nb, sizeof(Programme));
    double* frappe = calloc((size_t)(nb * n), sizeof(double));
    double* selecteur = calloc((size_t)(nb * n), sizeof(double));
    /* Actions go by fours (two keys, two wheel steps): n of each kind. */
    int* nf = calloc((size_t)nb, sizeof(int));
    int* ns = calloc((size_t)nb, sizeof(int));
    for (int k = 0; k < nb; ++k)
        if (!Lance(&p[k], chemins[k])) exit(1);
    for (int i = 0; i < 4 * ((n + 1) / 2); ++i)
        for (int k = 0; k < nb; ++k) {
            const double ms = Chronometre(&p[k], i);
            if (ms < 0) continue;
            if (i % 4 < 2 && nf[k] < n)
                frappe[k * n + nf[k]++] = ms;
            else if (i % 4 >= 2 && ns[k] < n)
                selecteur[k * n + ns[k]++] = ms;
        }
    for (int k = 0; k < nb; ++k) {
        double* f = frappe + k * n;
        double* s = selecteur + k * n;
        printf(
            "%-14s key -> repaint: median %6.2f ms, p95 %6.2f ms (%d)   "
            "selector -> repaint: median %6.2f ms, p95 %6.2f ms (%d)\n",
            Nom(chemins[k]), nf[k] ? Rang(f, nf[k], 0.5) : 0, nf[k] ? Rang(f, nf[k], 0.95) : 0, nf[k],
            ns[k] ? Rang(s, ns[k], 0.5) : 0, ns[k] ? Rang(s, ns[k], 0.95) : 0, ns[k]);
        Termine(&p[k]);
    }
    for (int k = 0; k + 1 < nb; ++k) {
        const int d = nb - 1; /* the last program is the reference */
        Rapport r[4] = {
            RapportDe(frappe + k * n, nf[k], frappe + d * n, nf[d], 0.5),
            RapportDe(frappe + k * n, nf[k], frappe + d * n, nf[d], 0.95),
            RapportDe(selecteur + k * n, ns[k], selecteur + d * n, ns[d], 0.5),
            RapportDe(selecteur + k * n, ns[k], selecteur + d * n, ns[d], 0.95),
        };
        printf("%s / %s (90%% interval, bootstrap):\n", Nom(chemins[k]), Nom(chemins[d]));
        static const char* noms[4] = {"key median", "key p95", "selector median", "selector p95"};
        int atteint = 1;
        for (int j = 0; j < 4; ++j) {
            printf("  %-16s %.3f (%.3f-%.3f)\n", noms[j], r[j].ratio, r[j].bas, r[j].haut);
            atteint &= r[j].ratio <= 1.15;
        }
        printf("  target <= 1.15: %s\n", atteint ? "ok" : "MISSED");
    }
    fflush(stdout);
    free(p), free(frappe), free(selecteur), free(nf), free(ns);
}

static void Session(const char* chemin, int n) {
    Programme p;
    if (!Lance(&p, chemin)) exit(1);
    const int pas = n / 10 > 0 ? n / 10 : 1;
    long depart = -1, plusBas = 0, plusHaut = 0;
    Appuie(XK_End); /* typing goes after the "1", never over it */
    DernierDessin(&p, 30, 500);
    printf("%s, anonymous resident memory (KiB) after each tenth of %d actions:\n", Nom(chemin), n);
    for (int i = 1; i <= n; ++i) {
        ActionSession(&p, i - 1);
        DernierDessin(&p, 2, 500);
        if (i % pas) continue;
        const long kio = MemoireAnonyme(p.client);
        printf(" %ld", kio);
        fflush(stdout);
        if (depart < 0) depart = plusBas = plusHaut = kio;
        plusBas = kio < plusBas ? kio : plusBas;
        plusHaut = kio > plusHaut ? kio : plusHaut;
    }
    printf("\n%s from action %d to %d: %+ld KiB at the end, range %ld KiB (target within +-256) %s\n",
           Nom(chemin), pas, n, MemoireAnonyme(p.client) - depart, plusHaut - plusBas,
           plusHaut - depart <= 256 && depart - plusBas <= 256 ? "ok" : "MISSED");
    fflush(stdout);
    Termine(&p);
}

static void Commande(const char* option, Programme* p) {
    const char* commande = getenv("SONDE_COMMANDE");
    char ligne[512];
    if (!commande) return;
    XSync(ecran, False);
    snprintf(ligne, sizeof ligne, "%s %s %d >/dev/null 2>&1", commande, option, (int)p->client);
    if (system(ligne) != 0) fprintf(stderr, "failed: %s\n", ligne);
}

static void Compte(const char* chemin, int n) {
    Programme p;
    if (!Lance(&p, chemin)) exit(1);
    for (int sorte = 0; sorte < 2; ++sorte) {
        Commande("-z", &p);
        int vus = 0;
        for (int i = 0; i < n; ++i) {
            /* Keys: 0 and 1 (digit, deletion); wheel: 2 and 3 (down, up). */
            Action(&p, 2 * sorte + i % 2);
            vus += DernierDessin(&p, 30, 2000) > 0;
        }
        Commande("-d", &p);
        printf("%s: %d %s, %d repainted\n", Nom(chemin), n, sorte ? "wheel steps" : "key presses", vus);
    }
    fflush(stdout);
    Termine(&p);
}

/* The program's popup windows on screen (menus). */
static int Ouverts(pid_t pid) {
    Atom aPid = XInternAtom(ecran, "_NET_WM_PID", False);
    Window racine, parent, *enfants = NULL;
    unsigned int n = 0;
    int ouverts = 0;
    if (!XQueryTree(ecran, DefaultRootWindow(ecran), &racine, &parent, &enfants, &n)) return 0;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(ecran, enfants[i], &a) && a.map_state == IsViewable && a.override_redirect &&
            Propriete(enfants[i], aPid) == pid)
            ++ouverts;
    }
    if (enfants) XFree(enfants);
    return ouverts;
}

/* Waits until `nombre` popups are open (au plus: or fewer); 0 on time-out. */
static int AttendOuverts(pid_t pid, int nombre, int auPlus, double limite) {
    const double fin = Maintenant() + limite;
    for (;;) {
        const int n = Ouverts(pid);
        if (n == nombre || (auPlus && n < nombre)) return 1;
        if (Maintenant() > fin) return 0;
        usleep(2000);
    }
}

/* Right click, then the submenu by its access key, then Escape until every
 * menu is closed; 1 if the submenu was seen. */
static int OuvreMenus(Programme* p) {
    /* Two clicks in the same place would make a double click, which opens
     * no menu. */
    static int haut;
    haut = !haut;
    Pointe(p, 244, haut ? 130 : 150);
    XTestFakeButtonEvent(ecran, 3, True, CurrentTime);
    XFlush(ecran);
    AttendOuverts(p->client, 1, 0, 500);
    XTestFakeButtonEvent(ecran, 3, False, CurrentTime);
    XSync(ecran, False);
    usleep(20000); /* the menu takes the keyboard once shown */
    Appuie(XK_n);  /* the submenu's access key */
    const int vu = AttendOuverts(p->client, 2, 0, 500);
    for (int essai = 0, avant; essai < 4 && (avant = Ouverts(p->client)) > 0; ++essai) {
        Appuie(XK_Escape);
        AttendOuverts(p->client, avant - 1, 1, 300);
    }
    while (XPending(ecran)) { /* what the menus raised is no repaint of the window */
        XEvent e;
        XNextEvent(ecran, &e);
    }
    return vu;
}

static void Menus(const char* chemin, int n) {
    Programme p;
    if (!Lance(&p, chemin)) exit(1);
    const int chauffe = n / 10 > 50 ? n / 10 : 50;
    for (int i = 0; i < chauffe; ++i)
        OuvreMenus(&p);
    const long avant = MemoireAnonyme(p.client);
    int vus = 0;
    for (int i = 0; i < n; ++i)
        vus += OuvreMenus(&p);
    const long apres = MemoireAnonyme(p.client);
    if (vus < n) printf("(the submenu opened %d times of %d)\n", vus, n);
    const char* nom = Nom(chemin);
    printf("%-14s menu and submenu opened %d times after %d: RssAnon %ld -> %ld KiB, %.3f KiB per opening\n",
           nom, n, chauffe, avant, apres, (double)(apres - avant) / n);
    fflush(stdout);
    Termine(&p);
}

/* Keys typed in the reader, in turn: each one changes the reading (4 Ω,
 * 47 Ω, the SMD code 472 read as 4,7 kΩ, back to the prompt). */
static const KeySym Marquage[] = {XK_4, XK_7, XK_2, XK_BackSpace, XK_BackSpace, XK_BackSpace};

static void Lecteur(const char* chemin, int n) {
    Programme p;
    if (!Lance(&p, chemin)) exit(1);
    Commande("-z", &p);
    Pointe(&p, 244, 130);
    XTestFakeButtonEvent(ecran, 3, True, CurrentTime);
    XFlush(ecran);
    AttendOuverts(p.client, 1, 0, 5000);
    XTestFakeButtonEvent(ecran, 3, False, CurrentTime);
    XSync(ecran, False);
    DernierDessin(&p, 300, 3000); /* the menu settles, and takes the keyboard */
    usleep(2000000);              /* a person reads it: what it starts ends */
    Commande("-d", &p);
    printf("%s: popup menu opened\n", Nom(chemin));
    Appuie(XK_l);
    Programme lecteur = p;
    pid_t client;
    const double fin = Maintenant() + 20000;
    while (!(lecteur.fenetre = ChercheFenetre(p.pid, &client, p.fenetre)) && Maintenant() < fin)
        usleep(2000);
    if (!lecteur.fenetre) {
        fprintf(stderr, "%s: no reader window\n", chemin);
        exit(1);
    }
    lecteur.damage = XDamageCreate(ecran, lecteur.fenetre, XDamageReportRawRectangles);
    const int ouvert = DernierDessin(&lecteur, 300, 5000) > 0;
    Commande("-d", &p);
    printf("%s: reader opened, %s\n", Nom(chemin), ouvert ? "painted" : "no paint seen");
    XSetInputFocus(ecran, lecteur.fenetre, RevertToParent, CurrentTime);
    XSync(ecran, False);
    DernierDessin(&lecteur, 300, 3000);
    Commande("-z", &p);
    int vus = 0;
    for (int i = 0; i < n; ++i) {
        Appuie(Marquage[i % (int)(sizeof Marquage / sizeof *Marquage)]);
        vus += DernierDessin(&lecteur, 30, 2000) > 0;
    }
    Commande("-d", &p);
    printf("%s: %d keys in the reader, %d repainted\n", Nom(chemin), n, vus);
    fflush(stdout);
    XDamageDestroy(ecran, lecteur.damage);
    Termine(&p);
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s latence|session|compte|menu|lecteur [-n N] PROGRAM...\n", argv[0]);
        return 2;
    }
    const char* mode = argv[1];
    int i = 2, n = strcmp(mode, "session") == 0 ? 20000 : strcmp(mode, "menu") == 0 ? 1000 : 201;
    if (i + 1 < argc && strcmp(argv[i], "-n") == 0) {
        n = atoi(argv[i + 1]);
        i += 2;
    }
    int ev, erreur, maj, min;
    if (!(ecran = XOpenDisplay(NULL)) || !XTestQueryExtension(ecran, &ev, &erreur, &maj, &min) ||
        !XDamageQueryExtension(ecran, &baseDamage, &erreur)) {
        fprintf(stderr, "an X display with XTest and DAMAGE is needed\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErreur);
    if (strcmp(mode, "latence") == 0) {
        Latence(argv + i, argc - i, n);
        i = argc;
    }
    for (; i < argc; ++i) {
        if (strcmp(mode, "session") == 0)
            Session(argv[i], n);
        else if (strcmp(mode, "compte") == 0)
            Compte(argv[i], n);
        else if (strcmp(mode, "menu") == 0)
            Menus(argv[i], n);
        else if (strcmp(mode, "lecteur") == 0)
            Lecteur(argv[i], n);
        else
            return 2;
    }
    XCloseDisplay(ecran);
    return 0;
}
