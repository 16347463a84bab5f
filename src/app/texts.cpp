/*
 * Fills every table of Texts by calling its module's loader once, shared messages first; FuzzApp's
 * constructor calls it before setting band limits and loading the DEC table.
 */
#include "app/texts.h"

namespace orvik {

void LoadMainTexts(Texts& texts) {
    LoadMessageTable(texts.msg);
    LoadMainWindowTexts(texts.main);
    LoadOptFeaturesTexts(texts.opt);
    LoadKeyAssignmTexts(texts.keys);
    LoadScanTexts(texts.scan);
    LoadDtmfTexts(texts.dtmf);
    LoadFleetSyncTexts(texts.fleetSync);
    LoadEmbMsgTexts(texts.emb);
    LoadPrintTexts(texts.print);
    LoadWriteRunTexts(texts.writeRun);
    LoadTestDataTexts(texts.testData);
    LoadChannelTexts(texts.chan);
    LoadCsvTexts(texts.csv);
    LoadDesktopTexts(texts.desktop);
}

} // namespace orvik
