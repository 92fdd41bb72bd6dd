#pragma once
// Tfrm_note_manage, the note manager window: the tree of the days with a note
// and the chosen day's note, edited in place. Its state and sequences live in
// NoteManagerModel.

#include "models/notes/note_manager_model.h"

#include <QDialog>

class DayTreeView;
class QPlainTextEdit;

class Tfrm_note_manage : public QDialog {
    Q_OBJECT
public:
    // The window over the days' notes `days`, its tree (the days with a note)
    // read from `db`; no node chosen.
    Tfrm_note_manage(NoteDays& days, TSQLiteDatabase& db, QWidget* parent = nullptr);

    const NoteManagerModel& model() const { return model_; }

    // The window closes, by "关闭", the close box, Enter or Esc: a changed note
    // is stored first. When that fails, a box offers to close without storing
    // or to stay (the default).
    void done(int result) override;

private:
    // A node chosen in the tree RzTreeView1: a changed note stored, the node's note shown.
    void RzTreeView1Change(const DayTreeNode* node);
    // The text Memo1 typed in: the note changed.
    void Memo1Change();
    // Button1 "关闭": closes the window (done stores a changed note).
    void Button1Click();
    // Shows the model's text; putting it in is not the user's change.
    void show_text();

    NoteManagerModel model_;
    DayTreeView* RzTreeView1_;
    QPlainTextEdit* Memo1_;
};

// Shows the note manager modally over `parent`, destroys it once it has
// closed, however it closed, and hands the memory it took back to the system.
void show_note_manage(NoteDays& days, TSQLiteDatabase& db, QWidget* parent);
