/*
 * Reads the installed releases from Version.ini and decides whether a file's or radio's version
 * goes with the running release. When it doesn't, the user is asked and, on Yes, the matching
 * release is launched and this process asked to end. LoadVersionInfo fills the VersionInfo the
 * other functions consult through the scope.
 */
#include "files/versions.h"

#include "files/data_file.h"
#include "files/file_scope.h"
#include "platform/ini_file.h"
#include "text/language_text.h"
#include "text/message_texts.h"

#include <algorithm>
#include <charconv>

namespace orvik {
namespace {

// The count the file states; one that is no number, or below one, is zero.
long long statedCount(const ini::Sections& file, const char* key) {
    const auto text = ini::Value(file, "Version", key);
    long long n = 0;
    // The whole text must parse: "12x" stops early and fails the end check, "-2" fails the
    // below-one check, so both give zero.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < 1)
        return 0;
    return n;
}

// Never more entries than the section holds keys, so a huge count costs nothing.
int entriesTaken(const ini::Sections& file, long long stated, const char* section) {
    return static_cast<int>(std::min(stated, static_cast<long long>(ini::KeyCount(file, section))));
}

} // namespace

VersionInfo LoadVersionInfo(const std::filesystem::path& versionIni) {
    VersionInfo info;
    // Values are read into a 512-character buffer; the last character is the terminator.
    const auto file = ini::Load(versionIni);
    info.CurrentVersion = ini::Value(file, "Version", "CurrentVersion");
    const auto soft = statedCount(file, "SoftVersionCount");
    const auto firm = statedCount(file, "FirmVersionCount");
    // Both counts must be valid; otherwise only CurrentVersion is filled and no pairs exist.
    if (soft == 0 || firm == 0)
        return info;
    // Keys are numbered from zero: "Version0", "Version1", and so on.
    for (int i = 0, n = entriesTaken(file, soft, "Soft"); i < n; ++i)
        info.SoftVersions.push_back(ini::Value(file, "Soft", "Version" + std::to_string(i)));
    for (int j = 0, n = entriesTaken(file, firm, "Firm"); j < n; ++j) {
        const auto pair = ini::Value(file, "Firm", "Firm" + std::to_string(j));
        info.VersionPairs.push_back(
            {pair.substr(0, 4), pair.size() >= 4 ? pair.substr(pair.size() - 4) : pair});
    }
    return info;
}

bool VersionsGoTogether(const VersionInfo& info, const std::string& software,
                        const std::string& other) {
    if (info.VersionPairs.empty())
        return software == other;
    // Only an exact match on both strings of some pair counts.
    for (const auto& p : info.VersionPairs)
        if (p.software == software && p.firmware == other)
            return true;
    return false;
}

std::string DisplayVersion(const std::string& label) {
    if (label.size() < 4)
        return label;
    // Keeps the first two and last two characters: "V300" gives "V3" + "." + "00"; a longer
    // "V1234" gives "V1.34".
    return label.substr(0, 2) + "." + label.substr(label.size() - 2);
}

std::string VersionMismatchText(const FileScope& ctx, const std::string& software,
                                const std::string& other) {
    // Three language-table lines joined by CRLF: a heading, then the other side's version, then
    // the running one.
    return LanguageText(ctx.folder, ctx.lang, 9062) + "\r\n" +
           LanguageText(ctx.folder, ctx.lang, 9060) + " " + DisplayVersion(other) + "\r\n" +
           LanguageText(ctx.folder, ctx.lang, 9061) + " " + DisplayVersion(software);
}

bool SwitchToVersionFor(const FileScope& ctx, const std::string& firmware) {
    const VersionPair* match = nullptr;
    // The first pair whose firmware matches decides the target release.
    for (const auto& p : ctx.versions.VersionPairs)
        if (p.firmware == firmware) {
            match = &p;
            break;
        }
    if (!match) {
        ctx.services.prompter.message(LanguageText(ctx.folder, ctx.lang, 9063), Icon::Information,
                                      Buttons::Ok);
        return false;
    }
    const auto target = ctx.folder.versionRoot() / match->software / ctx.folder.executableName;
    // The save question is skipped when nothing changed or the document says its changes may be
    // dropped.
    if (!IsUnchanged(ctx.doc) && !ctx.doc.ChangesMayBeDropped) {
        switch (ctx.say(ctx.msg.FileModified, Icon::Question, Buttons::YesNoCancel)) {
        case Answer::Yes:
            // A failed or declined save stops the switch, so unsaved work is never lost to it.
            if (!SaveOrSaveAs(ctx))
                return false;
            break;
        case Answer::No:
            break;
        default:
            return false;
        }
    }
    // On a launch error the path and error are shown and this process keeps running.
    if (const auto error = ctx.services.launcher.start(target); !error.empty()) {
        ctx.services.prompter.message(target.string() + "\r\n" + error, Icon::Error, Buttons::Ok);
        return false;
    }
    ctx.services.launcher.endProcess();
    return true;
}

bool OfferVersionSwitch(const FileScope& ctx, const std::string& other) {
    const auto& mine = ctx.model.VersionText;
    if (VersionsGoTogether(ctx.versions, mine, other))
        return false;
    const auto answer = ctx.services.prompter.message(VersionMismatchText(ctx, mine, other),
                                                      Icon::Question, Buttons::YesNo);
    // The switch is tried only after Yes.
    return answer == Answer::Yes && SwitchToVersionFor(ctx, other);
}

} // namespace orvik
