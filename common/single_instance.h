#pragma once
// The mark that tells copies of the program apart within one user session.

#include <memory>
#include <string>

// Claims the session-wide mark `name` on construction and holds it until
// destroyed. The main window keeps it for its whole life, so the mark lives as
// long as the running copy. When the mark cannot be set up at all (no usable
// folder for it), the copy counts as the first: refusing would lock the user
// out of the program for no reason they could fix.
//
// Windows: a named mutex in the session namespace. Linux: an flock on
// "<name>.lock" in $XDG_RUNTIME_DIR, else in a private folder of this user's
// under the temp folder ($TMPDIR or /tmp), used only when it is a real folder
// owned by this user and closed to everyone else.
class SingleInstanceMark {
public:
    explicit SingleInstanceMark(const std::string& name);
    ~SingleInstanceMark();
    SingleInstanceMark(const SingleInstanceMark&) = delete;
    SingleInstanceMark& operator=(const SingleInstanceMark&) = delete;

    // False when another running copy already holds the mark.
    bool claimed() const { return claimed_; }

private:
    struct Hold;                  // the platform's handle on the mark
    bool claimed_ = true;
    std::unique_ptr<Hold> hold_;  // empty when the mark is not held
};
