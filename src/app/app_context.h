#pragma once

#include "app/texts.h"
#include "channels/channel_scope.h"
#include "channels/channel_state.h"
#include "codeplug/dec_table.h"
#include "codeplug/document.h"
#include "codeplug/model_state.h"
#include "editors/editor_scope.h"
#include "exchange/csv_scope.h"
#include "files/file_scope.h"
#include "files/version_info.h"
#include "link/link_scope.h"
#include "link/link_state.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "print/print_scope.h"
#include "testdata/test_data_scope.h"
#include "text/voice.h"

#include <type_traits>

namespace orvik {

// All shared state of one run. main() owns it; every test builds its own. The layers below
// never see it whole: each takes the slice it works on, and the context hands those out,
// so a caller up here passes `ctx` where a slice is asked for.
struct AppContext {
    AppContext(ProgramFolder f, Services s) : folder(std::move(f)), services(std::move(s)) {}

    ProgramFolder folder;
    Services services;
    ModelState model;
    Document doc;
    LinkState link;
    Settings settings;
    LanguageState lang;
    Texts texts;
    VersionInfo versions;
    DecTable dec;
    ChannelState chan;

    const std::string& tr(const TextTable& t) const { return Tr(lang, t); }
    Answer say(const TextTable& t, Icon icon = Icon::None, Buttons buttons = Buttons::Ok) {
        return services.prompter.message(tr(t), icon, buttons);
    }

    Voice slice(std::type_identity<Voice>) { return {lang, services}; }
    ChannelWords slice(std::type_identity<ChannelWords>) {
        return {slice(std::type_identity<Voice>{}), model, texts.chan, texts.msg};
    }
    ChannelScope slice(std::type_identity<ChannelScope>) {
        return {slice(std::type_identity<ChannelWords>{}), doc, chan};
    }
    BatchScope slice(std::type_identity<BatchScope>) {
        return {slice(std::type_identity<ChannelScope>{}), settings, folder};
    }
    CsvScope slice(std::type_identity<CsvScope>) {
        return {slice(std::type_identity<ChannelScope>{}), texts.csv};
    }
    EditorScope slice(std::type_identity<EditorScope>) {
        return {slice(std::type_identity<ChannelScope>{}),
                texts.opt,
                texts.keys,
                texts.scan,
                texts.dtmf,
                texts.fleetSync,
                texts.emb};
    }
    FileScope slice(std::type_identity<FileScope>) {
        return {slice(std::type_identity<Voice>{}), doc, model, chan, folder, versions, texts.msg};
    }
    DiffScope slice(std::type_identity<DiffScope>) {
        return {slice(std::type_identity<ChannelWords>{}), texts.opt, texts.keys, texts.scan,
                texts.dtmf};
    }
    PrintScope slice(std::type_identity<PrintScope>) {
        return {slice(std::type_identity<ChannelWords>{}),
                doc,
                texts.print,
                texts.emb,
                texts.opt,
                texts.keys,
                texts.scan,
                texts.dtmf};
    }
    LinkScope slice(std::type_identity<LinkScope>) {
        return {slice(std::type_identity<FileScope>{}), link, settings, texts.writeRun,
                slice(std::type_identity<DiffScope>{})};
    }
    TestDataScope slice(std::type_identity<TestDataScope>) {
        return {slice(std::type_identity<Voice>{}), doc, texts.testData, texts.msg};
    }

    // A caller up here passes the context where a layer below asks for a slice; the one
    // conversion picks the slice by the type asked for.
    template <typename Slice>
    requires requires(AppContext& c) { c.slice(std::type_identity<Slice>{}); }
    operator Slice() { return slice(std::type_identity<Slice>{}); }
};

} // namespace orvik
