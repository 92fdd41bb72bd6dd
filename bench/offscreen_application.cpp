#include "bench/offscreen_application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler default_handler = nullptr;

void drop_raise_notice(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("does not support raise()")))
        default_handler(type, context, text);
}

void use_offscreen_platform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_handler = qInstallMessageHandler(drop_raise_notice);
}

}  // namespace

int run_offscreen(int& argc, char** argv, const std::function<int()>& body)
{
    use_offscreen_platform();
    QApplication app(argc, argv);
    return body();
}

int run_offscreen_benchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    return run_offscreen(argc, argv, [&] {
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
