#include "bench/offscreen_application.h"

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

}  // namespace

void use_offscreen_platform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_handler = qInstallMessageHandler(drop_raise_notice);
}
