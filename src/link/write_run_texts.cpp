/*
 * Fills each of WriteRunTexts' tables with an English and a Chinese string for the messages and
 * progress captions of a write with a backup or verify around it. The nested fleet texts are
 * filled by LoadFleetTexts. Each assignment writes its own member, so their order does not matter.
 */
#include "link/write_run_texts.h"

namespace orvik {

void LoadWriteRunTexts(WriteRunTexts& t) {
    // WriteRunReport puts a newline and the backup file's path after this, hence the closing
    // colon.
    t.BackupKept = {
        "", "What the radio held before the write is kept in:", "写入前电台中的数据已保存在："};
    t.BackupReadFailed = {"", "The radio could not be read for the backup, so nothing was written.",
                          "无法读取电台数据进行备份，因此未写入任何数据。"};
    // Followed by a newline and the reason the save failed.
    t.BackupSaveFailed = {"", "The backup could not be saved, so nothing was written:",
                          "无法保存备份，因此未写入任何数据："};
    t.VerifyMatched = {"", "Verify: the radio holds exactly what was written.",
                       "校验：电台中的数据与写入的数据完全一致。"};
    // Followed by indented lines, one for each differing field or address.
    t.VerifyDiffers = {"",
                       "Verify failed: the radio does not hold what was written. It differs in:",
                       "校验失败：电台中的数据与写入的数据不一致，差异如下："};
    t.VerifyReadFailed = {"",
                          "Verify failed: the radio could not be read back. Check the cable, "
                          "then write again to verify.",
                          "校验失败：无法读回电台数据。请检查连接线，然后重新写入以校验。"};
    // Used both when the backup read and when the write step ended cancelled before anything was
    // sent.
    t.CancelledBeforeWrite = {"",
                              "Cancelled before the write began: nothing was written to "
                              "the radio.",
                              "已在写入开始前取消：未向对讲机写入任何数据。"};
    t.VerifyCancelled = {"", "The verify was cancelled: the radio was not read back.",
                         "校验已取消：未读回对讲机数据。"};
    t.BackupProgressCaption = {"", "Back up radio before write", "写入前备份对讲机数据"};
    t.VerifyProgressCaption = {"", "Verify data in radio", "校验对讲机中的数据"};
    t.ReplaceTestDataQuestion = {"", "Replace this radio's factory test data?",
                                 "是否替换此对讲机的出厂测试数据？"};
    t.TestBlockKeptFromOtherRadio = {
        "",
        "The radio keeps its own factory test data: the document's was read from another radio.",
        "对讲机保留了自己的出厂测试数据：文档中的测试数据读自另一台对讲机。"};
    t.TestBlockKept = {"", "The radio keeps its own factory test data.",
                       "对讲机保留了自己的出厂测试数据。"};
    LoadFleetTexts(t.fleet);
    t.TestBlockReplaced = {"", "The radio's factory test data was replaced.",
                           "对讲机的出厂测试数据已被替换。"};
}

} // namespace orvik
