#pragma once
// The mark that tells copies of the program apart within one user session.

#include <memory>
#include <string>

// Claims the session-wide mark `name` on construction and holds it until
// destroyed. The main window keeps it for its whole life, so the mark lives as
// long as the running copy.
//
// Windows: a named mutex in the session namespace; when it cannot be made at
// all, the copy counts as the first. Linux: an flock on the regular file
// "<name>.lock" in $XDG_RUNTIME_DIR, else in a private folder of this user's
// under the temp folder ($TMPDIR or /tmp), used only when it is a real folder
// owned by this user and closed to everyone else. Where that folder or the
// lock file is not so, no lock could tell two copies apart: the mark fails,
// with a text that names the folder or file and says what to do.
class SingleInstanceMark {
public:
    explicit SingleInstanceMark(const std::string& name);
    ~SingleInstanceMark();
    SingleInstanceMark(const SingleInstanceMark&) = delete;
    SingleInstanceMark& operator=(const SingleInstanceMark&) = delete;

    // False when another running copy already holds the mark, or the mark failed.
    bool claimed() const { return claimed_ && failure_.empty(); }
    // Why the mark could not be set up (a sentence for the user, then the
    // system's reason); empty when it was.
    const std::string& failure() const { return failure_; }

private:
    struct Hold;                  // the platform's handle on the mark
    bool claimed_ = true;
    std::string failure_;
    std::unique_ptr<Hold> hold_;  // empty when the mark is not held
};
