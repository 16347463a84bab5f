// A .ted companion as it comes, read beside a valid data file on a service installation.
#include "codeplug/factory_test_data.h"
#include "files/data_file.h"
#include "fuzz_context.h"
#include "platform/file_io.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orvik;
    const auto ted = fuzz::ScratchFolder() / "t.ted";
    WriteFileWhole(ted, {data, size});
    TestItems items{};
    // Test data is a file of exactly 32 bytes that is not blank; anything else leaves the
    // items alone.
    const auto read = ReadTedFile(ted, items);
    if ((read == TedRead::WrongSize) != (size != kTedFileSize))
        std::abort();
    if (read == TedRead::Ok &&
        TedFileBytes(items) != std::vector<uint8_t>(data, data + kTedFileSize))
        std::abort();
    if (read != TedRead::Ok && items != TestItems{})
        std::abort();
    return 0;
}
