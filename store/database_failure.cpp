#include "store/database_failure.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace {

struct Explanation {
    int code;  // an extended code, or a primary one that stands for all of its kind
    std::string_view sentence;
};

// An extended code with an entry of its own wins over its primary code: a
// data file moved away or deleted while open is reported by SQLite as
// read-only (its "moved" variant), and the user must be told it is gone.
constexpr Explanation explanations[] = {
    {SQLITE_READONLY_DBMOVED,
     "数据文件已被移走或删除，这次修改未能保存。请把数据文件连同程序文件夹放回原处，然后再试一次。"},
    {SQLITE_READONLY_DIRECTORY,
     "数据文件所在的文件夹不允许写入，这次修改未能保存。请让程序文件夹可以写入，然后再试一次。"},
    {SQLITE_READONLY,
     "数据文件是只读的，这次修改未能保存。请去掉数据文件的只读属性或取得写入它的权限，然后再试一次。"},
    {SQLITE_BUSY,
     "数据文件正被另一个程序锁定，这次操作未能完成。请等那个程序用完数据文件（或关闭它），然后再试一次。"},
    {SQLITE_LOCKED,
     "数据文件正被另一个程序锁定，这次操作未能完成。请等那个程序用完数据文件（或关闭它），然后再试一次。"},
    {SQLITE_FULL, "磁盘已满，这次修改未能保存。请在数据文件所在的磁盘上腾出空间，然后再试一次。"},
    {SQLITE_IOERR,
     "读写数据文件时磁盘出错，这次操作未能完成。请检查数据文件所在的磁盘或设备是否仍然可用，然后再试一次。"},
    {SQLITE_CORRUPT,
     "数据文件已损坏，这次操作未能完成。请关闭Kelvara，用备份替换数据文件，或将它移到别处后再启动Kelvara以新建数据文件。"},
    {SQLITE_NOTADB,
     "数据文件已损坏，这次操作未能完成。请关闭Kelvara，用备份替换数据文件，或将它移到别处后再启动Kelvara以新建数据文件。"},
    {SQLITE_CANTOPEN,
     "数据文件或它所在的文件夹无法打开，这次操作未能完成。请确认程序文件夹仍在原处并且可以读写，然后再试一次。"},
};

} // namespace

// A data file emptied or replaced while the program runs lacks its tables;
// SQLite reports that as a plain error, known by its message.
constexpr std::string_view missing_table = "no such table";
constexpr std::string_view missing_table_sentence =
    "数据文件中缺少Kelvara的表（它可能被别的程序清空或替换了），这次操作未能完成。"
    "请关闭Kelvara，用备份替换数据文件，或将它移到别处后再启动Kelvara以新建数据文件。";

std::string explained_failure(int code, std::string_view detail)
{
    if ((code & 0xff) == SQLITE_ERROR && detail.find(missing_table) != std::string_view::npos)
        return std::string(missing_table_sentence) + "\n" + std::string(detail);
    const auto explains = [](int wanted) {
        return [wanted](const Explanation& e) { return e.code == wanted; };
    };
    const Explanation* found = std::find_if(std::begin(explanations), std::end(explanations), explains(code));
    if (found == std::end(explanations))
        found = std::find_if(std::begin(explanations), std::end(explanations), explains(code & 0xff));
    if (found == std::end(explanations))
        return std::string(detail);
    return std::string(found->sentence) + "\n" + std::string(detail);
}
