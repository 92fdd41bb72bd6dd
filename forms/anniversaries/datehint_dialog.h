#pragma once
// Tfrm_datehint, the anniversary editor: the list of anniversaries, fields
// for one of them, and the buttons that add, change, remove and store.

#include "models/anniversaries/anniversary_list.h"

#include <QDialog>

#include <chrono>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TSQLiteDatabase;

// The modal window "纪念日提醒". It edits a copy of the anniversary table;
// only "确定(&S)" stores the copy, as the table's whole new content.
class Tfrm_datehint : public QDialog {
    Q_OBJECT
public:
    // Reads the table into the list (a failure is thrown and no window opens).
    // `today` is marked in the date field's calendar and shown while the list is empty.
    Tfrm_datehint(TSQLiteDatabase& db, std::chrono::year_month_day today, QWidget* parent = nullptr);

    const AnniversaryList& list() const { return list_; }

    // Grid row `row` (1 and on) selected: the fields show it unless the list is empty.
    void RzStringGrid1Click(int row);
    // Button3 "增加(&A)": the fields added as an anniversary.
    void Button3Click();
    // bt_edit "修改(&E)": the fields written over the selected anniversary.
    void bt_editClick();
    // bt_del "删除(&D)": the selected anniversary removed.
    void bt_delClick();
    // "确定(&S)": stores the list and closes; a failed save keeps the window
    // open with its list, the table as it was.
    void Button1Click();

private:
    void show_list();
    void show_fields(const AnniversaryRow& row);
    // The lunar date of the date field and the note on what the fields hold.
    void show_field_notes();
    // The row the fields make, nothing when the description is blank; the
    // days field's text is settled first.
    std::optional<AnniversaryRow> fields();
    void refuse_blank_description();

    TSQLiteDatabase& db_;
    AnniversaryList list_;
    QTableWidget* grid_;
    QDateEdit* date_;
    QSpinBox* days_;
    QComboBox* state_;
    QComboBox* kind_;
    QLabel* lunar_;
    QLabel* note_;
    QPlainTextEdit* desc_;
    QPushButton* bt_edit_;
    QPushButton* bt_del_;
};

// Opens the anniversary editor modally on the stored table. A failure to read
// the table is thrown before any window opens.
void show_datehint(QWidget* parent, TSQLiteDatabase& db, std::chrono::year_month_day today);
