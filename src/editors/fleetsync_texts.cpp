#include "editors/fleetsync_texts.h"

namespace orvik {

void LoadFleetSyncTexts(FleetSyncTexts& t) {
    t.Caption = {"", "FleetSync", "FleetSync(队列同步)"};
    t.TabFleetSync = {"", "FleetSync", "队列同步"};
    t.TabFleetList = {"", "Fleet List", "队列表"};
    t.OwnFleet = {"", "Fleet(Own)", "队列（自身）"};
    t.OwnId = {"", "ID(Own)", "ID（自身）"};
    t.BaudRate = {"", "FleetSync Baud Rate[bps]", "队列同步波特率[bps]"};
    t.ModulationDelay = {"", "Data TX Modulation Delay Time[ms]", "数据发射调制延迟时间[毫秒]"};
    t.MessageTimer = {"", "Message Mode Timer[s]", "信息模式定时器[秒]"};
    t.SideTone = {"", "PTT ID Side Tone", "PTT ID 侧音"};
    t.Off = {"", "Off", "关"};
    t.No = {"", "No.", "编号"};
    t.Fleet = {"", "Fleet", "队列"};
    t.All = {"", "All", "所有"};
    // Only a damaged file can fill all eight entries with rows the grid does not show.
    t.ListFull = {"", "The fleet list already holds eight entries.", "队列表已有八项。"};
}

} // namespace orvik
