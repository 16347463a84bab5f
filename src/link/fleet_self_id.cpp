/*
 * Checks a first Self ID and counts from it by decimal addition on the digit string itself, so the
 * width and any leading zeros are kept.
 */
#include "link/fleet_self_id.h"

#include "editors/dtmf_values.h"

#include <algorithm>

namespace orvik {

bool SelfIdCountable(std::string_view first) {
    // Beyond SelfIdValid, only decimal digits count, and no more than kSelfIdDigits of them.
    return SelfIdValid(first) && first.size() <= static_cast<std::size_t>(kSelfIdDigits) &&
           std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> CountedSelfId(std::string_view first, int n) {
    if (!SelfIdCountable(first) || n < 0)
        return std::nullopt;
    std::string id(first);
    // Decimal addition from the last digit, carrying as on paper.
    int carry = n;
    for (auto it = id.rbegin(); it != id.rend() && carry > 0; ++it) {
        const int sum = (*it - '0') + carry;
        *it = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    // Carry left over means the sum needs one more digit: "999" with n = 1 turns every digit to 0
    // and keeps carry 1, so nothing is returned rather than a wider ID.
    if (carry > 0)
        return std::nullopt;
    return id;
}

} // namespace orvik
