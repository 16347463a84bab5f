#include "text/fill_in.h"

namespace orvik {

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
    // One pass over the text alone: a value that itself holds "%2" stays as it is.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= values.size()) {
            out += values[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

TextTable FillIn(const TextTable& text, const std::vector<std::string>& values) {
    TextTable filled;
    for (std::size_t i = 0; i < text.size(); ++i)
        filled[i] = FillIn(text[i], values);
    return filled;
}

} // namespace orvik
