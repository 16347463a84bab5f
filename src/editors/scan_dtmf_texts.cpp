/*
 * Fills the caption tables of the scan and DTMF windows, giving every TextTable three texts: the
 * second in English and the third in Chinese. LoadScanTexts and LoadDtmfTexts each write every
 * field of their struct and read none, so they can be called in either order and called again.
 */
#include "editors/scan_dtmf_texts.h"

namespace orvik {

void LoadScanTexts(ScanTexts& t) {
    t.Caption = {"", "Scan Information", "扫描信息"};
    t.Priority = {"", "Priority", "优先"};
    t.LookBackTimeA = {"", "Look Back Time A[s]", "回扫时间A[秒]"};
    t.LookBackTimeB = {"", "Look Back Time B[s]", "回扫时间B[秒]"};
    t.RevertChannel = {"", "Revert Channel", "返回信道"};
    t.DropoutDelayTime = {"", "Dropout Delay Time[s]", "扫描接收恢复延迟时间[秒]"};
    t.TxDwellTime = {"", "TX Dwell Time[s]", "扫描发射恢复延迟时间[秒]"};
    t.PriorityChannel = {"", "Priority Channel", "优先信道"};
    // Entry order is list order and matches kPriorityNone, kPriorityFixed and kPrioritySelected
    // (0, 1, 2).
    t.PriorityEntries = {{{"", "None", "无"}, {"", "Fixd", "固定"}, {"", "Selected", "选定"}}};
    // Indexed by revert code 0..3, the same codes RevertCodesFor in the scan values returns, so
    // the entries must stay in code order.
    t.RevertEntries = {{{"", "Selected", "选定"},
                        {"", "Selected+Talk Back", "选定+当前通话"},
                        {"", "Priority", "优先"},
                        {"", "Priority+Talk Back", "优先+当前通话"}}};
}

void LoadDtmfTexts(DtmfTexts& t) {
    t.Caption = {"", "DTMF", "DTMF(双音多频)"};
    t.EncodeTab = {"", "Encode", "编码"};
    t.DecodeTab = {"", "Decode", "解码"};
    t.AutodialTab = {"", "Autodial Memory", "自动拨号存储器"};
    t.DtmfSpeed = {"", "DTMF Speed[ms]", "DTMF 速率[毫秒]"};
    t.FirstDigitDelay = {"", "First Digit Delay[ms]", "首位数码延迟[毫秒]"};
    t.DCodeAssignment = {"", "D Code Assignment", "D键设定"};
    t.StarHashTone = {"", "* and # Tone[ms]", "*和#音[毫秒]"};
    t.FirstDigitTime = {"", "First Digit Time[ms]", "首位数码时间[毫秒]"};
    t.DtmfSideTone = {"", "DTMF Side Tone", "DTMF 侧音"};
    t.BeginOfTx = {"", "Begin of TX code", "传送ID信号的开始(BOT)"};
    t.EndOfTx = {"", "End of TX code", "传送ID信号的结束(EOT)"};
    t.SelfId = {"", "Self ID", "自身ID码"};
    t.GroupCode = {"", "Group Code", "组呼码"};
    t.AutoResetTimer = {"", "Auto Reset Timer[s]", "自动复位时间[秒]"};
    t.DecodingResponse = {"", "Decoding Response", "解码响应"};
    t.Stun = {"", "Stun", "遥晕"};
    t.Kill = {"", "Kill", "遥毙"};
    t.MemoryNumberHeader = {"", "No.", "编号"};
    t.MemoryDigitsHeader = {"", "Autodial Memory", "自动拨号存储器"};
    t.Off = {"", "Off", "关"};
    t.DCode = {"", "D Code", "D 码"};
    t.Seconds = {"", "s", "秒"};
    // Each of these arrays is a list in entry order. Its size is fixed by the array type in
    // DtmfTexts, so an entry added here needs the size changed there too.
    t.DecodingResponses = {{{"", "Off", "关"},
                            {"", "Shock", "震动"},
                            {"", "Beep Tone", "提示音"},
                            {"", "Beep Tone & Response", "提示音+回复"}}};
    t.CallAlerts = {{{"", "Off", "关"}, {"", "Normal", "普通"}, {"", "Continuous", "连续"}}};
    t.StunTypes = {{{"", "TX Inhibit", "禁止发射"}, {"", "TX/RX Inhibit", "禁止收发"}}};
    t.PttIds = {{{"", "Off", "关"}, {"", "BOT", "BOT"}, {"", "EOT", "EOT"}, {"", "Both", "两者"}}};
}

} // namespace orvik
