#include "widgets/chinese_locale.h"

#include <QCoreApplication>
#include <QTranslator>

QLocale chinese_locale()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

bool use_chinese_locale(QCoreApplication& app)
{
    QLocale::setDefault(chinese_locale());

    // Built into the program (widgets/CMakeLists.txt): the system's own file
    // may be missing, and a Windows download has none.
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(qt_chinese_translation))) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}
