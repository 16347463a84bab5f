#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The channel plans the program ships beside itself, one exchange file each, in the
// program folder's "Stock" folder. They are read like any channel file; these helpers only
// find them, describe them and cut a longer plan down to what fits the radio.
namespace orvik {

struct StockList {
    std::filesystem::path file;
    std::string name;        // the file's name without ".csv": "PMR446"
    std::string description; // the file's first comment line
    int rows = 0;            // channel rows
    long long lowHz = 0, highHz = 0;
};

// Every list in `folder`, by name; nothing when there is no such folder.
std::vector<StockList> StockLists(const std::filesystem::path& folder);

// One row of a list as a picker shows it.
struct StockRow {
    int line = 0;
    std::string location, name, frequency;
};
std::vector<StockRow> StockRows(std::string_view text);

// The header and the rows on `lines`, in that order, numbered from `first` up: the text a
// picked part of a list imports as.
std::string PickedRows(std::string_view text, const std::vector<int>& lines, int first);

} // namespace orvik
