#pragma once
// Tfrm_option, the options dialog: desktop shortcut, start with the system,
// the main window's opacity, the holiday marks and the week's first day; the note editor's font; the periodic task reminder.

#include "calendar/holiday_files.h"
#include "settings/option_choices.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class QTabWidget;

// What the dialog asks of the window that opened it.
struct OptionActions {
    // The slider moved: the main window takes this opacity (30-255) at once.
    std::function<void(int form_blend)> preview_opacity;
    // Stores the confirmed settings and does all that follows from them; false
    // when that failed (the failure shown over `dialog`), so the dialog stays open.
    std::function<bool(QWidget& dialog, const Settings& chosen)> confirm;
};

// The modal tool window on one page; the tabs of the other two are hidden, yet
// confirming takes the controls of all three that the user changed.
class Tfrm_option : public QDialog {
    Q_OBJECT
public:
    Tfrm_option(OptionPage page, const Settings& settings, OptionActions actions, QWidget* parent = nullptr);

    // The controls as confirming takes them.
    OptionChoices choices() const;

    // The line under the holiday controls: the years known ("2007–2027年") and
    // the holiday files not used, their reasons in its tooltip.
    void show_holiday_years(const std::vector<int>& years, const std::vector<RefusedHolidayFile>& refused);

    // The three lists of the editor page changed: the preview follows them.
    void RzFontComboBox1Change();
    // The slider moved.
    void TrackBar1Change();
    // "确定(&S)": confirm; closes unless the confirmation failed.
    void Button1Click();
    // "取消".
    void Button2Click();

private:
    QWidget* build_basic_page();
    QWidget* build_editor_page();
    QWidget* build_taskhint_page();
    void fill_editor_page();

    Settings settings_;    // as opened; confirming starts from it
    OptionChoices shown_;  // the controls as filled from settings_
    OptionActions actions_;

    QTabWidget* RzPageControl1;
    QCheckBox* cb_desktoplink;
    QCheckBox* cb_autorun;
    QSlider* TrackBar1;
    QCheckBox* cb_holiday_marks;
    QComboBox* cb_week_start;
    QLabel* lb_holiday_years;
    QFontComboBox* RzFontComboBox1;
    QComboBox* RzColorComboBox1;
    QComboBox* RzComboBox1;
    QPlainTextEdit* Memo1;
    QCheckBox* cb_taskhint;
    QSpinBox* Edit_taskhint;
};
