#pragma once

#include "codeplug/factory_test_data.h"

#include <filesystem>
#include <string>

namespace orvik {

struct TestDataScope;

// "Test Data File (*.ted)" in the current language.
std::string TestDataFileFilter(const TestDataScope& ctx);

// The name the dialog's Save offers: the data file's companion, never the data file.
std::filesystem::path SuggestedTestDataFile(const TestDataScope& ctx);

// The dialog's Load: asks for a .ted file and reads it into `items`. False (with `items`
// untouched) when cancelled, or after saying why the file was refused.
bool LoadTestDataFile(const TestDataScope& ctx, TestItems& items);

// The dialog's Save: asks for a name, asks before replacing an existing test data file,
// refuses to replace any other file, and writes the file whole. False when cancelled, or
// after saying why nothing was written.
bool SaveTestDataFile(const TestDataScope& ctx, const TestItems& items);

} // namespace orvik
