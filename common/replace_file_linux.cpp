#include "common/replace_file.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <stdexcept>
#include <unistd.h>

namespace {

std::runtime_error failure(const std::string& path, int error)
{
    return std::runtime_error("Cannot write the file \"" + path + "\" : " + std::strerror(error));
}

// 0 when all of `bytes` went to `fd`, else the error.
int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

// Makes the rename itself durable. Some file systems refuse to flush a
// folder; the new file is in place all the same, so that is no failure.
void flush_folder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool other_process_running(unsigned long process)
{
    // A larger id is none, and would name a process group once cast.
    if (process == 0 || process > (unsigned long)INT_MAX || pid_t(process) == ::getpid())
        return false;
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

namespace {

// A new temporary file beside `path`, open for writing, and its name.
int open_temporary(const std::string& path, unsigned mode, std::string& temporary)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    remove_left_temporaries(path);

    // O_EXCL creates the file or fails, even where a link or a folder stands
    // at that name; another name is then tried.
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        const auto now = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
        temporary = folder + temporary_file_name(name, (unsigned long)::getpid(), now + attempt * 0x9E3779B9u);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
        if (fd < 0 && errno != EEXIST)
            throw failure(path, errno);
    }
    if (fd < 0)
        throw failure(path, EEXIST);
    return fd;
}

// The new file `fd` takes the mode and, where this process may set it, the
// owner and group of the file at `path` it is to replace, as a careful editor
// does: a private file stays private, another user's file stays theirs. The
// execute bits the new file was made with stay (a desktop entry must run).
void keep_mode_and_owner(const std::string& path, int fd)
{
    struct stat replaced {};
    struct stat made {};
    if (::stat(path.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode) || ::fstat(fd, &made) != 0)
        return;
    // The owner first: a change of owner clears the set-id bits. Without the
    // right to give the file away, the group alone may still be kept.
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        (void)!::fchown(fd, uid_t(-1), replaced.st_gid);
    (void)!::fchmod(fd, (replaced.st_mode & 07777) | (made.st_mode & 0111));
}

} // namespace

std::string create_temporary_file(const std::string& path, unsigned mode)
{
    std::string temporary;
    ::close(open_temporary(path, mode, temporary));
    return temporary;
}

void replace_file(const std::string& path, std::string_view bytes, unsigned mode)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string temporary;
    const int fd = open_temporary(path, mode, temporary);
    keep_mode_and_owner(path, fd);

    int error = write_all(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw failure(path, error);
    }
    flush_folder(folder);
}
