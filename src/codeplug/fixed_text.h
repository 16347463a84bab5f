#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvik {

// A fixed-width text field exactly as it sits in a data file: N single-byte characters.
// The raw bytes are kept so that a file round-trips byte for byte, even where older
// programs left odd padding behind.
template <std::size_t N> struct FixedText {
    std::array<char, N> bytes{};

    // What every reader sees: trailing spaces removed, then cut at the first NUL.
    std::string value() const { return trimmedFixedText(std::string_view(bytes.data(), N)); }

    // The text, one NUL, then spaces; a text of exactly N characters has no NUL.
    void set(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        std::copy_n(text.data(), n, bytes.data());
        if (n < N) {
            bytes[n] = '\0';
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n) + 1, bytes.end(), ' ');
        }
    }

    static FixedText of(std::string_view text) {
        FixedText t;
        t.set(text);
        return t;
    }

    bool operator==(const FixedText&) const = default;

    static std::string trimmedFixedText(std::string_view raw) {
        while (!raw.empty() && raw.back() == ' ')
            raw.remove_suffix(1);
        return std::string(raw.substr(0, raw.find('\0')));
    }
};

} // namespace orvik
