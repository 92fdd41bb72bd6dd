#pragma once
// Rows of the data file's tables, as the program reads and writes them.
// Every value is text, stored exactly as held here (UTF-8).

#include <string>

// One task of one day (table zor_schedule).
struct TaskRow {
    std::string lb;      // category letter "A" to "D"
    std::string sState;  // "进行中" or "已完成"
    std::string sItem;   // the task text

    bool operator==(const TaskRow&) const = default;
};

// One anniversary (table zor_jnr).
struct AnniversaryRow {
    std::string sDate;   // "yyyy-mm-dd"
    std::string txDays;  // two digits, "01" to "99"
    std::string sState;  // "开启" or "关闭"
    std::string Desc;
    std::string sourcebz = "0";  // how it comes back: "0" once, "1" yearly, "2" yearly by the lunar date

    bool operator==(const AnniversaryRow&) const = default;
};
