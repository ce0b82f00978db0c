// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON as the page's C API writes it: plain text appended with <<, no C++ streams (which
// would more than double the page's code).
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace tarnivel {

class JsonText {
public:
    JsonText& operator<<(std::string_view s) {
        text_ += s;
        return *this;
    }
    JsonText& operator<<(const char* s) {
        text_ += s;
        return *this;
    }
    JsonText& operator<<(char c) {
        text_ += c;
        return *this;
    }
    JsonText& operator<<(int n) {
        char digits[12];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
        return *this;
    }
    std::string str() const { return text_; }

private:
    std::string text_;
};

inline constexpr char kHex[] = "0123456789abcdef";

// A piece of JSON: a string with its quotes, backslashes and control bytes escaped.
inline void Quote(JsonText& out, std::string_view text) {
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out << "\\u00" << kHex[(c >> 4) & 15] << kHex[c & 15];
        } else {
            out << c;
        }
    }
    out << '"';
}

}  // namespace tarnivel
