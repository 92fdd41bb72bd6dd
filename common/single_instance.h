#pragma once
// The mark that tells copies of the program apart within one user session.

#include <string>

// Claims the session-wide mark `name` on construction and holds it until
// destroyed. The main window keeps it for its whole life, so the mark lives as
// long as the running copy. When the mark cannot be set up at all (no usable
// folder for it), the copy counts as the first: refusing would lock the user
// out of the program for no reason they could fix.
class SingleInstanceMark {
public:
    explicit SingleInstanceMark(const std::string& name);
    ~SingleInstanceMark();
    SingleInstanceMark(const SingleInstanceMark&) = delete;
    SingleInstanceMark& operator=(const SingleInstanceMark&) = delete;

    // False when another running copy already holds the mark.
    bool claimed() const { return claimed_; }

private:
    bool claimed_ = true;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};
