/*
 * Reads and rewrites INI files as plain text. Load tracks the current section line by line and
 * stores lower-cased sections and keys for Value and KeyCount. Write edits the raw lines instead,
 * so it keeps comments and order, and saves the whole text through WriteFileWhole.
 */
#include "platform/ini_file.h"

#include "platform/file_io.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace orvik::ini {
namespace {

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares byte by byte with tolower, so only single-byte letters match across case.
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A settings file is rewritten only from its whole text; one far past any settings file's
// size is left alone.
constexpr std::size_t kRewriteLimit = 64u << 20;

// A trailing newline adds no empty last line: "a", CR LF, "b", LF gives the two lines "a" and "b",
// and empty text gives none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    // The name runs to the first ']' and is trimmed, so "[ Main ] x" gives "Main".
    if (line.size() >= 2 && line.front() == '[') {
        const auto close = line.find(']');
        if (close != std::string_view::npos)
            return trim(line.substr(1, close - 1));
    }
    return std::nullopt;
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string_view> keyOf(std::string_view line) {
    const auto eq = line.find('=');
    // A line starting with ';' is a comment even when it holds '='; the key may be empty, as in
    // "=x".
    if (eq == std::string_view::npos || trim(line).starts_with(';'))
        return std::nullopt;
    return trim(line.substr(0, eq));
}

// Cuts to at most `bytes` bytes without splitting a UTF-8 character in two.
std::string_view utf8Prefix(std::string_view s, std::size_t bytes) {
    std::size_t n = bytes;
    // Steps back over UTF-8 continuation bytes at the cut: for "é" (C3 A9) cut at one byte the
    // result is empty. Needs `bytes` below the size, which Value ensures.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

} // namespace

Sections Load(const std::filesystem::path& file) {
    Sections ini;
    const auto text = ReadTextFile(file);
    if (!text)
        return ini;
    // Lines before the first section header are ignored.
    std::map<std::string, std::string>* section = nullptr;
    for (const auto& line : splitLines(*text)) {
        if (auto name = sectionName(line)) {
            // A repeated section header continues the same map.
            section = &ini.values[lower(*name)];
            continue;
        }
        if (!section)
            continue;
        if (auto k = keyOf(line)) {
            std::string_view value = trim(std::string_view(line).substr(line.find('=') + 1));
            section->emplace(lower(*k), std::string(value.substr(0, value.find('\0'))));
        }
    }
    return ini;
}

std::string Value(const Sections& ini, std::string_view section, std::string_view key,
                  std::size_t buffer) {
    const auto s = ini.values.find(lower(section));
    if (s == ini.values.end())
        return {};
    const auto k = s->second.find(lower(key));
    if (k == s->second.end())
        return {};
    std::string_view value = k->second;
    // A buffer of zero cuts nothing; a buffer of 4 keeps at most three bytes, fewer when a
    // character would split.
    if (buffer > 0 && value.size() > buffer - 1)
        value = utf8Prefix(value, buffer - 1);
    return std::string(value);
}

std::size_t KeyCount(const Sections& ini, std::string_view section) {
    const auto s = ini.values.find(lower(section));
    return s == ini.values.end() ? 0 : s->second.size();
}

std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::size_t buffer) {
    // Each call reads and parses the whole file again.
    return Value(Load(file), section, key, buffer);
}

bool Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
           std::string_view value) {
    std::error_code ec;
    std::string text;
    // When existence cannot be determined the file counts as present, so a file that cannot be
    // read is never replaced by a new one.
    if (std::filesystem::exists(file, ec) || ec) {
        auto whole = ReadTextFile(file, kRewriteLimit);
        if (!whole)
            return false;
        text = std::move(*whole);
    }
    auto lines = splitLines(text);
    const std::string entry = std::string(key) + "=" + std::string(value);
    std::optional<std::size_t> sectionStart, lastInSection;
    bool done = false;
    // Only the first header that matches the section is searched; lastInSection tracks its last
    // non-blank line.
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        if (auto name = sectionName(lines[i])) {
            // A later header ends the matching section, so an absent key goes inside it.
            if (sectionStart && !done)
                break;
            // Starting lastInSection at the header puts a key for an empty section right after it.
            if (sameText(*name, section))
                sectionStart = lastInSection = i;
            continue;
        }
        if (!sectionStart)
            continue;
        // Blank lines are not counted, so an appended key lands before the blank lines that close
        // the section.
        if (!trim(lines[i]).empty())
            lastInSection = i;
        if (auto k = keyOf(lines[i]); k && sameText(*k, key)) {
            // The whole line is replaced, with the caller's spelling of the key.
            lines[i] = entry;
            done = true;
        }
    }
    if (!done) {
        if (lastInSection) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastInSection) + 1, entry);
        } else {
            // A missing section is added at the end, with the caller's spelling.
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        }
    }
    std::string out;
    // Every line, the last one included, gets CRLF, even when the file used LF alone.
    for (const auto& line : lines)
        out += line + "\r\n";
    return WriteFileWhole(file,
                          std::span(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
}

} // namespace orvik::ini
