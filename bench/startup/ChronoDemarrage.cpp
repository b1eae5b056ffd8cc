// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Times Qt programs from exec to their first frame on screen, and reads their
// peak memory, over repeated runs taken in turn, each against the last one:
//   chrono-demarrage [-n RUNS] [-c TARGET] PROGRAM... REFERENCE
// The ratios are taken run by run (each program against the reference run
// just after it), and their median is held against TARGET (default 1.05).
// The first frame is Qt's first flush of a window's backing store, which Qt
// reports on stderr under the logging category qt.widgets.painting. Each run
// gets a fresh runtime directory. Needs an X display (DISPLAY).
//   chrono-demarrage -s [-n RUNS] PROGRAM
// times a second start instead: with PROGRAM running, each later start from
// exec to its exit (it hands over to the running one and ends).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

struct Mesure {
    double ms = 0;
    long kio = 0;
    bool ok = false;
};

std::string DossierNeuf() {
    char modele[] = "/tmp/chrono-demarrage-XXXXXX";
    return mkdtemp(modele) ? std::string(modele) : std::string();
}

// Starts the program with its stderr on a pipe; returns its pid.
pid_t Demarre(const std::string& programme, const std::string& dossier, int tube[2]) {
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDERR_FILENO);
        close(tube[0]);
        close(tube[1]);
        setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
        execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tube[1]);
    return pid;
}

// Reads the program's stderr until its first frame; false if none came.
bool AttendPremiereImage(int fd, std::string& lu) {
    const auto limite = Horloge::now() + std::chrono::seconds(20);
    while (Horloge::now() < limite) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char tampon[4096];
        const ssize_t n = read(fd, tampon, sizeof tampon);
        if (n <= 0) return false;  // the program ended
        lu.append(tampon, static_cast<std::size_t>(n));
        if (lu.find("Flushing") != std::string::npos) return true;
    }
    return false;
}

// Starts the program, waits for its first frame, lets it settle, ends it.
Mesure Lance(const std::string& programme) {
    Mesure m;
    const std::string dossier = DossierNeuf();
    if (dossier.empty()) return m;
    int tube[2];
    if (pipe(tube) != 0) return m;

    const auto debut = Horloge::now();
    const pid_t pid = Demarre(programme, dossier, tube);
    std::string lu;
    const bool vu = AttendPremiereImage(tube[0], lu);
    if (vu) m.ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    // Let it settle, reading what it still logs so that it never blocks.
    const auto fin = Horloge::now() + std::chrono::milliseconds(300);
    while (vu && Horloge::now() < fin) {
        pollfd p{tube[0], POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            char tampon[4096];
            if (read(tube[0], tampon, sizeof tampon) <= 0) break;
        }
    }
    kill(pid, SIGTERM);
    int etat = 0;
    rusage usage{};
    wait4(pid, &etat, 0, &usage);
    close(tube[0]);
    std::filesystem::remove_all(dossier);
    m.kio = usage.ru_maxrss;
    m.ok = vu;
    if (!vu) std::fprintf(stderr, "%s: no frame seen\n%s\n", programme.c_str(), lu.substr(0, 2000).c_str());
    return m;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The smallest value that `part` of the values do not exceed.
double Quantile(std::vector<double> v, double part) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto rang = static_cast<std::size_t>(std::ceil(part * static_cast<double>(v.size())));
    return v[std::min(v.size(), std::max<std::size_t>(rang, 1)) - 1];
}

// With the program running, times later starts from exec to exit.
int SecondDemarrage(const std::string& programme, int tours) {
    const std::string dossier = DossierNeuf();
    int tube[2];
    if (dossier.empty() || pipe(tube) != 0) return 1;
    const pid_t premier = Demarre(programme, dossier, tube);
    std::string lu;
    if (!AttendPremiereImage(tube[0], lu)) {
        std::fprintf(stderr, "%s: no frame seen\n", programme.c_str());
        return 1;
    }
    std::vector<double> ms;
    int echecs = 0;
    for (int t = 0; t <= tours; ++t) {
        const auto debut = Horloge::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
            execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int etat = 0;
        waitpid(pid, &etat, 0);
        const double duree = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) ++echecs;
        if (t > 0) ms.push_back(duree);  // the first one warms the caches
        // Drain what the running instance logged meanwhile.
        pollfd p{tube[0], POLLIN, 0};
        char tampon[4096];
        while (poll(&p, 1, 0) > 0 && read(tube[0], tampon, sizeof tampon) > 0) {
        }
    }
    kill(premier, SIGTERM);
    waitpid(premier, nullptr, 0);
    close(tube[0]);
    std::filesystem::remove_all(dossier);
    const double med = Mediane(ms);
    std::printf(
        "second start, hand-over then exit: median %.1f ms, p95 %.1f ms (min %.1f) over %d runs%s; "
        "target <= 15 ms %s\n",
        med, Quantile(ms, 0.95), *std::min_element(ms.begin(), ms.end()), tours,
        echecs ? " (SOME FAILED)" : "", med <= 15 ? "ok" : "MISSED");
    return echecs ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    int tours = 41;
    double cible = 1.05;
    bool second = false;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "-s") == 0)
            second = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "-n") == 0)
            tours = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "-c") == 0)
            cible = std::atof(argv[++i]);
        else
            break;
    }
    if (argc - i < (second ? 1 : 2) || !std::getenv("DISPLAY")) {
        std::fprintf(stderr,
                     "usage: %s [-n RUNS] [-c TARGET] PROGRAM... REFERENCE\n"
                     "       %s -s [-n RUNS] PROGRAM   (with an X display)\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (second) return SecondDemarrage(argv[i], tours);

    const std::vector<std::string> programmes(argv + i, argv + argc);
    const std::size_t n = programmes.size();
    std::vector<std::vector<double>> ms(n), kio(n);

    for (const auto& p : programmes)
        Lance(p);  // warm the caches once for each
    for (int t = 0; t < tours; ++t)
        for (std::size_t p = 0; p < n; ++p) {
            const Mesure m = Lance(programmes[p]);
            if (!m.ok) return 1;
            ms[p].push_back(m.ms);
            kio[p].push_back(static_cast<double>(m.kio));
        }

    const auto nom = [&](std::size_t p) { return std::filesystem::path(programmes[p]).filename().string(); };
    for (std::size_t p = 0; p < n; ++p)
        std::printf(
            "%-18s first frame: median %6.1f ms (min %6.1f, p95 %6.1f)   peak memory: median %6.0f KiB\n",
            nom(p).c_str(), Mediane(ms[p]), *std::min_element(ms[p].begin(), ms[p].end()),
            Quantile(ms[p], 0.95), Mediane(kio[p]));
    // Run by run: the reference ran just after, under the same load.
    for (std::size_t p = 0; p + 1 < n; ++p) {
        std::vector<double> rTemps, rMemoire;
        for (int t = 0; t < tours; ++t) {
            rTemps.push_back(ms[p][t] / ms[n - 1][t]);
            rMemoire.push_back(kio[p][t] / kio[n - 1][t]);
        }
        const double rt = Mediane(rTemps), rm = Mediane(rMemoire);
        std::printf(
            "%s / %s, median of run-by-run ratios: first frame %.3f, peak memory %.3f (target <= %.2f) %s\n",
            nom(p).c_str(), nom(n - 1).c_str(), rt, rm, cible, rt <= cible && rm <= cible ? "ok" : "MISSED");
    }
    std::printf("runs: %d of each, taken in turn\n", tours);
    return 0;
}
