/*
 * Gathers into one table every editor window the program can open, keyed by the window's name,
 * each paired with a factory that builds the window over the shared application context.
 */
#include "shell/qt/standard_editors.h"

#include "app/app_context.h"
#include "channels/qt/frm_ch_info_edit.h"
#include "channels/qt/frm_comm_ch_info.h"
#include "editors/qt/frm_dtmf.h"
#include "editors/qt/frm_emb_msg.h"
#include "editors/qt/frm_emg.h"
#include "editors/qt/frm_fleet_sync.h"
#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"
#include "editors/qt/frm_scan_info.h"

namespace orvik {

// Each call builds a fresh table. A key must match exactly, case included, the name the window is
// asked for by; each factory returns a raw pointer from new, leaving it to the caller to give the
// window an owner.
EditorFactories StandardEditors() {
    return {
        {QStringLiteral("frmCommChInfo"), [](AppContext& ctx) { return new frmCommChInfo(ctx); }},
        {QStringLiteral("FrmEmbMsg"), [](AppContext& ctx) { return new FrmEmbMsg(ctx); }},
        {QStringLiteral("FrmEMG"), [](AppContext& ctx) { return new FrmEMG(ctx); }},
        {QStringLiteral("FrmOptFeatures"), [](AppContext& ctx) { return new FrmOptFeatures(ctx); }},
        {QStringLiteral("FrmKeyAssignm"), [](AppContext& ctx) { return new FrmKeyAssignm(ctx); }},
        {QStringLiteral("FrmScanInfo"), [](AppContext& ctx) { return new FrmScanInfo(ctx); }},
        {QStringLiteral("FrmDTMF"), [](AppContext& ctx) { return new FrmDTMF(ctx); }},
        {QStringLiteral("FrmCHInfoEdit"), [](AppContext& ctx) { return new FrmCHInfoEdit(ctx); }},
        {QStringLiteral("FrmFleetSync"), [](AppContext& ctx) { return new FrmFleetSync(ctx); }},
    };
}

} // namespace orvik
