/*
 * Fills the channel exchange message table. Each TextTable is given three strings: an empty first
 * one, then English, then Chinese, with %1, %2 marking where values are inserted. Numbers such as
 * 16 channels, 10 Hz steps, 50.0 to 260.0 Hz tones and 4 MiB appear here only as words; nothing in
 * this function checks them against the radio or the reader.
 */
#include "exchange/csv_texts.h"

namespace orvik {

void LoadCsvTexts(CsvTexts& t) {
    // Wraps each row's refusal: %1 takes the line number and %2 one of the row reasons below, such
    // as BadLocation.
    t.RowRejected = {"", "Line %1: %2", "第 %1 行：%2"};
    t.NotText = {"", "The file is not a text file.", "该文件不是文本文件。"};
    t.UnclosedQuote = {"",
                       "The file cannot be read: the quoted field that begins on line %1 "
                       "is never closed.",
                       "无法读取该文件：第 %1 行开始的引号字段没有结束。"};
    t.NoHeader = {"", "The file has no header line of column names.", "该文件没有列名标题行。"};
    t.NoColumn = {"", "The file has no %1 column.", "该文件没有 %1 列。"};
    // The channel count of 16 is written as plain text here, in NoRoom and in PickHint, so each
    // wording must change together with it.
    t.BadLocation = {"", "location \"%1\" is not a channel number from 1 to 16",
                     "位置“%1”不是 1 至 16 的信道号"};
    t.DuplicateLocation = {"", "location %1 was already imported from line %2",
                           "位置 %1 已从第 %2 行导入"};
    t.NoRoom = {"", "channel %1 does not fit: all 16 channel entries are in use",
                "信道 %1 无法加入：16 个信道位置已全部占用"};
    t.BadFrequency = {"", "frequency \"%1\" is not a frequency in MHz",
                      "频率“%1”不是以 MHz 为单位的频率"};
    t.TooFine = {"", "frequency %1 MHz is finer than the radio's 10 Hz steps",
                 "频率 %1 MHz 比对讲机的 10 Hz 步进更精细"};
    // %2 and %3 are the band's lower and upper edges in MHz, the same as in TxOutOfBand.
    t.RxOutOfBand = {"", "frequency %1 MHz is outside the band %2 - %3 MHz",
                     "频率 %1 MHz 超出频段 %2 - %3 MHz"};
    t.BadOffset = {"", "offset \"%1\" is not a frequency in MHz",
                   "频差“%1”不是以 MHz 为单位的频率"};
    t.TxOutOfBand = {"", "TX frequency %1 MHz is outside the band %2 - %3 MHz",
                     "发射频率 %1 MHz 超出频段 %2 - %3 MHz"};
    // The words in parentheses here and in the messages that follow are shown to the user as the
    // accepted spellings. For tone modes they match what ReadToneColumns takes, in any case.
    t.BadDuplex = {"", "duplex \"%1\" is unknown (blank, +, -, split or off)",
                   "双工“%1”无法识别（空白、+、-、split 或 off）"};
    t.BadToneMode = {"", "tone mode \"%1\" is unknown (blank, Tone, TSQL, DTCS or Cross)",
                     "亚音模式“%1”无法识别（空白、Tone、TSQL、DTCS 或 Cross）"};
    t.BadCrossMode = {"", "cross mode \"%1\" is unknown", "交叉模式“%1”无法识别"};
    t.BadTone = {"",
                 "tone \"%1\" is neither in the radio's CTCSS list nor a tone from 50.0 to "
                 "260.0 Hz in tenths",
                 "亚音“%1”既不在对讲机的 CTCSS 列表中，也不是 50.0 至 260.0 Hz 之间以 0.1 Hz "
                 "为单位的亚音"};
    t.BadDcsCode = {"", "DCS code \"%1\" is not in the radio's DCS list",
                    "数字亚音“%1”不在对讲机的 DCS 列表中"};
    // The first letter is the TX side's polarity and the second the RX side's, as ReadToneColumns
    // reads them.
    t.BadPolarity = {"", "DCS polarity \"%1\" is unknown (NN, NR, RN or RR)",
                     "DCS 极性“%1”无法识别（NN、NR、RN 或 RR）"};
    t.BadMode = {"", "mode \"%1\" cannot be used on this radio (FM or NFM only)",
                 "模式“%1”不能用于本对讲机（只能是 FM 或 NFM）"};
    t.BadPower = {"", "power \"%1\" is unknown", "功率“%1”无法识别"};
    t.BadSkip = {"", "skip \"%1\" is unknown (blank, S or P)", "跳过“%1”无法识别（空白、S 或 P）"};
    t.Imported = {"", "Channels imported: %1. Rows rejected: %2.",
                  "已导入信道：%1。已拒绝的行：%2。"};
    // A spreadsheet may have saved the channels as .txt: any file can be chosen.
    t.FileFilter = {"", "CSV File (*.csv);;All Files (*)", "CSV 文件 (*.csv);;所有文件 (*)"};
    // The 4 MiB limit is only stated in this text; whatever enforces the limit must keep the same
    // number.
    t.TooLarge = {"", "%1 cannot be read: it is larger than 4 MiB, far more than any channel file.",
                  "无法读取 %1：文件大于 4 MiB，远超任何信道文件。"};
    t.CannotWrite = {"", "%1 could not be written: %2.", "无法写入 %1：%2。"};
    t.Exported = {"", "%1 channels written to %2.", "已将 %1 个信道写入 %2。"};
    t.NothingImported = {"", "No channel could be imported; the document is unchanged.",
                         "没有可导入的信道，文档未改变。"};
    t.MoreRows = {"", "... and %1 more rows.", "……另有 %1 行。"};
    // Given once per file, not per row, when rows carry a Name or Comment the radio cannot store.
    t.NamesDropped = {"", "Names and comments are not kept: the radio has no channel names.",
                      "名称和注释不会保留：对讲机没有信道名称。"};
    t.ImportTitle = {"", "Import Channels", "导入信道"};
    t.ImportFrom = {"", "Import channels from:", "导入信道来源："};
    t.FromFile = {"", "A channel file…", "信道文件…"};
    t.PlanSummary = {"", "%1 channels, %2 - %3 MHz", "%1 个信道，%2 - %3 MHz"};
    t.PickTitle = {"", "Choose Channels", "选择信道"};
    t.PickHint = {"", "The radio holds 16 channels: tick the rows to import.",
                  "对讲机最多有 16 个信道：请勾选要导入的行。"};
    t.FirstPosition = {"", "First position:", "起始位置："};
    // PickHeaders has three entries. PreviewHeaders has seven, one per PreviewColumn and in the
    // same order: Position, RX, TX, Encode, Decode, Power, Spacing.
    t.PickHeaders = {TextTable{"", "Location", "位置"}, TextTable{"", "Name", "名称"},
                     TextTable{"", "Frequency", "频率"}};
    t.PreviewTitle = {"", "Import Preview", "导入预览"};
    t.PreviewChannels = {"", "These channels will be imported (%1):", "将导入以下信道（%1 个）："};
    t.PreviewRefused = {"", "Rows left out (%1):", "未导入的行（%1 行）："};
    t.PreviewHeaders = {TextTable{"", "Position", "位置"}, TextTable{"", "RX", "接收"},
                        TextTable{"", "TX", "发射"},       TextTable{"", "Encode", "编码"},
                        TextTable{"", "Decode", "解码"},   TextTable{"", "Power", "功率"},
                        TextTable{"", "Spacing", "带宽"}};
    // Fills the preview's TX cell for a channel with no transmit frequency.
    t.NoTx = {"", "none", "无"};
}

} // namespace orvik
