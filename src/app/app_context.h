#pragma once

#include "channels/channel_scope.h"
#include "channels/channel_state.h"
#include "codeplug/dec_table.h"
#include "codeplug/document.h"
#include "codeplug/document_history.h"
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

#include <memory>
#include <type_traits>

namespace orvik {

struct Texts;

// All shared state of one run. main() owns it; every test builds its own. The layers below
// never see it whole: each takes the slice it works on, and the context hands those out,
// so a caller up here passes `ctx` where a slice is asked for.
struct AppContext {
  private:
    // The tables live apart, so that a change of one module's captions recompiles only what
    // reads them; first, because `texts` refers to them.
    std::unique_ptr<Texts> ownTexts_;

  public:
    AppContext(ProgramFolder f, Services s);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ProgramFolder folder;
    Services services;
    ModelState model;
    Document doc;
    LinkState link;
    Settings settings;
    LanguageState lang;
    Texts& texts;
    VersionInfo versions;
    DecTable dec;
    ChannelState chan;
    DocumentHistory history;

    const std::string& tr(const TextTable& t) const { return Tr(lang, t); }
    Answer say(const TextTable& t, Icon icon = Icon::None, Buttons buttons = Buttons::Ok) {
        return services.prompter.message(tr(t), icon, buttons);
    }

    Voice slice(std::type_identity<Voice>);
    ChannelWords slice(std::type_identity<ChannelWords>);
    ChannelScope slice(std::type_identity<ChannelScope>);
    BatchScope slice(std::type_identity<BatchScope>);
    CsvScope slice(std::type_identity<CsvScope>);
    EditorCaptions slice(std::type_identity<EditorCaptions>);
    EditorScope slice(std::type_identity<EditorScope>);
    FileScope slice(std::type_identity<FileScope>);
    DiffScope slice(std::type_identity<DiffScope>);
    PrintScope slice(std::type_identity<PrintScope>);
    LinkScope slice(std::type_identity<LinkScope>);
    TestDataScope slice(std::type_identity<TestDataScope>);

    // A caller up here passes the context where a layer below asks for a slice; the one
    // conversion picks the slice by the type asked for.
    // `Self` only defers the check until the context is complete.
    template <typename Slice, typename Self = AppContext>
    requires requires(Self& c) { c.slice(std::type_identity<Slice>{}); }
    operator Slice() { return slice(std::type_identity<Slice>{}); }
};

} // namespace orvik
