#pragma once

#include "channels/channel_fixture.h"
#include "exchange/channel_csv_import.h"

#include <string>

namespace orvik::test {

inline constexpr char kCsvHeader[] =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The channel fixture with a way to edit channels as a user does and to import a text.
class ChannelCsvFixture : public ChannelFixture {
  protected:
    void edit(int number, int column, const char* value) {
        EditChannelCell(ctx, 1, number, column, value);
    }
    CsvImportResult import(const std::string& text, bool replaceAll = false) {
        return ImportChannelsCsv(ctx, text, replaceAll);
    }
    ChannelRecord& channel(int number) { return *FindChannel(ctx, number); }
};

// A fresh document for each case of a table.
class FreshCsvDocument : public ChannelCsvFixture {
  public:
    void TestBody() override {}
    using ChannelCsvFixture::channel;
    using ChannelCsvFixture::import;
};

} // namespace orvik::test
