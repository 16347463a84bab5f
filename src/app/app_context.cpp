/*
 * Builds each slice a lower layer asks for out of the context's own members, nesting smaller
 * slices inside larger ones. Voice is the base, ChannelWords adds the model and channel captions,
 * and ChannelScope adds the document, channel state and history. The other scopes wrap one of
 * those with the members and caption tables they read. Every slice is built fresh on each call
 * from references into the context.
 */
#include "app/app_context.h"

#include "app/texts.h"

namespace orvik {

// ownTexts_ is declared first, so it is initialised first whatever the list's order, and `texts`
// binds to a Texts object that already exists.
AppContext::AppContext(ProgramFolder f, Services s)
    : ownTexts_(std::make_unique<Texts>()), folder(std::move(f)), services(std::move(s)),
      texts(*ownTexts_) {}

// Defined here, where Texts is a complete type, because unique_ptr<Texts> can only delete a
// complete type.
AppContext::~AppContext() = default;

Voice AppContext::slice(std::type_identity<Voice>) {
    return {lang, services};
}

ChannelWords AppContext::slice(std::type_identity<ChannelWords>) {
    return {slice(std::type_identity<Voice>{}), model, texts.chan, texts.msg};
}

ChannelScope AppContext::slice(std::type_identity<ChannelScope>) {
    return {slice(std::type_identity<ChannelWords>{}), doc, chan, history};
}

BatchScope AppContext::slice(std::type_identity<BatchScope>) {
    return {slice(std::type_identity<ChannelScope>{}), settings, folder};
}

CsvScope AppContext::slice(std::type_identity<CsvScope>) {
    return {slice(std::type_identity<ChannelScope>{}), texts.csv};
}

EditorCaptions AppContext::slice(std::type_identity<EditorCaptions>) {
    return {texts.opt, texts.keys, texts.scan, texts.dtmf, texts.fleetSync, texts.emb};
}

// EditorScope and DiffScope both carry EditorCaptions, rebuilt from the same caption tables each
// time.
EditorScope AppContext::slice(std::type_identity<EditorScope>) {
    return {slice(std::type_identity<ChannelScope>{}), slice(std::type_identity<EditorCaptions>{})};
}

FileScope AppContext::slice(std::type_identity<FileScope>) {
    return {slice(std::type_identity<Voice>{}), doc, model, chan, folder, versions, texts.msg};
}

DiffScope AppContext::slice(std::type_identity<DiffScope>) {
    return {slice(std::type_identity<ChannelWords>{}), slice(std::type_identity<EditorCaptions>{})};
}

PrintScope AppContext::slice(std::type_identity<PrintScope>) {
    return {slice(std::type_identity<ChannelWords>{}), slice(std::type_identity<EditorCaptions>{}),
            doc, texts.print};
}

LinkScope AppContext::slice(std::type_identity<LinkScope>) {
    // LinkScope nests both FileScope and DiffScope, so it holds two Voice slices built from the
    // same language state and services.
    return {slice(std::type_identity<FileScope>{}), link, settings, texts.writeRun,
            slice(std::type_identity<DiffScope>{})};
}

TestDataScope AppContext::slice(std::type_identity<TestDataScope>) {
    return {slice(std::type_identity<Voice>{}), doc, texts.testData, texts.msg};
}

} // namespace orvik
