// Times Qt programs from exec to their first frame on screen, and reads their
// peak memory, over repeated runs taken in turn, each against the last one:
//   chrono-demarrage [-n RUNS] PROGRAM... REFERENCE
// The first frame is Qt's first flush of a window's backing store, which Qt
// reports on stderr under the logging category qt.widgets.painting. Each run
// gets a fresh runtime directory. Needs an X display (DISPLAY).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

// Starts the program, waits for its first frame, lets it settle, ends it.
Mesure Lance(const std::string& programme) {
    Mesure m;
    char modele[] = "/tmp/chrono-demarrage-XXXXXX";
    if (!mkdtemp(modele)) return m;
    const std::string dossier = modele;
    int tube[2];
    if (pipe(tube) != 0) return m;

    const auto debut = Horloge::now();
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

    std::string lu;
    bool vu = false;
    const auto limite = debut + std::chrono::seconds(20);
    while (!vu && Horloge::now() < limite) {
        pollfd p{tube[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char tampon[4096];
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        if (n <= 0) break;  // the program ended
        lu.append(tampon, static_cast<std::size_t>(n));
        if (lu.find("Flushing") != std::string::npos) {
            m.ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            vu = true;
        }
    }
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

}  // namespace

int main(int argc, char* argv[]) {
    int tours = 15;
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "-n") == 0) {
        tours = std::max(1, std::atoi(argv[i + 1]));
        i += 2;
    }
    if (argc - i < 2 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "usage: %s [-n RUNS] PROGRAM... REFERENCE   (with an X display)\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> programmes(argv + i, argv + argc);
    const std::size_t n = programmes.size();
    std::vector<std::vector<double>> ms(n), kio(n);

    for (const auto& p : programmes) Lance(p);  // warm the caches once for each
    for (int t = 0; t < tours; ++t)
        for (std::size_t p = 0; p < n; ++p) {
            const Mesure m = Lance(programmes[p]);
            if (!m.ok) return 1;
            ms[p].push_back(m.ms);
            kio[p].push_back(static_cast<double>(m.kio));
        }

    std::vector<double> medMs(n), medKio(n);
    for (std::size_t p = 0; p < n; ++p) {
        medMs[p] = Mediane(ms[p]);
        medKio[p] = Mediane(kio[p]);
        std::printf("%-18s first frame: median %6.1f ms (min %6.1f, max %6.1f)   peak memory: median %6.0f KiB\n",
                    std::filesystem::path(programmes[p]).filename().c_str(), medMs[p],
                    *std::min_element(ms[p].begin(), ms[p].end()), *std::max_element(ms[p].begin(), ms[p].end()),
                    medKio[p]);
    }
    const std::string reference = std::filesystem::path(programmes[n - 1]).filename();
    for (std::size_t p = 0; p + 1 < n; ++p) {
        const std::string nom = std::filesystem::path(programmes[p]).filename();
        const double rTemps = medMs[p] / medMs[n - 1], rMemoire = medKio[p] / medKio[n - 1];
        std::printf("%s / %s: first frame %.3f (target <= 1.15) %s, peak memory %.3f (target <= 1.10) %s\n",
                    nom.c_str(), reference.c_str(), rTemps, rTemps <= 1.15 ? "ok" : "MISSED", rMemoire,
                    rMemoire <= 1.10 ? "ok" : "MISSED");
    }
    std::printf("runs: %d of each, taken in turn\n", tours);
    return 0;
}
