/*
 * Drops references at once through release(), or later through one function-local list that
 * autorelease() fills and drain() empties.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace qe {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

void Ref::release() {
    assert(refs_ > 0 && "release() on a released object");
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) {
    pool().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: loop until empty.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        // Swapping the list out first keeps the loop's iterators valid when a destructor adds
        // another object, which then lands in the next batch.
        batch.swap(pool());
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) {
    return std::find(pool().begin(), pool().end(), object) != pool().end();
}

}  // namespace qe
