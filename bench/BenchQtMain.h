#pragma once
// The entry of a benchmark of Qt models and widgets: an application object, without a screen unless the
// environment names a platform, around the benchmarks and their table.

#include "bench/BenchRatio.h"

#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#define TESSEL_BENCH_QT_MAIN_IN(order)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
        {                                                                                                              \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        }                                                                                                              \
        QApplication application(argc, argv);                                                                          \
        return ::tessel::bench::RunWithTable(argc, argv, order);                                                       \
    }
#define TESSEL_BENCH_QT_MAIN() TESSEL_BENCH_QT_MAIN_IN(::tessel::bench::Order::Interleaved)
