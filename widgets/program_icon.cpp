#include "widgets/program_icon.h"

#include <QApplication>
#include <QDirIterator>

QIcon program_icon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/kelvara"), {QStringLiteral("kelvara-*.png")});
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

void use_program_icon(QApplication& app)
{
    app.setWindowIcon(program_icon());
}
