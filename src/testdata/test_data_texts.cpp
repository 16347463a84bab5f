/*
 * Fills the test-data dialog's captions; each table leaves slot 0 empty, with English in slot 1
 * and Chinese in slot 2.
 */
#include "testdata/test_data_texts.h"

namespace orvik {

void LoadTestDataTexts(TestDataTexts& t) {
    t.Caption = {"", "Test Data", "测试数据"};
    t.Load = {"", "&Load", "加载(&L)"};
    t.Save = {"", "&Save", "保存(&S)"};
    t.FileFilter = {"", "Test Data File", "测试数据文件"};
    t.WrongSize = {"", "%1: %2 bytes: a test data file has %3.",
                   "%1：%2 字节，测试数据文件应为 %3 字节。"};
    t.NoTestData = {"", "%1 holds no test data: every value is erased (0xFF) or empty (0x00).",
                    "%1 中没有测试数据：所有数值均为已擦除（0xFF）或为空（0x00）。"};
    // Fourteen labels, as many as kTestDataBoxCount and the array holds.
    t.ItemLabels = {"Freq", "PowerH", "PowerL", "VDV", "CDV",      "DDV",     "SQH",
                    "SQL",  "DTX",    "DCX",    "DDX", "PGA GAIN", "GAIN TX", "VOICE GAIN TX"};
}

} // namespace orvik
