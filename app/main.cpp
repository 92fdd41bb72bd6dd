// Kelvara: the desktop calendar and day planner.

#include "common/program_files.h"
#include "forms/main/main_window.h"
#include "models/main/clock.h"
#include "models/main/platform_choice.h"
#include "models/main/session.h"
#include "store/data_folder.h"
#include "widgets/chinese_locale.h"
#include "widgets/error_box.h"
#include "widgets/program_icon.h"
#include "widgets/skin.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <utility>

int main(int argc, char* argv[])
{
    // Decided before the application exists: it opens the platform at once.
    const std::string platform = choose_platform([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    use_chinese_locale(app);
    // The program's colours, not the desktop theme's: a dark theme would
    // otherwise write light text on the fields the windows paint white.
    skin::use_light_palette();
    use_program_icon(app);

    // The data lives where the helper looks for it too: beside the program,
    // or in the user's data folder.
    SessionFolders folders;
    if (!run_action(nullptr, [&folders] {
            folders.program_folder = own_program_folder();
            folders.data = choose_data_folder(folders.program_folder);
        }))
        return 1;
    SystemClock clock;
    TFRM_Date window(std::move(folders), clock);
    if (window.second_instance())
        return 0;
    if (window.start_failed())
        return 1;
    window.show();
    return window.exit_status(app.exec());
}
