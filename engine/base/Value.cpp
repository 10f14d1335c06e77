/*
 * Gives type-checked access to a variant value and implements the insertion-ordered hash map
 * behind its dictionaries. Accessors abort on a type mismatch, and the mutable container ones
 * first detach storage that has another holder. The map keeps its entries in a vector, beside an
 * open-addressing table of slots that hold entry positions and 32-bit hashes. Inserts go through
 * slotForInsert, which grows the vector and rebuilds the table before slotOf picks a slot.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/base/Log.h"

namespace qe {
namespace {

// A wrong-type access is a programmer mistake: stop in every build type, with the
// message that says how to avoid it, rather than read the wrong variant member.
[[noreturn]] void wrongType(Value::Type wanted, Value::Type held) {
    logError(std::string("Value: as") + typeName(wanted) + "() on a value of type " +
             typeName(held) + "; test it with is" + typeName(wanted) + "() first");
    std::abort();
}

// FNV-1a, folded so the low bits that pick a slot depend on every byte. Inline: keys
// are mostly a few characters, where a library hash call costs more than the hashing.
size_t hashKey(std::string_view key) {
    uint64_t h = 0xcbf29ce484222325;
    // The cast keeps bytes above 0x7F from sign-extending into the upper bits where char is
    // signed.
    for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return static_cast<size_t>(h ^ (h >> 29));
}

// Copy on write: clones the container when another pointer also holds it. Ownership is checked at
// this call, not at the later write, so fetch the reference again once the container may have
// gained another holder.
template <typename T>
std::shared_ptr<T>& unshared(std::shared_ptr<T>& p) {
    if (p.use_count() > 1) p = std::make_shared<T>(*p);
    return p;
}

}  // namespace

Value::Value(ValueMap m) : v_(std::make_shared<ValueMap>(std::move(m))) {}

bool Value::asBool() const {
    if (!isBool()) wrongType(Type::Bool, type());
    return std::get<bool>(v_);
}

int64_t Value::asInteger() const {
    if (!isInteger()) wrongType(Type::Integer, type());
    return std::get<int64_t>(v_);
}

double Value::asReal() const {
    if (!isReal()) wrongType(Type::Real, type());
    return std::get<double>(v_);
}

const std::string& Value::asString() const {
    if (!isString()) wrongType(Type::String, type());
    return std::get<std::string>(v_);
}

const Value::Data& Value::asData() const {
    if (!isData()) wrongType(Type::Data, type());
    return std::get<Data>(v_);
}

const Value::Date& Value::asDate() const {
    if (!isDate()) wrongType(Type::Date, type());
    return std::get<Date>(v_);
}

const ValueVector& Value::asArray() const {
    if (!isArray()) wrongType(Type::Array, type());
    return *std::get<std::shared_ptr<ValueVector>>(v_);
}

ValueVector& Value::asArray() {
    if (!isArray()) wrongType(Type::Array, type());
    return *unshared(std::get<std::shared_ptr<ValueVector>>(v_));
}

const ValueMap& Value::asDictionary() const {
    if (!isDictionary()) wrongType(Type::Dictionary, type());
    return *std::get<std::shared_ptr<ValueMap>>(v_);
}

ValueMap& Value::asDictionary() {
    if (!isDictionary()) wrongType(Type::Dictionary, type());
    return *unshared(std::get<std::shared_ptr<ValueMap>>(v_));
}

// Types must match first, so Integer 1 and Real 1.0 differ. Containers need their own cases
// because comparing the variants would compare shared_ptr addresses, not contents.
bool Value::operator==(const Value& o) const {
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Array: {
            const auto& a = std::get<std::shared_ptr<ValueVector>>(v_);
            const auto& b = std::get<std::shared_ptr<ValueVector>>(o.v_);
            return a == b || *a == *b;
        }
        case Type::Dictionary: {
            const auto& a = std::get<std::shared_ptr<ValueMap>>(v_);
            const auto& b = std::get<std::shared_ptr<ValueMap>>(o.v_);
            return a == b || *a == *b;
        }
        default:
            return v_ == o.v_;
    }
}

ValueMap::ValueMap() = default;
ValueMap::ValueMap(const ValueMap& other) = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap& other) = default;
ValueMap& ValueMap::operator=(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

// Linear probing: returns the slot holding key, or the first free one, where key would go. The
// mask needs a power-of-two table; with 8 slots, hash 15 starts at slot 7 and wraps to 0. An
// absent key ends the loop only at a free slot.
size_t ValueMap::slotOf(std::string_view key, size_t hash) const {
    const size_t mask = index_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = index_[i];
        if (s.entry == kFree) return i;
        if (s.hash == static_cast<uint32_t>(hash) && entries_[s.entry].first == key) return i;
    }
}

void ValueMap::set(std::string key, Value value) {
    const size_t hash = hashKey(key);
    Slot& slot = slotForInsert(key, hash);
    if (slot.entry != kFree) {
        entries_[slot.entry].second = std::move(value);
        return;
    }
    // The current size is the position the entry appended next will take.
    slot = {static_cast<uint32_t>(entries_.size()), static_cast<uint32_t>(hash)};
    entries_.emplace_back(std::move(key), std::move(value));
}

Value& ValueMap::operator[](std::string_view key) {
    const size_t hash = hashKey(key);
    Slot& slot = slotForInsert(key, hash);
    if (slot.entry == kFree) {
        slot = {static_cast<uint32_t>(entries_.size()), static_cast<uint32_t>(hash)};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple());
    }
    return entries_[slot.entry].second;
}

// Grows before probing, even if key turns out to be present, so the returned slot survives the
// caller's append. Growth moves the entries, which invalidates pointers from earlier find() calls.
ValueMap::Slot& ValueMap::slotForInsert(std::string_view key, size_t hash) {
    if (entries_.size() == entries_.capacity()) {
        assert(entries_.size() < kFree && "ValueMap: too many entries");
        entries_.reserve(std::max<size_t>(4, entries_.size() * 2));
        rebuildIndex();
    }
    return index_[slotOf(key, hash)];
}

const Value* ValueMap::find(std::string_view key) const {
    // A map that has never grown has no slots, so slotOf would have nothing to probe.
    if (entries_.empty()) return nullptr;
    const Slot& slot = index_[slotOf(key, hashKey(key))];
    return slot.entry == kFree ? nullptr : &entries_[slot.entry].second;
}

Value* ValueMap::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

void ValueMap::clear() {
    entries_.clear();
    // The vector keeps its capacity, so the next insert may not rebuild the table: its slots must
    // stay, but stop pointing at removed entries.
    std::fill(index_.begin(), index_.end(), Slot{kFree, 0});
}

void ValueMap::reserve(size_t n) {
    if (n <= entries_.capacity()) return;
    entries_.reserve(n);
    rebuildIndex();
}

// At most three quarters full once the entries fill their capacity, so a probe for a
// missing key stops after a few slots.
void ValueMap::rebuildIndex() {
    // Doubling keeps the size a power of two: capacity 6 fits in 8 slots (24 against 24), while
    // capacity 8 needs 16.
    size_t size = 8;
    while (size * 3 < entries_.capacity() * 4) size *= 2;
    index_.assign(size, Slot{kFree, 0});
    for (size_t i = 0; i < entries_.size(); ++i) {
        const size_t hash = hashKey(entries_[i].first);
        index_[slotOf(entries_[i].first, hash)] = {static_cast<uint32_t>(i),
                                                   static_cast<uint32_t>(hash)};
    }
}

// wrongType appends these names to "as" and "is", so they must match the accessors' suffixes.
const char* typeName(Value::Type t) {
    switch (t) {
        case Value::Type::Null:
            return "Null";
        case Value::Type::Bool:
            return "Bool";
        case Value::Type::Integer:
            return "Integer";
        case Value::Type::Real:
            return "Real";
        case Value::Type::String:
            return "String";
        case Value::Type::Data:
            return "Data";
        case Value::Type::Date:
            return "Date";
        case Value::Type::Array:
            return "Array";
        case Value::Type::Dictionary:
            return "Dictionary";
    }
    return "?";
}

}  // namespace qe
