// The main window's day note: the note editor opened on it.

#include "forms/main/main_window.h"

#include "forms/notes/note_area.h"
#include "forms/notes/note_editor.h"
#include "forms/notes/note_manager.h"
#include "models/main/day_model.h"
#include "settings/option_choices.h"
#include "store/day_key.h"
#include "widgets/controls.h"
#include "widgets/conversions.h"
#include "widgets/error_box.h"

void TFRM_Date::Memo_noteDblClick()
{
    if (!day_.note.note_readable()) {
        show_refusal(this, qt_text(unreadable_note_refusal));
        return;
    }
    const QString date = QString::fromStdString(date_text(day_.month.selected_date()));
    QString text = QString::fromStdString(day_.note.text());
    // "编辑器设置": the options on their editor page; the editor then takes the
    // note font in force, confirmed or not.
    auto editor_settings = [this]() -> std::optional<Settings> {
        show_option(OptionPage::editor);
        return state_.settings;
    };
    if (show_noteedit(this, text, date, QString::fromUtf8("Kelvara备忘录"), state_.settings, editor_settings) != 1)
        return;
    run_action(this, [&] { day_.note.confirm_note(text.toStdString()); });
}

// The note manager; once it has closed, the month refilled and the note area
// loaded with what the manager left.
void TFRM_Date::Button9Click()
{
    run_action(this, [this] {
        day_.managers.open_note_manager([this] { show_note_manage(day_.note, state_.database, this); });
    });
}
