#pragma once
// The program speaks Simplified Chinese whatever the system's language.

#include <QLocale>

class QCoreApplication;

// Simplified Chinese as written in China.
QLocale chinese_locale();

// Qt's Chinese translations as the programs carry them, a resource.
inline constexpr const char* qt_chinese_translation = ":/translations/qtbase_zh_CN.qm";

// Makes the Chinese locale the default for dates and numbers and installs Qt's
// own Chinese texts (message-box buttons, context menus, calendars) on `app`,
// from the translations built into the program. Returns false when they
// could not be read; Qt's texts then stay English.
bool use_chinese_locale(QCoreApplication& app);
