#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace qe {

// A set of pointers or numbers in one flat table (linear probing; a removal shifts the
// entries after it back instead of leaving a marker). Adding and removing allocate
// nothing once the table has grown, so pausing or tearing down thousands of nodes makes
// no allocator calls, and the table stays a few cache lines per thousand entries.
// Key{} (nullptr, 0) marks a free slot and is never a member.
template <typename Key>
class FlatSet {
  public:
    // True when `key` was not a member yet.
    bool insert(Key key) {
        assert(key != Key{} && "FlatSet: the empty key is never a member");
        if (key == Key{}) return false;
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(key);
        for (; slots_[i] != Key{}; i = next(i))
            if (slots_[i] == key) return false;
        slots_[i] = key;
        ++size_;
        return true;
    }

    // True when `key` was a member.
    bool erase(Key key) {
        if (size_ == 0 || key == Key{}) return false;
        size_t hole = home(key);
        for (; slots_[hole] != key; hole = next(hole))
            if (slots_[hole] == Key{}) return false;
        // Entries after the hole that would no longer be found past it move into it.
        for (size_t i = next(hole); slots_[i] != Key{}; i = next(i)) {
            const size_t want = home(slots_[i]);
            const bool reachable = hole <= i ? hole < want && want <= i : hole < want || want <= i;
            if (reachable) continue;
            slots_[hole] = slots_[i];
            hole = i;
        }
        slots_[hole] = Key{};
        --size_;
        return true;
    }

    bool contains(Key key) const {
        if (size_ == 0 || key == Key{}) return false;
        for (size_t i = home(key); slots_[i] != Key{}; i = next(i))
            if (slots_[i] == key) return true;
        return false;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() {
        slots_.assign(slots_.size(), Key{});
        size_ = 0;
    }

  private:
    std::vector<Key> slots_;  // a power of two, at most half full
    size_t size_ = 0;

    // Fibonacci hashing: node addresses share their low bits (alignment) and sit close
    // together, so the multiply spreads them over the table's top bits.
    size_t home(Key key) const {
        uint64_t bits;
        if constexpr (std::is_pointer_v<Key>)
            bits = reinterpret_cast<uintptr_t>(key);
        else
            bits = static_cast<uint64_t>(key);
        return static_cast<size_t>((bits * 0x9e3779b97f4a7c15) >> shift_);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void grow() {
        std::vector<Key> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Key{});
        shift_ = 64;
        for (size_t n = slots_.size(); n > 1; n /= 2) --shift_;
        size_ = 0;
        for (Key k : old)
            if (k != Key{}) insert(k);
    }
    unsigned shift_ = 64;
};

}  // namespace qe
