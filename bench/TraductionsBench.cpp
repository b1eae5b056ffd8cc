// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost of Qt's French catalogue: reading the file and installing
// the translator, as the program does once before its first window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "TraductionsQt.h"

static void BM_ChargeTraductionsQt(benchmark::State& state) {
    int argc = 1;
    char nom[] = "zelmot_bench_traductions";
    char* argv[] = {nom, nullptr};
    QCoreApplication app(argc, argv);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelmot::app::ChargeTraductionsQt(app));
        state.PauseTiming();
        delete app.findChild<QTranslator*>();  // uninstalls it
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChargeTraductionsQt)->Unit(benchmark::kMicrosecond);
