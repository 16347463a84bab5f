/*
 * Makes a private temporary folder that its destructor removes with everything in it, and a
 * TestApp whose bin folder holds fresh copies of the built program's files, with a fixed date and
 * the main texts loaded.
 */
#include "support/test_context.h"

#include "app/texts.h"
#include "shell/startup.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace orvik::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvik-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so the pattern needs a writable buffer.
    path_ = ::mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

// prompter and launcher are declared before ctx, so they exist when ctx takes them.
TestApp::TestApp(bool withProgramFiles) : ctx({}, {prompter, launcher}) {
    namespace fs = std::filesystem;
    fs::create_directories(bin());
    if (withProgramFiles) {
        // Pristine settings files, not the ones a run of the built program has rewritten.
        fs::copy(ORVIK_SOURCE_DIR "/resources/language", bin() / "language",
                 fs::copy_options::recursive);
        fs::copy(ORVIK_BIN_DIR "/Init", bin() / "Init", fs::copy_options::recursive);
        fs::copy(ORVIK_SOURCE_DIR "/resources/Stock", bin() / "Stock", fs::copy_options::recursive);
        fs::copy_file(ORVIK_BIN_DIR "/dec.tbl", bin() / "dec.tbl");
        fs::copy_file(ORVIK_BIN_DIR "/../Version.ini", root.path() / "Version.ini");
    }
    ctx.folder.dir = bin();
    // A fixed date keeps results that depend on the date the same on every run.
    ctx.services.today = [] {
        using namespace std::chrono;
        return year_month_day{year{2026}, month{3}, day{7}};
    };
    LoadMainTexts(ctx.texts);
}

void TestApp::start() {
    StartUp(ctx);
}

} // namespace orvik::test
