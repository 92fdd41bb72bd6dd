#include "common/launch_with_rights.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::runtime_error start_failure(const std::string& program_path, int code)
{
    return std::runtime_error("无法启动程序“" + program_path + "”：" + std::strerror(code));
}

// Tells the parent why the program could not be started; only async-signal-safe calls.
void report_errno(int fd, int code)
{
    [[maybe_unused]] const ssize_t n = ::write(fd, &code, sizeof code);
}

} // namespace

std::string os_version_name()
{
    return "osUnknown";
}

bool is_admin_user()
{
    return geteuid() == 0;
}

void show_system_message(const std::string& text, const std::string& caption, MessageIcon)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void launch_with_rights(const std::string&, NativeWindow, const std::string& program_path,
                        const std::string& parameters, const std::string&)
{
    // Everything the children use is made before fork: a copy of a process that
    // may run other threads must keep to async-signal-safe calls.
    std::vector<char*> argv {const_cast<char*>(program_path.c_str())};
    if (!parameters.empty())
        argv.push_back(const_cast<char*>(parameters.c_str()));
    argv.push_back(nullptr);

    // The grandchild writes errno here when exec fails; a successful exec
    // closes it, and the parent reads end of file.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw start_failure(program_path, errno);

    // No signal handler of ours may run in the children before exec.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t middle = ::fork();
    if (middle == 0) {
        // The middle child starts a session of its own and one grandchild, then
        // ends at once: the grandchild is adopted by init, so nobody waits for
        // it and it never lingers as our zombie.
        ::close(report[0]);
        ::setsid();
        const pid_t runner = ::fork();
        if (runner == 0) {
            struct sigaction default_action {};
            default_action.sa_handler = SIG_DFL;
            for (int sig = 1; sig < NSIG; ++sig)
                ::sigaction(sig, &default_action, nullptr);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(argv[0], argv.data(), environ);
            report_errno(report[1], errno);
            ::_exit(127);
        }
        if (runner < 0)
            report_errno(report[1], errno);
        ::_exit(0);
    }
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ::close(report[1]);
    if (middle < 0) {
        ::close(report[0]);
        throw start_failure(program_path, fork_error);
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    ssize_t got;
    while ((got = ::read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == ssize_t(sizeof code))
        throw start_failure(program_path, code);
}
