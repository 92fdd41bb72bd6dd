#include "widgets/skin.h"

#include "common/font_face.h"
#include "widgets/conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

#include <vector>

namespace skin {

namespace {

// What the font database holds of a family.
FaceOnHand on_hand(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    FaceOnHand face {family.toStdString(), !styles.isEmpty(), false};
    for (const QString& style : styles)
        face.has_bold_face = face.has_bold_face || QFontDatabase::bold(family, style);
    return face;
}

const QStringList& cjk_stand_ins()
{
    static const QStringList faces = [] {
        QStringList list;
        for (const std::string& face : cjk_stand_in_faces)
            list << qt_text(face);
        return list;
    }();
    return faces;
}

} // namespace

QPalette light_palette()
{
    // Qt's own light colours, which a desktop without a theme shows.
    const QColor window(239, 239, 239);
    const QColor text(0, 0, 0);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabled_text(190, 190, 190);
    QColor placeholder = text;
    placeholder.setAlpha(128);

    QPalette palette;
    const auto all = [&palette](QPalette::ColorRole role, const QColor& colour) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, colour);
    };
    all(QPalette::Window, window);
    all(QPalette::WindowText, text);
    all(QPalette::Base, Qt::white);
    all(QPalette::AlternateBase, window);
    all(QPalette::ToolTipBase, QColor(255, 255, 220));
    all(QPalette::ToolTipText, text);
    all(QPalette::PlaceholderText, placeholder);
    all(QPalette::Text, text);
    all(QPalette::Button, window);
    all(QPalette::ButtonText, text);
    all(QPalette::BrightText, Qt::white);
    all(QPalette::Light, window.lighter(150));
    all(QPalette::Midlight, mid.lighter(110));
    all(QPalette::Dark, dark);
    all(QPalette::Mid, mid);
    all(QPalette::Shadow, shadow);
    all(QPalette::Highlight, QColor(48, 140, 198));
    all(QPalette::HighlightedText, Qt::white);
    all(QPalette::Link, QColor(0, 0, 255));
    all(QPalette::LinkVisited, QColor(255, 0, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled_text);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

void use_light_palette()
{
    QApplication::setPalette(light_palette());
}

QFont font_of_face(const QString& face, const QStringList& stand_ins, bool bold)
{
    static QHash<QString, QStringList> decided;
    const QString key = QStringList {face, stand_ins.join(u'\n'), bold ? "bold" : ""}.join(u'\n');
    auto found = decided.constFind(key);
    if (found == decided.constEnd()) {
        std::vector<FaceOnHand> faces {on_hand(face)};
        for (const QString& stand_in : stand_ins)
            faces.push_back(on_hand(stand_in));
        const std::optional<std::string> chosen = face_to_draw_with(faces, bold);
        found = decided.insert(key, chosen ? QStringList {qt_text(*chosen)} : QStringList {face} + stand_ins);
    }
    QFont font;
    font.setFamilies(*found);
    return font;
}

QFont named_font(const QString& face)
{
    return font_of_face(face, cjk_stand_ins(), false);
}

QFont named_font(const QString& face, int pixel_size, bool bold)
{
    QFont font = font_of_face(face, cjk_stand_ins(), bold);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

QFont ui_font(int pixel_size, bool bold)
{
    return named_font("微软雅黑", pixel_size, bold);
}

QFont ui_font_pt(int point_size)
{
    QFont font = named_font("微软雅黑");
    font.setPointSize(point_size);
    return font;
}

} // namespace skin
