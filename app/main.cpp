// Kelvara: the desktop calendar and day planner.

#include "app/clock.h"
#include "app/main_window.h"
#include "ui/chinese_locale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    use_chinese_locale(app);

    SystemClock clock;
    TFRM_Date window(QCoreApplication::applicationDirPath().toStdString(), clock);
    if (window.second_instance())
        return 0;
    if (window.start_failed())
        return 1;
    window.show();
    const int code = app.exec();
    // What the shutdown step could not store was reported; the status says so too.
    return window.shutdown_failed() ? 1 : code;
}
