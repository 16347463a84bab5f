/*
 * Fills the group write's texts: each TextTable holds an empty first entry, then English, then
 * Chinese. %1, %2 mark values FilledIn puts into both languages, and since they are numbered a
 * translation may use them in another order, as SelfIdsUsedUp does. In the dialog labels the &
 * comes before the access-key letter, which the Chinese labels carry in parentheses.
 */
#include "link/fleet_texts.h"

#include "text/fill_in.h"

namespace orvik {

void LoadFleetTexts(FleetTexts& t) {
    // The two model names, radio first and document second; OtherVersion compares with this
    // program instead.
    t.OtherModel = {"", "Another model: the radio is %1, the document %2.",
                    "机型不同：对讲机是%1，文档是%2。"};
    t.OtherVersion = {"", "Another version: the radio is %1, this program %2.",
                      "版本不同：对讲机是%1，本程序是%2。"};
    t.OtherBand = {"", "Another band: the radio is %1, the document %2.",
                   "频段不同：对讲机是%1，文档是%2。"};
    t.InfoReadFailed = {"", "The radio stopped answering before the write.",
                        "写入前对讲机停止了应答。"};
    t.BackupReadFailed = {"", "The radio could not be read for the backup; nothing was written.",
                          "无法读取对讲机数据进行备份，未写入任何数据。"};
    // %1 is the backup's failure text from the write outcome.
    t.BackupSaveFailed = {"", "The backup could not be saved; nothing was written: %1",
                          "无法保存备份，未写入任何数据：%1"};
    t.WriteFailed = {"", "The write did not complete: the radio stopped answering or refused it.",
                     "写入未完成：对讲机停止了应答或拒绝写入。"};
    t.WriteStopped = {"", "Stopped during the write: the radio holds part of the document.",
                      "写入时被停止：对讲机中只有部分文档数据。"};
    t.VerifyReadFailed = {"", "The radio could not be read back for the verify.",
                          "无法读回对讲机数据进行校验。"};
    // %1 is the first differing field, or else the first differing address.
    t.VerifyDiffers = {"", "The radio does not hold what was written: %1",
                       "对讲机中的数据与写入的数据不一致：%1"};
    // As program fills it: %1 the digit count, %2 the first Self ID.
    t.SelfIdsUsedUp = {"", "No Self ID of %1 digits is left after %2.",
                       "%2之后已没有%1位的自身ID码。"};
    // Shown in the window and status line; the log writes FleetResultWord's English words instead.
    t.Verified = {"", "verified", "已校验"};
    t.Written = {"", "written", "已写入"};
    t.Refused = {"", "refused", "已拒绝"};
    t.Failed = {"", "failed", "失败"};
    // %1 is the radio's position in the session.
    t.ConnectRadio = {"", "Connect radio %1 and switch it on", "请连接第%1台对讲机并打开电源"};
    t.ReadingRadio = {"", "Reading radio %1 …", "正在读取第%1台对讲机…"};
    t.BackingUpRadio = {"", "Backing up radio %1 …", "正在备份第%1台对讲机…"};
    t.WritingRadio = {"", "Writing radio %1 …", "正在写入第%1台对讲机…"};
    t.VerifyingRadio = {"", "Verifying radio %1 …", "正在校验第%1台对讲机…"};
    // %1 the position, %2 the result word from FleetResultText.
    t.RadioDone = {"", "Radio %1 %2 — connect the next radio",
                   "第%1台对讲机%2——请连接下一台对讲机"};
    t.Stopping = {"", "Stopping after radio %1 …", "第%1台对讲机完成后停止…"};
    t.SessionOver = {"", "The session is over.", "本次成批写入已结束。"};
    // %1 counts verified and written radios together, %2 refused, %3 failed.
    t.Summary = {"", "Programmed: %1. Refused: %2. Failed: %3.",
                 "已写入：%1台。已拒绝：%2台。失败：%3台。"};
    t.LogFailed = {"", "The session log cannot be written: %1", "无法写入本次记录文件：%1"};
    t.Title = {"", "Write to Group of Radios", "成批向对讲机写入数据"};
    t.BackupTo = {"", "&Back up each radio to:", "写入前备份到(&B)："};
    t.Browse = {"", "Bro&wse…", "浏览(&W)…"};
    t.VerifyEach = {"", "&Verify each radio after the write", "写入后校验每台对讲机(&V)"};
    t.SelfIdFrom = {"", "&Self ID from:", "自身ID码起始值(&S)："};
    t.HowMany = {"", "&Number of radios:", "对讲机数量(&N)："};
    t.UntilStopped = {"", "&Until stopped", "直到停止(&U)"};
    t.LogFile = {"", "&Log file:", "记录文件(&L)："};
    t.Start = {"", "&Start", "开始(&S)"};
    t.Stop = {"", "S&top", "停止(&T)"};
    t.Close = {"", "&Close", "关闭(&C)"};
    // Shown when start cannot count from the first Self ID.
    t.SelfIdInvalid = {"", "The first Self ID takes 3 to 10 digits 0-9.",
                       "自身ID码起始值须为3至10位数字0-9。"};
    t.BusyEditing = {"", "The document cannot be changed while a group write runs.",
                     "成批写入进行时不能修改文档。"};
    // Window column heads; the log's own header stays English.
    t.ColPosition = {"", "No.", "序号"};
    t.ColTime = {"", "Time", "时间"};
    t.ColModel = {"", "Model", "机型"};
    t.ColBand = {"", "Band", "频段"};
    t.ColVersion = {"", "Version", "版本"};
    t.ColSerial = {"", "Serial number", "序列号"};
    t.ColSelfId = {"", "Self ID", "自身ID码"};
    t.ColBackup = {"", "Backup", "备份"};
    t.ColResult = {"", "Result", "结果"};
    t.ColReason = {"", "Reason", "原因"};
}

// The first entry is left empty, as in every table loaded here.
TextTable FilledIn(const TextTable& t, const std::vector<std::string>& values) {
    return {"", FillIn(t[kEnglish], values), FillIn(t[kChinese], values)};
}

} // namespace orvik
