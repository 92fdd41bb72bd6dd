#pragma once
// The mark that tells copies of the program apart within one user session.

#include <string>

// Claims the session-wide mark `name` for this process. True when no other
// running copy holds it; the mark then lives exactly as long as this process.
// False when another copy holds it. When the mark cannot be set up at all
// (no usable folder for it), the copy is let run: refusing would lock the
// user out of the program for no reason they could fix.
bool claim_single_instance(const std::string& name);
