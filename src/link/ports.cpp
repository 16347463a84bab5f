#include "link/ports.h"

#include <algorithm>

namespace orvik {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t DigitsEnd(std::string_view s, std::size_t from) {
    while (from < s.size() && IsDigit(s[from]))
        ++from;
    return from;
}

// Compares the numbers as written, without converting them, so no run of digits is too long.
int CompareNumbers(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool PortExists(const std::vector<std::string>& ports, const std::string& name) {
    return std::find(ports.begin(), ports.end(), name) != ports.end();
}

std::string FirstPort(const std::vector<std::string>& ports) {
    return ports.empty() ? std::string() : ports.front();
}

bool NaturalPortLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::size_t endA = DigitsEnd(a, i);
            const std::size_t endB = DigitsEnd(b, j);
            if (const int c = CompareNumbers(a.substr(i, endA - i), b.substr(j, endB - j)); c != 0)
                return c < 0;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();
    // "ttyS01" and "ttyS1" count the same; the plain order keeps the list stable.
    return a < b;
}

} // namespace orvik
