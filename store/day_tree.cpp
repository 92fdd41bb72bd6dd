#include "store/day_tree.h"

#include "store/sqlite_database.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace {

// The number an eight-digit key spells, or -1 for anything else.
int key_value(std::string_view key)
{
    if (key.size() != 8)
        return -1;
    int value = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool names_a_day(int value)
{
    using namespace std::chrono;
    const year_month_day date {year {value / 10000}, month {unsigned(value / 100 % 100)}, day {unsigned(value % 100)}};
    return date.ok();
}

// Sorts eight-digit numbers (below 2^27) in three passes of nine bits each:
// linear in the number of keys, of which a manager reads tens of thousands.
void sort_keys(std::vector<int>& values)
{
    constexpr int bits = 9;
    constexpr int mask = (1 << bits) - 1;
    std::vector<int> sorted(values.size());
    for (int shift = 0; shift < 3 * bits; shift += bits) {
        std::array<std::size_t, mask + 2> start {};
        for (int value : values)
            ++start[std::size_t((value >> shift) & mask) + 1];
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (int value : values)
            sorted[start[std::size_t((value >> shift) & mask)]++] = value;
        values.swap(sorted);
    }
}

// The end of the run of `first`'s values that share value / `unit` with it,
// in a sorted range.
std::vector<int>::const_iterator run_end(std::vector<int>::const_iterator first,
                                         std::vector<int>::const_iterator last, int unit)
{
    const int key = *first / unit;
    return std::find_if(first, last, [&](int value) { return value / unit != key; });
}

// How many runs of values sharing value / `unit` a sorted range holds.
std::size_t run_count(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last, int unit)
{
    std::size_t count = 0;
    for (; first != last; first = run_end(first, last, unit))
        ++count;
    return count;
}

// The tree of the day-key values (-1 for a key that is not eight digits).
// Sorting the numbers sorts the texts: every level's text has a fixed number
// of digits. Each list of nodes is sized once: tens of thousands of days are
// placed per opening.
std::vector<DayTreeNode> tree_of(std::vector<int> values)
{
    std::erase_if(values, [](int value) { return value < 0 || !names_a_day(value); });
    // The managers' queries give the days in order already, read from the index.
    if (!std::is_sorted(values.begin(), values.end()))
        sort_keys(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());

    const auto last = values.cend();
    std::vector<DayTreeNode> years;
    years.reserve(run_count(values.cbegin(), last, 10000));
    for (auto year_first = values.cbegin(); year_first != last;) {
        const auto year_last = run_end(year_first, last, 10000);
        const int year = *year_first / 10000;
        DayTreeNode& year_node = years.emplace_back(DayTreeNode {DayTreeNode::Level::year, year * 10000, {}});
        year_node.children.reserve(run_count(year_first, year_last, 100));
        for (auto month_first = year_first; month_first != year_last;) {
            const auto month_last = run_end(month_first, year_last, 100);
            DayTreeNode& month_node
                = year_node.children.emplace_back(DayTreeNode {DayTreeNode::Level::month, *month_first / 100 * 100, {}});
            month_node.children.reserve(std::size_t(month_last - month_first));
            for (auto day = month_first; day != month_last; ++day)
                month_node.children.push_back({DayTreeNode::Level::day, *day, {}});
            month_first = month_last;
        }
        year_first = year_last;
    }
    return years;
}

} // namespace

std::string day_key_of(const DayTreeNode& day)
{
    std::string key(8, '0');
    for (int i = 7, number = day.value; i >= 0 && number > 0; --i, number /= 10)
        key[std::size_t(i)] = char('0' + number % 10);
    return key;
}

std::vector<DayTreeNode> day_tree(const std::vector<std::string>& keys)
{
    std::vector<int> values;
    values.reserve(keys.size());
    for (const std::string& key : keys)
        values.push_back(key_value(key));
    return tree_of(std::move(values));
}

std::vector<DayTreeNode> read_day_tree(TSQLiteDatabase& db, const char* days_query)
{
    // The days as they come: tens of thousands of keys held as text first
    // would take megabytes more for a moment.
    std::vector<int> values;
    db.read_each_text(days_query, [&](std::string_view key) { values.push_back(key_value(key)); });
    return tree_of(std::move(values));
}
