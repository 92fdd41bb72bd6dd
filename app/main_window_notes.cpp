// The main window's day note: load, store, and the note editor.

#include "app/main_window.h"

#include "app/error_box.h"
#include "notes/note_area.h"
#include "notes/note_editor.h"
#include "notes/note_store.h"
#include "store/day_key.h"

namespace {

// Notes keep their inner line breaks as CR LF in the data file.
std::string stored_text(const QPlainTextEdit* memo)
{
    return memo->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")).toStdString();
}

QString shown_text(const std::string& stored)
{
    return QString::fromStdString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void TFRM_Date::load_note(QPlainTextEdit* memo, const std::string& day_key)
{
    memo->clear();
    memo->setPlainText(shown_text(load_day_note(state_.database, day_key)));
}

void TFRM_Date::savedata2fx_note2(QPlainTextEdit* memo, const std::string& day_key)
{
    replace_day_note(state_.database, day_key, stored_text(memo));
}

void TFRM_Date::savedata2fx_note(QPlainTextEdit* memo, const std::string& day_key)
{
    savedata2fx_note2(memo, day_key);
    fill_month(selected_date());
}

void TFRM_Date::Memo_noteDblClick()
{
    const QString date = QString::fromStdString(date_text(selected_date()));
    QString text = Memo_note->toPlainText();
    if (show_noteedit(this, text, date, QString::fromUtf8("Kelvara备忘录"), state_.settings) != 1)
        return;
    Memo_note->setPlainText(text);
    run_action(this, [this] { savedata2fx_note(Memo_note, state_.sel_daykey); });
}
