/*
 * Checks that every quoted include under src follows the rules in src/layers.txt. readLayers reads
 * which layers each layer may include, and layerOf maps a path to its layer. The test walks every
 * .h and .cpp file, asserts that each lies in a known layer, and flags each include of a known
 * layer that its own layer may not use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace orvik {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(ORVIK_SOURCE_DIR) / "src";

// src/layers.txt: each layer with the layers it may include besides its own.
std::map<std::string, std::set<std::string>> readLayers() {
    std::map<std::string, std::set<std::string>> layers;
    std::ifstream in(kSource / "layers.txt");
    // A rule line is a lowercase layer name, a colon, and the allowed layers separated by
    // whitespace. Blank or other lines do not match and are skipped.
    const std::regex line(R"(^([a-z/]+):(.*)$)");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_match(text, m, line))
            continue;
        std::istringstream uses(m[2].str());
        // Indexing creates the entry even when nothing follows the colon, so a layer that may use
        // only itself is still known.
        auto& allowed = layers[m[1].str()];
        for (std::string used; uses >> used;)
            allowed.insert(used);
    }
    return layers;
}

// "channels/qt/frm_comm_ch_info.h" lies in the layer channels/qt, "channels/channel_ops.h"
// in channels.
std::string layerOf(const std::string& path) {
    const auto first = path.find('/');
    if (first == std::string::npos)
        return path;
    const auto second = path.find('/', first + 1);
    const std::string top = path.substr(0, first);
    // Only a second component named qt, followed by a further component, forms its own layer. So
    // channels/qt/x.h gives channels/qt, while channels/qt alone gives channels.
    if (second != std::string::npos && path.substr(first + 1, second - first - 1) == "qt")
        return top + "/qt";
    return top;
}

TEST(IncludeOrder, EveryIncludeOfSrcFollowsTheLayers) {
    const auto layers = readLayers();
    ASSERT_TRUE(layers.contains("platform") && layers.contains("main")) << "src/layers.txt";
    std::set<std::string> tops;
    for (const auto& [layer, uses] : layers)
        tops.insert(layer.substr(0, layer.find('/')));

    // Only quoted includes are checked; angle-bracket includes never match.
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        ++files;
        const std::string file = fs::relative(entry.path(), kSource).generic_string();
        const std::string own = layerOf(file);
        ASSERT_TRUE(layers.contains(own)) << file << " lies in no layer of src/layers.txt";
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(text, m, include))
                continue;
            const std::string target = layerOf(m[1].str());
            // Headers from outside src/ (the virtual radio's) are the composition's business.
            if (!tops.contains(target.substr(0, target.find('/'))))
                continue;
            EXPECT_TRUE(target == own || layers.at(own).contains(target))
                << "src/" << file << ":" << number << " includes \"" << m[1].str() << "\": " << own
                << " may not include " << target;
        }
    }
    // A walk that found few files would pass trivially, for example with a wrong ORVIK_SOURCE_DIR.
    EXPECT_GT(files, 100);
}

} // namespace
} // namespace orvik
