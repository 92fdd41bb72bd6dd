#include "common/single_instance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* not_started = "Kelvara没有启动，也没有写入任何文件。";

std::string unsafe_folder(const std::string& folder)
{
    return "Kelvara用来防止重复运行的文件夹“" + folder + "”不安全：它必须是当前用户自己的文件夹（不是链接），"
           "并且只有当前用户可以访问（权限为0700）。" + not_started + "请删除或改正这个文件夹，然后再启动Kelvara。";
}

std::string unusable_lock(const std::string& path, const char* reason)
{
    return "Kelvara用来防止重复运行的锁文件“" + path + "”不是普通文件或无法打开。" + not_started +
           "请删除它，然后再启动Kelvara。\n" + reason;
}

// $XDG_RUNTIME_DIR, or a private folder of this user's under the temp folder
// (made when missing). `failure` says why the private folder cannot be used.
std::string lock_folder(std::string& failure)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvara-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        failure = "Kelvara无法建立用来防止重复运行的文件夹“" + folder + "”。" + not_started +
                  "请确认临时文件夹存在并且可以写入，然后再启动Kelvara。\n" + std::strerror(errno);
        return {};
    }
    // Someone else's folder, or a link planted under our name, is not used:
    // another user could take or break the lock in it.
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()
        || (st.st_mode & 077) != 0) {
        failure = unsafe_folder(folder);
        return {};
    }
    return folder;
}

} // namespace

// The lock belongs to this open file and dies with it, or with the process.
struct SingleInstanceMark::Hold {
    int fd;
    ~Hold() { close(fd); }
};

SingleInstanceMark::SingleInstanceMark(const std::string& name)
{
    const std::string folder = lock_folder(failure_);
    if (folder.empty())
        return;
    const std::string path = folder + "/" + name + ".lock";
    // O_NONBLOCK: a FIFO planted at the name is opened without waiting, then refused.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        failure_ = unusable_lock(path, std::strerror(errno));
        return;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        failure_ = unusable_lock(path, "not a regular file");
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        claimed_ = false;
        close(fd);
        return;
    }
    hold_ = std::make_unique<Hold>(fd);
}

SingleInstanceMark::~SingleInstanceMark() = default;
