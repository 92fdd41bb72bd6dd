#pragma once
// The anniversary editor's working list: a copy of the anniversary table that
// adding, changing and removing touch; confirming stores the copy whole.

#include "models/anniversaries/anniversary_fields.h"
#include "store/rows.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Five text columns (date, days ahead, state, kind, description) under a fixed
// header row 0; rows 1 and on hold the anniversaries in table order. There is
// always at least one row: an empty list is one blank row. A row is blank when
// its date cell, trimmed, is empty.
class AnniversaryList {
public:
    static constexpr std::array<std::string_view, 5> header {"纪念日", "提前提醒天数", "状态", "重复", "纪念日说明"};

    // Header and one blank row; row 1 current; change and remove disabled.
    AnniversaryList();

    // Rows including the header: 2 or more.
    int row_count() const { return static_cast<int>(rows_.size()) + 1; }
    // Row `row` (1 to row_count() - 1); its kind cell shows kind_text of its sourcebz.
    const AnniversaryRow& row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }
    // The kind cell of row `row`: the kind's text, empty in a blank row.
    std::string_view kind_cell(int row) const;
    // True when the last row is blank: the list holds no anniversary.
    bool is_empty() const;

    // The row the user last selected, 1 to row_count() - 1.
    int current_row() const { return current_; }
    // Makes `row` current; rows outside 1 to row_count() - 1 are ignored.
    bool select(int row);
    // What the fields show for the current row; nothing while the list is empty.
    std::optional<AnniversaryRow> current_fields() const;

    // Whether "修改(&E)" and "删除(&D)" are enabled.
    bool can_change() const { return can_change_; }

    // Replaces the list with the stored rows in order. A row is appended only
    // while the first row is not blank; otherwise the last row is filled again.
    void load(const std::vector<AnniversaryRow>& rows);

    // Puts the fields (description trimmed) in the blank last row or appends
    // them; the current row stays. False, and nothing changed, when the
    // description is blank.
    bool add(const AnniversaryRow& fields);
    // Overwrites the current row from the fields as add() does. False, and
    // nothing changed, when the description is blank or changing is disabled.
    bool change_current(const AnniversaryRow& fields);
    // Removes the current row; the only row is emptied instead, which
    // disables change and remove. False when removing is disabled.
    bool remove_current();

    // The rows to store, in list order, each day count zero-padded to two
    // digits: none when the first row is blank.
    std::vector<AnniversaryRow> rows_to_save() const;

private:
    std::vector<AnniversaryRow> rows_;  // rows 1 and on
    int current_ = 1;
    bool can_change_ = false;
};
