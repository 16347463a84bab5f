/*
 * Fills every caption of the embedded-message editor and the radio information window. Each
 * caption is a TextTable of an empty first text, the English text and the Chinese text.
 */
#include "editors/emb_msg_texts.h"

namespace orvik {

void LoadEmbMsgTexts(EmbMsgTexts& t) {
    t.Caption = {"", "Embedded Message", "嵌入信息"};
    t.Line1Label = {"", "Line 1", "第一行"};
    t.Line2Label = {"", "Line 2", "第二行"};
    t.AreaCode = {"", "Area Code", "销售区号"};
    t.ManufactureCode = {"", "Manufacture Code", "生产批号"};
    t.UserCode = {"", "User Code", "客户代码"};
    t.RadioType = {"", "Radio Type", "机型"};
    t.Frequency = {"", "Frequency", "频段"};
    t.SerialNumber = {"", "Serial Number", "序列号"};
    t.ProductedDate = {"", "Producted Date", "出厂日期"};
    t.MaintainedDate = {"", "Maintained Date", "维修日期"};
    t.Version = {"", "Version", "固件版本"};
    // One caption in two lines in English, one word in Chinese.
    t.Maintained = {"", "Maintained", "维修原因"};
    // Description has no Chinese text, so its Chinese slot stays empty.
    t.Description = {"", "Description", ""};
    t.DealerCode = {"", "Dealer Code", "经销商代码"};
    t.StockDate = {"", "Stock Date", "入库时间"};
    t.SellDate = {"", "Sell Date", "销售时间"};
    t.Seller = {"", "Seller", "经手人"};
}

} // namespace orvik
