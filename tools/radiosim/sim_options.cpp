/*
 * Turns the command line into SimOptions for one radio or for a fleet. ParseOptions splits the
 * arguments at each --next, parseRadio reads each group into fresh defaults, and every later group
 * becomes one of the first group's nextRadios. Options that take a value are looked up in one
 * table of handlers, and each handler both checks and stores its value. Bare flags are handled
 * before that lookup. The first help request or usage error from any group is returned instead of
 * options.
 */
#include "sim_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace orvik::radiosim {

// The limits listed here are the ones the handlers below enforce.
const char* const kUsage =
    R"(Usage: orvik-radiosim [OPTION]...
Serves a virtual RM40 radio on a pseudo-terminal. The first line of output is the
terminal's device path; the radio answers there until SIGTERM, SIGINT or a hang-up fault.

Radio:
  --model CODE          model code, up to 5 characters (default RM40A)
  --band N              band code: 0 136-174 MHz, 1 200-260 MHz, 2 400-480 MHz (default 2)
  --version TEXT        version text, up to 4 characters (default V300)
  --killed              report the radio as remotely killed
  --stunned             report the radio as remotely stunned
  --password PW         programming password, up to 4 characters
  --memory FILE         load the 1024-byte memory from FILE if it exists; save it back
                        after each transfer that changed it and at exit
  --test-block HEX32    the 16 factory test bytes at 496..511 as 32 hex digits
  --serial TEXT         the serial number in the information area, up to 16 characters
  --demo                start with four demo channels (when FILE does not exist yet)
Fleet:
  --next                the options after it describe the next radio on the same terminal;
                        a radio is unplugged once the host has programmed it and then only
                        checks that it is still there, or when it hangs up
  --gap MS              how long the terminal stays silent between two radios (default 2000)
Timing:
  --pace                send replies at 9600-baud wire speed
  --reply-delay MS      wait MS milliseconds before each reply
Faults (commands and data replies are counted from 1):
  --no-reply N          leave command N unanswered
  --garble N            invert the first byte of the reply to command N
  --short N             drop the last byte of the reply to command N
  --wrong-address N     echo a wrong address in data reply N
  --hang-up-after BLOCKS
                        fall silent after BLOCKS block reads and writes, and exit unless
                        other radios follow
  --identity-for-program
                        answer PROGRAM with the identity instead of an acknowledge
  --corrupt-write ADDRESS
                        store every byte written to ADDRESS (0..1023) with its bits inverted
  --help                show this help
)";

namespace {

template <typename T> std::optional<T> parseNumber(std::string_view text) {
    T value{};
    // The whole text must be a number: "12ms", an empty text, a leading sign or space, and a value
    // out of range for T ("300" for uint8_t) all give nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool printableAscii(std::string_view text) {
    // Only 0x20 to 0x7E pass, which also keeps out the 0x00 and 0xFF bytes that end a stored
    // password; an empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::optional<std::array<uint8_t, kTestBlockLength>> parseHexBlock(std::string_view text) {
    std::array<uint8_t, kTestBlockLength> block{};
    // Needs exactly 32 hex digits, read two at a time into one byte each; either letter case
    // works, but a 0x prefix or separators do not.
    if (text.size() != 2 * block.size())
        return std::nullopt;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const auto pair = text.substr(2 * i, 2);
        const auto [end, ec] = std::from_chars(pair.data(), pair.data() + 2, block[i], 16);
        if (ec != std::errc() || end != pair.data() + 2)
            return std::nullopt;
    }
    return block;
}

using ValueHandler = std::function<bool(SimOptions&, std::string_view)>;

bool setText(std::string& field, std::string_view value, std::size_t width) {
    // Unlike the password and serial handlers, this refuses an empty value.
    if (value.empty() || value.size() > width || !printableAscii(value))
        return false;
    field = value;
    return true;
}

bool setCommandNumber(std::optional<unsigned>& field, std::string_view value) {
    field = parseNumber<unsigned>(value);
    // Fault numbers count from 1, so 0 is refused.
    return field && *field > 0;
}

const std::map<std::string_view, ValueHandler, std::less<>>& valueOptions() {
    // Built once, on first call, and shared by every radio group; each handler returns false to
    // report an invalid value.
    static const std::map<std::string_view, ValueHandler, std::less<>> options{
        {"--model",
         [](SimOptions& o, std::string_view v) { return setText(o.identity.model, v, 5); }},
        {"--version",
         [](SimOptions& o, std::string_view v) { return setText(o.identity.version, v, 4); }},
        {"--band",
         [](SimOptions& o, std::string_view v) {
             // Parsed as uint8_t, so "256" already fails in from_chars, and 3 to 255 fail the
             // range check.
             const auto band = parseNumber<uint8_t>(v);
             if (!band || *band > 2)
                 return false;
             o.identity.band = *band;
             return true;
         }},
        {"--password",
         [](SimOptions& o, std::string_view v) {
             // An empty value is accepted and kept as a set, empty password.
             if (v.size() > kPasswordLength || !printableAscii(v))
                 return false;
             o.password = std::string(v);
             return true;
         }},
        {"--memory",
         [](SimOptions& o, std::string_view v) {
             o.memoryFile = std::filesystem::path(v);
             return !v.empty();
         }},
        {"--serial",
         [](SimOptions& o, std::string_view v) {
             if (v.size() > kSerialNumberLength || !printableAscii(v))
                 return false;
             o.serialNumber = std::string(v);
             return true;
         }},
        {"--gap",
         [](SimOptions& o, std::string_view v) {
             // Any unsigned millisecond count passes, zero included.
             const auto ms = parseNumber<unsigned>(v);
             if (ms)
                 o.gap = std::chrono::milliseconds(*ms);
             return ms.has_value();
         }},
        {"--test-block",
         [](SimOptions& o, std::string_view v) {
             o.testBlock = parseHexBlock(v);
             return o.testBlock.has_value();
         }},
        {"--reply-delay",
         [](SimOptions& o, std::string_view v) {
             const auto ms = parseNumber<unsigned>(v);
             if (ms)
                 o.faults.replyDelay = std::chrono::milliseconds(*ms);
             return ms.has_value();
         }},
        {"--no-reply",
         [](SimOptions& o, std::string_view v) { return setCommandNumber(o.faults.noReplyTo, v); }},
        {"--garble",
         [](SimOptions& o, std::string_view v) {
             return setCommandNumber(o.faults.garbleReplyTo, v);
         }},
        {"--short", [](SimOptions& o,
                       std::string_view v) { return setCommandNumber(o.faults.shortReplyTo, v); }},
        {"--wrong-address",
         [](SimOptions& o, std::string_view v) {
             return setCommandNumber(o.faults.wrongAddressInDataReply, v);
         }},
        {"--hang-up-after",
         [](SimOptions& o, std::string_view v) {
             // Zero is accepted here, unlike the fault numbers, and makes the radio fall silent at
             // its very first command.
             o.faults.hangUpAfterBlocks = parseNumber<unsigned>(v);
             return o.faults.hangUpAfterBlocks.has_value();
         }},
        {"--corrupt-write",
         [](SimOptions& o, std::string_view v) {
             o.faults.corruptWriteAt = parseNumber<unsigned>(v);
             // The address must lie inside the 1024-byte memory.
             return o.faults.corruptWriteAt && *o.faults.corruptWriteAt < kMemorySize;
         }},
    };
    return options;
}

} // namespace

namespace {

ParsedOptions parseRadio(const std::vector<std::string_view>& args) {
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments that start with -- are split at the first '=', so --gap=500 gives the
        // name --gap and the value 500.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Help wins over anything after it, but an error in an earlier argument is returned first.
        if (name == "--help")
            return HelpRequest{};
        // Flags take no value; written as --killed=1 they fall through to the table, miss it and
        // are reported as an unknown option.
        if (!inlineValue) {
            if (name == "--killed") {
                options.identity.killed = true;
                continue;
            }
            if (name == "--stunned") {
                options.identity.stunned = true;
                continue;
            }
            if (name == "--pace") {
                options.pace = true;
                continue;
            }
            if (name == "--demo") {
                options.demo = true;
                continue;
            }
            if (name == "--identity-for-program") {
                options.faults.identityForProgram = true;
                continue;
            }
        }
        const auto handler = valueOptions().find(name);
        if (handler == valueOptions().end())
            return UsageError{"unknown option '" + std::string(args[i]) + "'"};
        if (!inlineValue) {
            if (i + 1 == args.size())
                return UsageError{"option '" + std::string(name) + "' needs a value"};
            // The next argument is taken as the value whatever it looks like, so --serial --killed
            // sets the serial number to "--killed".
            inlineValue = args[++i];
        }
        // A repeated option overwrites the earlier value.
        if (!handler->second(options, *inlineValue))
            return UsageError{"invalid value '" + std::string(*inlineValue) + "' for '" +
                              std::string(name) + "'"};
    }
    return options;
}

} // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
    // Starts with one group, so a first radio exists even with no arguments. A leading --next
    // leaves it with all defaults, and a trailing one adds a radio with all defaults.
    std::vector<std::vector<std::string_view>> radios(1);
    for (const auto arg : args) {
        if (arg == "--next")
            radios.emplace_back();
        else
            radios.back().push_back(arg);
    }
    std::optional<SimOptions> first;
    for (const auto& radio : radios) {
        // Each group starts from defaults, so nothing given for one radio carries over to the
        // next.
        auto parsed = parseRadio(radio);
        if (!std::holds_alternative<SimOptions>(parsed))
            return parsed;
        auto& options = std::get<SimOptions>(parsed);
        if (!first) {
            first = std::move(options);
            continue;
        }
        // How the terminal is served holds for the whole fleet, wherever it was given.
        first->pace = first->pace || options.pace;
        // A later group's gap replaces the fleet's only when it differs from the default, and the
        // last such group wins: --gap 500 before a --next and --gap 100 after it leave 100.
        if (options.gap != SimOptions{}.gap)
            first->gap = options.gap;
        // The later radio keeps its own pace and gap fields as parsed; the fleet-wide values are
        // the ones on the first radio.
        first->nextRadios.push_back(std::move(options));
    }
    // first is always set here, since the first group is parsed before any other.
    return *first;
}

} // namespace orvik::radiosim
