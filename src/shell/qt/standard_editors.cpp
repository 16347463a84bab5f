#include "shell/qt/standard_editors.h"

#include "channels/qt/frm_comm_ch_info.h"
#include "editors/qt/frm_emb_msg.h"
#include "editors/qt/frm_emg.h"

namespace orvik {

EditorFactories StandardEditors() {
    return {
        {QStringLiteral("frmCommChInfo"), [](AppContext& ctx) { return new frmCommChInfo(ctx); }},
        {QStringLiteral("FrmEmbMsg"), [](AppContext& ctx) { return new FrmEmbMsg(ctx); }},
        {QStringLiteral("FrmEMG"), [](AppContext& ctx) { return new FrmEMG(ctx); }},
    };
}

} // namespace orvik
