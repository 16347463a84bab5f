/*
 * Turns one check box change into the field edits to store, so that Reverse and Talk Around are
 * never both set.
 */
#include "channels/detail_check_boxes.h"

#include "channels/channel_columns.h"

namespace orvik {

std::vector<DetailFieldEdit> CheckBoxEdits(int columnId, bool checked) {
    // Checking Reverse gives {Reverse, 1} and then {Talk Around, 0}. Unchecking it gives only
    // {Reverse, 0}, which leaves Talk Around as it was.
    std::vector<DetailFieldEdit> edits{{columnId, checked ? 1 : 0}};
    if (checked && columnId == kColReverse)
        edits.push_back({kColTalkAround, 0});
    if (checked && columnId == kColTalkAround)
        edits.push_back({kColReverse, 0});
    return edits;
}

} // namespace orvik
