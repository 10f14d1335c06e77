#pragma once

#include <string>
#include <vector>

namespace qe {
class UserDefault;
}

namespace qm {

// First-launch values of the store, in two groups with a marker each ("FirstTimeLaunch4",
// "FirstTimeLaunch5"). Each group is written with its marker in one transaction, so a
// launch killed half-way leaves the whole group or none of it (never a marker that says
// "seeded" over missing coins). A group whose marker is set is left alone, so an older
// installation that has the first marker still receives the second group once.
void seedStore(qe::UserDefault& store);

// The two markers: a store that lacks them holds no progress, so it never replaces the
// backup, and a backup that holds them is restored over it (UserDefault::setMarkerKeys).
std::vector<std::string> seedingMarkers();

}  // namespace qm
