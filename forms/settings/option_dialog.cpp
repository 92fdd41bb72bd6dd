#include "forms/settings/option_dialog.h"

#include "models/notes/note_font.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr char preview_text[] = "Kelvara是一款绿色免费、小巧实用的日历计划管理软件！";
constexpr char taskhint_explanation[] = "    开启该功能后，将以设置的时间间隔为周期，对当天任务完成情况进行实时提醒。";

QLabel* add_label(QWidget* page, const char* text, QPoint where)
{
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->move(where);
    label->adjustSize();
    return label;
}

QCheckBox* add_check_box(QWidget* page, const char* name, const char* text, QRect place)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), page);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QIcon colour_swatch(Rgb rgb)
{
    QPixmap swatch(16, 12);
    swatch.fill(qt_colour(rgb));
    return QIcon(swatch);
}

} // namespace

Tfrm_option::Tfrm_option(OptionPage page, const Settings& settings, OptionActions actions, QWidget* parent)
    : QDialog(parent), settings_(settings), actions_(std::move(actions))
{
    setObjectName("frm_option");
    make_tool_dialog(*this, 307, 298);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    RzPageControl1->setGeometry(8, 8, 291, 239);
    QWidget* basic = build_basic_page();
    QWidget* editor = build_editor_page();
    QWidget* taskhint = build_taskhint_page();
    const struct {
        OptionPage page;
        QWidget* sheet;
        const char* caption;
        QWidget* first;  // takes the keys when its page is shown
    } pages[] = {
        {OptionPage::basic, basic, "基本设置", cb_desktoplink},
        {OptionPage::editor, editor, "备忘录编辑器", RzFontComboBox1},
        {OptionPage::taskhint, taskhint, "任务提醒", cb_taskhint},
    };
    for (const auto& p : pages)
        RzPageControl1->addTab(p.sheet, QString::fromUtf8(p.caption));

    connect(make_button(this, "Button1", QString::fromUtf8("确定(&S)"), {143, 260, 75, 25}), &QPushButton::clicked,
            this, &Tfrm_option::Button1Click);
    connect(make_button(this, "Button2", QString::fromUtf8("取消"), {224, 260, 75, 25}), &QPushButton::clicked,
            this, &Tfrm_option::Button2Click);
    findChild<QPushButton*>("Button1")->setDefault(true);

    Memo1->setPlainText(QString::fromUtf8(preview_text));
    fill_editor_page();

    cb_desktoplink->setChecked(flag_on(settings.desktoplink));
    cb_autorun->setChecked(flag_on(settings.autorun));
    cb_holiday_marks->setChecked(holiday_marks_shown(settings));
    cb_week_start->setCurrentIndex(week_starts_monday(settings) ? 1 : 0);
    show_holiday_years(built_in_holidays().years(), {});
    cb_taskhint->setChecked(flag_on(settings.taskhint_use));
    Edit_taskhint->setValue(settings.taskhint_time);

    setWindowTitle(qt_text(option_caption(page)));
    for (int i = 0; i < RzPageControl1->count(); ++i) {
        const bool shown = pages[i].page == page;
        RzPageControl1->setTabVisible(i, shown);
        if (shown) {
            RzPageControl1->setCurrentIndex(i);
            pages[i].first->setFocus();
        }
    }

    connect(TrackBar1, &QSlider::valueChanged, this, &Tfrm_option::TrackBar1Change);
    TrackBar1->setValue(settings.form_blend);
    TrackBar1Change();
    shown_ = choices();
}

QWidget* Tfrm_option::build_basic_page()
{
    auto* sheet = new QWidget;
    sheet->setObjectName("TabSheet1");
    cb_desktoplink = add_check_box(sheet, "cb_desktoplink", "在桌面上创建快捷方式", {20, 18, 240, 20});
    cb_autorun = add_check_box(sheet, "cb_autorun", "开机时启动软件", {20, 46, 240, 20});
    add_label(sheet, "主窗体透明度：", {20, 84});
    TrackBar1 = new QSlider(Qt::Horizontal, sheet);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(16, 106, 250, 32);
    TrackBar1->setRange(30, 255);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    cb_holiday_marks = add_check_box(sheet, "cb_holiday_marks", "显示法定节假日（休/班）", {20, 142, 240, 20});
    add_label(sheet, "每周第一天：", {20, 170});
    cb_week_start = new QComboBox(sheet);
    cb_week_start->setObjectName("cb_week_start");
    cb_week_start->addItems({QStringLiteral("星期日"), QStringLiteral("星期一")});
    cb_week_start->setGeometry(104, 167, 80, 22);
    lb_holiday_years = new QLabel(sheet);
    lb_holiday_years->setObjectName("lb_holiday_years");
    lb_holiday_years->setGeometry(20, 193, 262, 17);
    return sheet;
}

QWidget* Tfrm_option::build_editor_page()
{
    auto* sheet = new QWidget;
    sheet->setObjectName("TabSheet6");
    add_label(sheet, "字体类型：", {16, 14});
    RzFontComboBox1 = new QFontComboBox(sheet);
    RzFontComboBox1->setObjectName("RzFontComboBox1");
    // A list of the installed faces, never a field to type a name into.
    RzFontComboBox1->setEditable(false);
    RzFontComboBox1->setGeometry(84, 10, 180, 22);

    add_label(sheet, "字体颜色：", {16, 44});
    RzColorComboBox1 = new QComboBox(sheet);
    RzColorComboBox1->setObjectName("RzColorComboBox1");
    RzColorComboBox1->setGeometry(84, 40, 180, 22);
    for (const NamedColour& colour : note_basic_colours)
        RzColorComboBox1->addItem(colour_swatch(colour.rgb), qt_text(colour.name),
                                  QString::fromStdString(note_fontcolor_of(colour.rgb)));

    add_label(sheet, "字体大小：", {16, 74});
    RzComboBox1 = new QComboBox(sheet);
    RzComboBox1->setObjectName("RzComboBox1");
    RzComboBox1->setGeometry(84, 70, 180, 22);
    for (const int size : note_font_sizes)
        RzComboBox1->addItem(QString::number(size));

    Memo1 = new QPlainTextEdit(sheet);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(32, 104, 220, 63);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, skin::pale_yellow);
    Memo1->setPalette(pal);
    return sheet;
}

QWidget* Tfrm_option::build_taskhint_page()
{
    auto* sheet = new QWidget;
    sheet->setObjectName("TabSheet7");
    QLabel* explanation = add_label(sheet, taskhint_explanation, {12, 10});
    explanation->setWordWrap(true);
    explanation->setGeometry(12, 10, 260, 48);
    cb_taskhint = add_check_box(sheet, "cb_taskhint", "启用任务提醒功能", {16, 66, 200, 20});
    add_label(sheet, "时间间隔：", {16, 100});
    Edit_taskhint = new QSpinBox(sheet);
    Edit_taskhint->setObjectName("Edit_taskhint");
    Edit_taskhint->setGeometry(84, 96, 60, 22);
    Edit_taskhint->setRange(1, 24);
    add_label(sheet, "小时", {150, 100});
    return sheet;
}

// Selects the note font of the settings in the three lists; what a list does
// not hold stays unselected, and the preview then shows the setting as the
// note editor would. A face that is not installed selects the face the note
// editor draws with in its place. Confirming changes only what the user changed.
void Tfrm_option::fill_editor_page()
{
    const NoteFont note = note_font_of(settings_);
    const QFont face = skin::named_font(QString::fromStdString(note.face));
    int face_index = RzFontComboBox1->findText(QString::fromStdString(note.face), Qt::MatchFixedString);
    if (face_index < 0)
        face_index = RzFontComboBox1->findText(QFontInfo(face).family(), Qt::MatchFixedString);
    RzFontComboBox1->setCurrentIndex(face_index);
    // The colour as a number: "016711680" is the default blue.
    const std::optional<Rgb> colour = note_fontcolor_rgb(settings_.note_fontcolor);
    RzColorComboBox1->setCurrentIndex(
        colour ? RzColorComboBox1->findData(QString::fromStdString(note_fontcolor_of(*colour))) : -1);
    RzComboBox1->setCurrentIndex(RzComboBox1->findText(QString::number(settings_.note_fontsize)));

    QFont font = face;
    font.setPointSize(note.size_pt);
    Memo1->setFont(font);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Text, qt_colour(note.color));
    Memo1->setPalette(pal);
    RzFontComboBox1Change();

    for (QComboBox* list : {static_cast<QComboBox*>(RzFontComboBox1), RzColorComboBox1, RzComboBox1})
        connect(list, &QComboBox::currentIndexChanged, this, &Tfrm_option::RzFontComboBox1Change);
}

void Tfrm_option::RzFontComboBox1Change()
{
    QFont font = Memo1->font();
    if (RzFontComboBox1->currentIndex() >= 0)
        font.setFamilies(skin::named_font(RzFontComboBox1->currentText()).families());
    if (RzComboBox1->currentIndex() >= 0)
        if (const auto size = font_size_of(RzComboBox1->currentText().toStdString()); size && *size > 0)
            font.setPointSize(*size);
    Memo1->setFont(font);
    if (RzColorComboBox1->currentIndex() >= 0) {
        const Rgb rgb = note_rgb_of(RzColorComboBox1->currentData().toString().toStdString());
        QPalette pal = Memo1->palette();
        pal.setColor(QPalette::Text, qt_colour(rgb));
        Memo1->setPalette(pal);
    }
}

void Tfrm_option::TrackBar1Change()
{
    if (actions_.preview_opacity)
        actions_.preview_opacity(TrackBar1->value());
}

void Tfrm_option::show_holiday_years(const std::vector<int>& years, const std::vector<RefusedHolidayFile>& refused)
{
    const std::string known = holiday_years_text(years);
    QString text = QStringLiteral("节假日安排：") + (known.empty() ? QStringLiteral("无") : qt_text(known));
    QStringList names;
    QStringList reasons;
    for (const RefusedHolidayFile& file : refused) {
        names << qt_text(file.file_name);
        reasons << qt_text(file.file_name + "：" + file.reason);
    }
    if (!names.isEmpty())
        text += QStringLiteral("（未使用：") + names.join(QStringLiteral("、")) + QStringLiteral("）");
    lb_holiday_years->setText(
        lb_holiday_years->fontMetrics().elidedText(text, Qt::ElideRight, lb_holiday_years->width()));
    lb_holiday_years->setToolTip(reasons.isEmpty() ? QString() : text + QLatin1Char('\n') + reasons.join(QLatin1Char('\n')));
}

OptionChoices Tfrm_option::choices() const
{
    OptionChoices chosen;
    chosen.holiday_marks = cb_holiday_marks->isChecked();
    chosen.week_monday = cb_week_start->currentIndex() == 1;
    chosen.desktoplink = cb_desktoplink->isChecked();
    chosen.autorun = cb_autorun->isChecked();
    chosen.form_blend = TrackBar1->value();
    chosen.taskhint_use = cb_taskhint->isChecked();
    chosen.taskhint_time = Edit_taskhint->value();
    if (RzFontComboBox1->currentIndex() >= 0)
        chosen.fontname = RzFontComboBox1->currentText().toStdString();
    if (RzColorComboBox1->currentIndex() >= 0)
        chosen.fontcolor = RzColorComboBox1->currentData().toString().toStdString();
    if (RzComboBox1->currentIndex() >= 0)
        chosen.fontsize = RzComboBox1->currentText().toStdString();
    return chosen;
}

void Tfrm_option::Button1Click()
{
    if (actions_.confirm && !actions_.confirm(*this, confirmed_settings(settings_, shown_, choices())))
        return;
    accept();
}

void Tfrm_option::Button2Click()
{
    reject();
}
