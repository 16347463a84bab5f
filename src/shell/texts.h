/*
 * Gathers every two-language table into one struct, which the program reads through ctx.texts.
 */
#pragma once

#include "channels/channel_texts.h"
#include "editors/fleetsync_texts.h"
#include "editors/key_assignm_texts.h"
#include "editors/opt_features_texts.h"
#include "exchange/csv_texts.h"
#include "link/write_run_texts.h"
#include "print/print_texts.h"
#include "shell/main_texts.h"
#include "shell/message_texts.h"
#include "shell/scan_dtmf_texts.h"
#include "shell/text_table.h"
#include "testdata/test_data_texts.h"

namespace orvik {

// Every built-in two-language table, filled once at start-up before any window exists.
struct Texts {
    // Prompts and status texts, the read and write outcome lines among them.
    MessageTexts msg;
    MainTexts main;
    // Its Caption also names an undo step where the diff finds nothing and the test data is
    // unchanged.
    EmbMsgTexts emb;
    TestDataTexts testData;
    OptFeaturesTexts opt;
    KeyAssignmTexts keys;
    ScanTexts scan;
    DtmfTexts dtmf;
    ChannelTexts chan;
    FleetSyncTexts fleetSync;
    PrintTexts print;
    WriteRunTexts writeRun;
    CsvTexts csv;
};

} // namespace orvik
