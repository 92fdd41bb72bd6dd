#include "common/single_instance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// $XDG_RUNTIME_DIR, or a private folder of this user's under the temp folder;
// empty when neither is usable.
std::string lock_folder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvara-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    // Someone else's folder, or a link planted under our name, is not used.
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()
        || (st.st_mode & 077) != 0)
        return {};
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
    const std::string folder = lock_folder();
    if (folder.empty())
        return;
    const std::string path = folder + "/" + name + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        claimed_ = false;
        close(fd);
        return;
    }
    hold_ = std::make_unique<Hold>(fd);
}

SingleInstanceMark::~SingleInstanceMark() = default;
