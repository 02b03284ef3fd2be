#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {

// An immutable text held by containers.
class String : public Ref {
  public:
    static String* create(const std::string& text);
    // printf-style; a format the C library cannot expand gives an empty string.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    bool init(const std::string& text);

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    size_t length() const { return text_.size(); }

    // The leading decimal integer, as atoi reads it, clamped to the range of int; 0 when the
    // text does not start with a number.
    int intValue() const;
    // The leading number as strtod reads it; 0 when there is none.
    double doubleValue() const;

    bool isEqual(const String* other) const { return other && other->text_ == text_; }

  private:
    std::string text_;
};

}  // namespace engine
