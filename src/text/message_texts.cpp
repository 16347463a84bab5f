/*
 * Fills the message table that windows and the core share, with English in slot 1 and Chinese in
 * slot 2 of each entry and slot 0 left empty. Texts holding %1, %2 or %3 are completed by FillIn,
 * which replaces each marker in a single pass. A "\r\n" starts a new line within one message.
 */
#include "text/message_texts.h"

namespace orvik {

void LoadMessageTable(MessageTexts& t) {
    t.OneChannelNeeded = {"", "Only when it at least has data of one channel,  can it be writed.",
                          "至少需要存在一个信道数据，才能写入！"};
    t.AllDataCleared = {"", "All data will be cleared.", "所有数据将被清空。"};
    t.DataFile = {"", "Data File", "数据文件"};
    // FileError and FileVersionError are first lines; the test-data Load and Save put a cause line
    // under them through tellFileFault.
    t.FileError = {"", "file error.", "文件错误。"};
    t.FileVersionError = {"", "file version error.", "文件版本错误。"};
    // FileCauseText picks one of these six by error code. Each takes the path as %1, and only
    // FileOtherCause shows the system's words as %2.
    t.FileNotFound = {"", "%1: no such file.", "%1：文件不存在。"};
    t.FileIsFolder = {"", "%1 is a folder, not a file.", "%1 是文件夹，不是文件。"};
    t.FileNotRegular = {"", "%1 is not a file but a device or a pipe.",
                        "%1 不是文件，而是设备或管道。"};
    t.FileDenied = {"", "%1: permission denied.", "%1：没有访问权限。"};
    t.FileDiskFull = {"", "%1: the disk is full.", "%1：磁盘已满。"};
    t.FileOtherCause = {"", "%1: %2", "%1：%2"};
    // %1 is the file, %2 its size in bytes and %3 the size a data file must have, so a 10-byte
    // file gives "a.dat: 10 bytes: ...".
    t.FileWrongSize = {"", "%1: %2 bytes: an Orvik data file has %3.",
                       "%1：%2 字节，Orvik 数据文件应为 %3 字节。"};
    t.FileDamaged = {"", "%1: the contents are damaged.", "%1：文件内容已损坏。"};
    t.FileCompanionMissing = {"", "%1: the companion file %2 is missing; its settings open as 0.",
                              "%1：配套文件 %2 不存在，其设置按 0 打开。"};
    t.FileCompanionIsItself = {"", "%1: its companion file would be the data file itself.",
                               "%1：其配套文件将与数据文件本身重名。"};
    t.CannotOpenPort = {"", "Cannot Open Communication Port.", "无法打开通信端口。"};
    // The \r\n puts the question on its own line below the action.
    t.ReadConfirm = {"", "Read data from radio.\r\nDo you wish continue?",
                     "从对讲机读取数据。\r\n是否继续？"};
    t.WriteConfirm = {"", "Write data to radio.\r\nDo you wish continue?",
                      "向对讲机写入数据。\r\n是否继续？"};
    t.FileModified = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
    // Save puts the quoted file name directly before this text.
    t.FileOverwrite = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
    t.CheckConnection = {"", "Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
    t.ReadCompleted = {"", "Read Data Completed.", "读取数据完成。"};
    t.WriteCompleted = {"", "Write Data Completed.", "写入数据完成。"};
    t.ModelTypeWrong = {"", "Model type is wrong.", "机型类型错误。"};
    t.BandDifferent = {"", "Frequency band is different,Overwrite?", "与机器频段不同，是否覆盖？"};
    t.BandDifferentWhy = {"", "The radio is %1, the document %2. Nothing was written.",
                          "对讲机频段为 %1，文档频段为 %2。未写入任何数据。"};
    t.FrequencyDataCleared = {"", "Frequency data will be cleared.", "频率数据将被清除。"};
    // Button captions, with & before the accelerator letter as in the menus.
    t.Ok = {"", "&OK", "确定(&O)"};
    t.Cancel = {"", "&Cancel", "取消(&C)"};
    t.Yes = {"", "&Yes", "是(&Y)"};
    t.No = {"", "&No", "否(&N)"};
    t.Retry = {"", "&Retry", "重试(&R)"};
    t.TryAgain = {"", "Try Again", "重试"};
    t.Warning = {"", "Warning", "警告"};
    t.InvalidData = {"", "Invalid Data", "无效数据"};
    t.Close = {"", "&Close", "关闭(&C)"};
    t.Help = {"", "&Help", "帮助(&H)"};
    t.FrequencyOutOfRange = {"", "Frequency is out of range.", "频率超出范围。"};
    t.BandLimits = {"", "The radio's band is %1: the nearest frequency inside it was taken.",
                    "对讲机的频段为 %1，已取频段内最近的频率。"};
    // RadioKilled and RadioStunned refuse a write to a radio in either state.
    t.RadioKilled = {"", "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
    t.RadioStunned = {"", "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
    t.WriteIncomplete = {"",
                         "Writing to the radio did not finish. The radio may now hold part old "
                         "and part new data: write it again before it is used.",
                         "向对讲机写入数据未完成。对讲机中可能混有新旧数据，使用前请重新写入。"};
    // The command sits on its own line, indented by four spaces. FillIn changes only a % followed
    // by a digit, so $USER reaches the user as written even if this text passes through it.
    t.PortPermissionHint = {"",
                            "To get access, add your user to the dialout group with\r\n"
                            "    sudo usermod -aG dialout $USER\r\n"
                            "then log out and log in again.",
                            "如需访问串口，请用以下命令将当前用户加入 dialout 组：\r\n"
                            "    sudo usermod -aG dialout $USER\r\n"
                            "然后注销并重新登录。"};
    // Causes shown under CannotOpenPort; %1 is the port, and only PortOtherError shows the
    // system's words as %2.
    t.PortNotFound = {"", "%1: no such device (is the cable plugged in?).",
                      "%1：设备不存在（编程线是否已插好？）。"};
    t.PortBusy = {"", "%1 is busy: another program is using it.", "%1 正被其他程序占用。"};
    t.PortDenied = {"", "%1: permission denied.", "%1：没有访问权限。"};
    t.PortOtherError = {"", "%1: %2", "%1：%2"};
    // The path repeats the mnuSet and mnuComm captions without their ampersands, so changing those
    // captions leaves it out of step.
    t.PortNotChosen = {"", "No port is chosen (Setting > Set COM).",
                       "未选择串口（设置 > 串口设置）。"};
    // Caption and label of the transfer progress window.
    t.ReadProgressCaption = {"", "Read data from radio", "从对讲机读取数据"};
    t.WriteProgressCaption = {"", "Write data to radio", "向对讲机写入数据"};
    t.ProgressLabel = {"", "Completion percentage:", "完成进度:"};
    // Status-bar results. ReadCancelled and ReadNotFinished carry no placeholder, while each later
    // text takes the end time as %1.
    t.ReadCancelled = {"", "Read cancelled: nothing changed.", "读取已取消：未做任何更改。"};
    t.ReadNotFinished = {"", "Read did not finish: nothing changed.", "读取未完成：未做任何更改。"};
    t.ReadDone = {"", "Read from the radio at %1.", "%1 已从对讲机读取。"};
    t.WrittenAt = {"", "Written to the radio at %1.", "%1 已写入对讲机。"};
    t.WrittenVerifiedAt = {"", "Written to the radio at %1, verified.",
                           "%1 已写入对讲机，已校验。"};
    t.WrittenDiffersAt = {"", "Written to the radio at %1; the read-back differs.",
                          "%1 已写入对讲机；读回的数据不一致。"};
    t.WriteNotFinished = {"", "Writing stopped at %1: the radio holds part of the new document.",
                          "%1 写入中止：对讲机中只有部分新文档。"};
    t.NothingWritten = {"", "Nothing was written to the radio (%1).",
                        "未向对讲机写入任何数据（%1）。"};
    t.WriteCancelled = {"",
                        "Writing was cancelled after the block in flight. The radio now holds "
                        "part of the new document and part of the old.",
                        "写入已在当前数据块之后取消。对讲机中现在一部分是新文档，一部分是旧数据。"};
    t.WriteAgain = {"", "Write the document to the radio again?", "是否重新向对讲机写入文档？"};
    // %1 takes the backup file's path, on a line of its own between the two \r\n breaks.
    t.WriteBackupBack = {"",
                         "A backup was taken before this write:\r\n%1\r\nWrite the backup back "
                         "to the radio instead?",
                         "写入前已备份对讲机数据：\r\n%1\r\n是否改为将备份写回对讲机？"};
}

} // namespace orvik
