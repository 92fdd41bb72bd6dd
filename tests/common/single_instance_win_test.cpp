#include "common/single_instance.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A name of its own, so that a running copy of the program is not disturbed.
constexpr char mark_name[] = "kelvara_single_instance_test";

// The program's own mark, for the tests across processes; they run in a
// Wine prefix of their own, where no copy of the program runs.
constexpr char program_mark_name[] = "scr_gravlet_vko";

constexpr DWORD deadline_ms = 30000;

TEST(SingleInstanceMark, SecondMarkInOneProcessIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<SingleInstanceMark>(mark_name);
    EXPECT_TRUE(first->claimed());
    EXPECT_FALSE(SingleInstanceMark(mark_name).claimed());
    EXPECT_TRUE(SingleInstanceMark("kelvara_another_test_mark").claimed());

    first.reset();
    EXPECT_TRUE(SingleInstanceMark(mark_name).claimed());
}

// Another process in this session: single_instance_probe.exe from this test's
// folder, which claims the program's mark, reports whether it got it and holds
// it until its input is closed.
class Probe {
public:
    Probe()
    {
        SECURITY_ATTRIBUTES inheritable {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE child_input = nullptr;
        HANDLE child_output = nullptr;
        if (!CreatePipe(&child_input, &input_, &inheritable, 0) ||
            !CreatePipe(&output_, &child_output, &inheritable, 0))
            throw std::runtime_error("cannot create the probe's pipes");
        // Only the child's ends are inherited, so closing ours ends its input.
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);

        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = child_input;
        startup.hStdOutput = child_output;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        const std::wstring name(std::begin(program_mark_name), std::end(program_mark_name) - 1);
        std::wstring command = L"\"" + probe_path().wstring() + L"\" " + name;
        const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                            &startup, &process_);
        CloseHandle(child_input);
        CloseHandle(child_output);
        if (!started)
            throw std::runtime_error("cannot start " + probe_path().string());
    }
    ~Probe()
    {
        if (process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
        for (HANDLE handle : {input_, output_, process_.hProcess, process_.hThread})
            if (handle)
                CloseHandle(handle);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // The line the probe wrote: "claimed" or "refused"; what it wrote so far
    // when it ended or the deadline passed first.
    std::string report()
    {
        std::string line;
        const ULONGLONG deadline = GetTickCount64() + deadline_ms;
        while (GetTickCount64() < deadline) {
            DWORD available = 0;
            if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr))
                break;  // the probe has ended
            if (available == 0) {
                Sleep(10);
                continue;
            }
            char c = 0;
            DWORD read = 0;
            if (!ReadFile(output_, &c, 1, &read, nullptr) || read == 0 || c == '\n')
                break;
            if (c != '\r')
                line += c;
        }
        return line;
    }

    // Closes the probe's input, upon which it ends; true once it has.
    bool end()
    {
        CloseHandle(input_);
        input_ = nullptr;
        return WaitForSingleObject(process_.hProcess, deadline_ms) == WAIT_OBJECT_0;
    }

    // Ends the probe at once, as a crash would; true once it has ended.
    bool kill()
    {
        TerminateProcess(process_.hProcess, 1);
        return WaitForSingleObject(process_.hProcess, deadline_ms) == WAIT_OBJECT_0;
    }

private:
    static std::filesystem::path probe_path()
    {
        wchar_t own[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
        return std::filesystem::path(std::wstring(own, length)).replace_filename(L"single_instance_probe.exe");
    }

    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
    PROCESS_INFORMATION process_ {};
};

TEST(SingleInstanceMarkAcrossProcesses, AnotherProcessIsRefusedWhileThisOneHoldsTheMark)
{
    {
        SingleInstanceMark first(program_mark_name);
        ASSERT_TRUE(first.claimed());
        Probe second;
        EXPECT_EQ(second.report(), "refused");
        EXPECT_TRUE(second.end());
    }
    Probe next;
    EXPECT_EQ(next.report(), "claimed");
}

TEST(SingleInstanceMarkAcrossProcesses, TheMarkIsFreeOnceTheProcessHoldingItEnds)
{
    const struct {
        const char* name;
        bool (Probe::*end)();
    } ends[] = {
        {"ends", &Probe::end},
        {"is killed", &Probe::kill},
    };
    for (const auto& way : ends) {
        SCOPED_TRACE(way.name);
        Probe first;
        ASSERT_EQ(first.report(), "claimed");
        EXPECT_FALSE(SingleInstanceMark(program_mark_name).claimed());
        ASSERT_TRUE((first.*way.end)());
        EXPECT_TRUE(SingleInstanceMark(program_mark_name).claimed());
    }
}

} // namespace
