#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/factory_test_data.h"
#include "codeplug/radio_info.h"

#include <string>

namespace orvik {

// The one open document: the working copy every editor changes, and the copy as last
// loaded or saved, which decides whether there is anything to lose.
struct Document {
    CodePlug working;
    CodePlug saved;
    CompanionSettings workingCompanion;
    CompanionSettings savedCompanion;
    std::string DocumentPath = "new.dat";
    bool DocumentUntitled = true;
    // Set while a command runs whose user has already declined to save the changes, so
    // nothing in that command asks again.
    bool ChangesMayBeDropped = false;
    RadioInfo radioInfo;
    FactoryTestData factory;
};

} // namespace orvik
