#pragma once

#include <string>
#include <string_view>

namespace qm::headless {

// Builds one line of compact JSON. Commas are placed automatically; keys only inside
// objects. Numbers are written in the shortest form that reads back the same.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
    JsonWriter& value(double d);
    // Shortest text that reads back as the same float (0.01f prints as 0.01).
    JsonWriter& value(float f);
    JsonWriter& value(int i);
    JsonWriter& value(long i);
    JsonWriter& value(unsigned long i);
    JsonWriter& value(unsigned i) { return value(static_cast<unsigned long>(i)); }
    JsonWriter& value(bool b);
    JsonWriter& null();
    const std::string& str() const { return out_; }

  private:
    void separate();
    template <class Number>
    JsonWriter& number(Number n);
    std::string out_;
    bool needComma_ = false;
    bool afterKey_ = false;
};

}  // namespace qm::headless
