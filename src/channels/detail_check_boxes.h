#pragma once

#include <vector>

namespace orvik {

// One field change the detail editor passes on: a column id and its value.
struct DetailFieldEdit {
    int columnId;
    int value;
    bool operator==(const DetailFieldEdit&) const = default;
};

// What a user's change of one of the check boxes (Scan Add 15, Reverse 16, Talk Around 17)
// stores, in order. Reverse and Talk Around exclude each other: checking one stores 0 for
// the other.
std::vector<DetailFieldEdit> CheckBoxEdits(int columnId, bool checked);

} // namespace orvik
