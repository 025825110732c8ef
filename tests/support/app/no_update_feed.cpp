// Linked into every test that links the application: the update check of any
// window a test builds finds no feed, so no test reaches the maker's site.
// The update check's own tests install a seam of their own and put this one
// back afterwards.

#include "update_check.h"

namespace {

const bool no_feed = [] {
    help::UpdateCheckSeam seam;
    seam.policy = [] { return dist::UpdatePolicy {}; };
    help::install_update_check_seam(seam);
    return true;
}();

} // namespace
