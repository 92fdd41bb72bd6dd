#include "models/anniversaries/anniversary_list.h"

#include "common/text.h"

namespace {

bool is_blank_row(const AnniversaryRow& row) { return is_blank(row.sDate); }

// The row the fields make: the description trimmed; nothing when it is blank.
std::optional<AnniversaryRow> row_of(const AnniversaryRow& fields)
{
    std::optional<std::string> desc = accepted_anniversary_desc(fields.Desc);
    if (!desc)
        return std::nullopt;
    AnniversaryRow row = fields;
    row.Desc = std::move(*desc);
    return row;
}

} // namespace

AnniversaryList::AnniversaryList() : rows_(1) {}

std::string_view AnniversaryList::kind_cell(int row) const
{
    const AnniversaryRow& cells = this->row(row);
    return is_blank_row(cells) ? std::string_view() : kind_text(anniversary_kind(cells.sourcebz));
}

bool AnniversaryList::is_empty() const
{
    return is_blank_row(rows_.back());
}

bool AnniversaryList::select(int row)
{
    if (row < 1 || row >= row_count())
        return false;
    current_ = row;
    return true;
}

std::optional<AnniversaryRow> AnniversaryList::current_fields() const
{
    if (is_empty())
        return std::nullopt;
    return row(current_);
}

void AnniversaryList::load(const std::vector<AnniversaryRow>& rows)
{
    rows_.assign(1, AnniversaryRow {});
    for (const AnniversaryRow& stored : rows) {
        if (!is_blank_row(rows_.front()))
            rows_.emplace_back();
        rows_.back() = stored;
    }
    current_ = 1;
    can_change_ = !rows.empty();
}

bool AnniversaryList::add(const AnniversaryRow& fields)
{
    std::optional<AnniversaryRow> row = row_of(fields);
    if (!row)
        return false;
    if (!is_empty())
        rows_.emplace_back();
    rows_.back() = std::move(*row);
    can_change_ = true;
    return true;
}

bool AnniversaryList::change_current(const AnniversaryRow& fields)
{
    std::optional<AnniversaryRow> row = row_of(fields);
    if (!row || !can_change_)
        return false;
    rows_.at(static_cast<std::size_t>(current_ - 1)) = std::move(*row);
    return true;
}

bool AnniversaryList::remove_current()
{
    if (!can_change_)
        return false;
    if (rows_.size() == 1) {
        rows_.front() = {};
        can_change_ = false;
        return true;
    }
    rows_.erase(rows_.begin() + (current_ - 1));
    if (current_ >= row_count())
        current_ = row_count() - 1;
    return true;
}

std::vector<AnniversaryRow> AnniversaryList::rows_to_save() const
{
    if (is_blank_row(rows_.front()))
        return {};
    std::vector<AnniversaryRow> rows = rows_;
    for (AnniversaryRow& row : rows) {
        if (trimmed(row.txDays).size() == 1)
            // Appended, not put in front ("0" + text), which GCC's optimiser
            // misjudges in Release as an overflowing copy.
            row.txDays = std::string(1, '0').append(trimmed(row.txDays));
    }
    return rows;
}
