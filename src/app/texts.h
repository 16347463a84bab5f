#pragma once

#include "channels/channel_texts.h"
#include "editors/emb_msg_texts.h"
#include "editors/fleetsync_texts.h"
#include "editors/key_assignm_texts.h"
#include "editors/opt_features_texts.h"
#include "editors/scan_dtmf_texts.h"
#include "exchange/csv_texts.h"
#include "link/write_run_texts.h"
#include "print/print_texts.h"
#include "testdata/test_data_texts.h"
#include "text/desktop_texts.h"
#include "text/main_texts.h"
#include "text/message_texts.h"
#include "text/text_table.h"

namespace orvik {

// Every built-in two-language table, filled once at start-up before any window exists.
struct Texts {
    MessageTexts msg;
    MainTexts main;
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
    DesktopTexts desktop;
};

// Fills the shared messages, then the main window's texts and every module's own. The
// loaders are called in the order the tables were always filled.
void LoadMainTexts(Texts& texts);

} // namespace orvik
