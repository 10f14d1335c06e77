#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qe {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

// A property-list value: dictionary, array, string, integer, real, bool, data, date.
class Value {
  public:
    enum class Type { Null, Bool, Integer, Real, String, Data, Date, Array, Dictionary };

    // A date as its ISO 8601 text ("2026-12-22T10:00:00Z"), kept verbatim.
    struct Date {
        std::string iso8601;
        bool operator==(const Date&) const = default;
    };
    using Data = std::vector<uint8_t>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(int64_t{i}) {}
    Value(int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    explicit Value(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
    Value(Data d) : v_(std::move(d)) {}
    Value(Date d) : v_(std::move(d)) {}
    Value(ValueVector a) : v_(std::make_shared<ValueVector>(std::move(a))) {}
    Value(ValueMap m);

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isData() const { return type() == Type::Data; }
    bool isDate() const { return type() == Type::Date; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    // Typed access; asserts the type (check with isX() first on untrusted input).
    // The mutable container accessors first copy a container shared with another
    // Value; the reference they return is valid until this Value is copied or changed.
    bool asBool() const;
    int64_t asInteger() const;
    double asReal() const;
    const std::string& asString() const;
    const Data& asData() const;
    const Date& asDate() const;
    const ValueVector& asArray() const;
    ValueVector& asArray();
    const ValueMap& asDictionary() const;
    ValueMap& asDictionary();

    // Deep comparison; dictionaries compare their entries in order, since the order is
    // part of what a written file holds.
    bool operator==(const Value& o) const;

  private:
    // Containers are shared so that copying a loaded dictionary into a global is cheap;
    // the mutable accessors copy on write.
    std::variant<std::monostate, bool, int64_t, double, std::string, Data, Date,
                 std::shared_ptr<ValueVector>, std::shared_ptr<ValueMap>>
        v_;
};

// A dictionary keeps its entries in insertion (file) order, so a written file is
// byte-identical to what was read or built; look-up by key is a hash probe.
// Up to 2^32 - 1 entries.
class ValueMap {
  public:
    using Entry = std::pair<std::string, Value>;

    ValueMap();
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(const ValueMap& other);
    ValueMap& operator=(ValueMap&& other) noexcept;
    ~ValueMap();

    // Inserts or replaces; a replaced key keeps its place in the order.
    void set(std::string key, Value value);
    // The value under `key`; a new key gets a Null value at the end of the order.
    Value& operator[](std::string_view key);
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    void reserve(size_t n);

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // Same entries in the same order.
    bool operator==(const ValueMap& o) const { return entries_ == o.entries_; }

  private:
    // Open addressing over entry numbers rather than views into the keys: growing,
    // copying or moving entries_ leaves it valid, and an insertion allocates nothing.
    struct Slot {
        uint32_t entry;  // kFree when unused
        uint32_t hash;   // low bits of the key's hash, compared before the key
    };
    static constexpr uint32_t kFree = UINT32_MAX;

    std::vector<Entry> entries_;
    std::vector<Slot> index_;  // a power of two, at least 4/3 of entries_.capacity()
    void rebuildIndex();
    size_t slotOf(std::string_view key, size_t hash) const;
    Slot& slotForInsert(std::string_view key, size_t hash);  // makes room first
};

const char* typeName(Value::Type t);

}  // namespace qe
