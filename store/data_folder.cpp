#include "store/data_folder.h"

#include "common/gbk.h"
#include "common/installation.h"
#include "common/program_files.h"
#include "common/user_data_folder.h"
#include "store/database_file.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One line of the refusal: the folder's role, its name and the reason.
std::string tried_line(const char* role, const std::string& folder, const std::string& reason)
{
    return std::string(role) + (folder.empty() ? "" : "“" + folder + "”") + "：" + reason;
}

DataFolderChoice refused(std::string folder, const std::vector<std::string>& lines)
{
    std::string text = lines.size() > 1
        ? "程序文件夹和用户数据文件夹都无法存放数据。请让其中一个可以写入，然后再启动程序。"
        : "用户数据文件夹无法存放数据。请让它可以写入，然后再启动程序。";
    for (const std::string& line : lines)
        text += "\n" + line;
    return {std::move(folder), std::move(text)};
}

} // namespace

DataFolderChoice choose_data_folder(const std::string& program_folder, bool installed,
                                    const DataFolderProbes& probes)
{
    const std::string program = with_trailing_separator(program_folder);
    std::vector<std::string> tried;
    if (!installed) {
        if (probes.holds_data_file(program))
            return {program, {}};
        const std::optional<std::string> refusal = probes.write_refusal(program);
        if (!refusal)
            return {program, {}};
        tried.push_back(tried_line("程序文件夹", program, *refusal));
    }
    const std::string user = probes.user_folder();
    if (user.empty()) {
        tried.push_back(tried_line("用户数据文件夹", user, "系统没有指明用户的文件夹"));
        return refused(program, tried);
    }
    if (const std::optional<std::string> refusal = probes.make_folder(user)) {
        tried.push_back(tried_line("用户数据文件夹", user, *refusal));
        return refused(user, tried);
    }
    return {user, {}};
}

DataFolderChoice choose_data_folder(const std::string& program_folder)
{
    const DataFolderProbes system {
        [](const std::string& folder) {
            std::error_code error;
            // A link counts too: opening the data file then judges it.
            const fs::file_type type = fs::symlink_status(path_from_utf8(folder + data_file_name), error).type();
            return type != fs::file_type::not_found && type != fs::file_type::none;
        },
        folder_write_refusal,
        user_data_folder,
        make_private_folder,
    };
    return choose_data_folder(program_folder, installed_build, system);
}
