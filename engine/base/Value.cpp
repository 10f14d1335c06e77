#include "engine/base/Value.h"

#include <cstdlib>
#include <string>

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

ValueMap::ValueMap(const ValueMap& other) : entries_(other.entries_) {
    rebuildIndex();
}

// NOTE: moving a vector hands over its buffer without moving the elements, so the
// index's views into the keys stay valid and the index can move along with them.
ValueMap::ValueMap(ValueMap&& other) noexcept
    : entries_(std::move(other.entries_)), index_(std::move(other.index_)) {
    other.clear();
}

ValueMap& ValueMap::operator=(const ValueMap& other) {
    if (this != &other) {
        entries_ = other.entries_;
        rebuildIndex();
    }
    return *this;
}

ValueMap& ValueMap::operator=(ValueMap&& other) noexcept {
    if (this != &other) {
        entries_ = std::move(other.entries_);
        index_ = std::move(other.index_);
        other.clear();
    }
    return *this;
}

ValueMap::~ValueMap() = default;

void ValueMap::set(std::string key, Value value) {
    // A growing vector moves its strings, and short keys live inside the string
    // objects: every view in the index would dangle.
    if (entries_.size() == entries_.capacity()) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        rebuildIndex();
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    auto [it, added] = index_.try_emplace(entries_.back().first, entries_.size() - 1);
    if (!added) {
        entries_[it->second].second = std::move(entries_.back().second);
        entries_.pop_back();
    }
}

const Value* ValueMap::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value* ValueMap::find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

void ValueMap::reserve(size_t n) {
    if (n <= entries_.capacity()) return;
    entries_.reserve(n);
    rebuildIndex();
}

// Sized for the vector's capacity: until the vector grows again, the index never rehashes.
void ValueMap::rebuildIndex() {
    index_.clear();
    index_.reserve(entries_.capacity());
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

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
