#include "report/report_parameters_builder.h"
#include "tests/support.h"

namespace {

const char* const kEvents = "TARVO_WindowsSystemEventLogRecord";

class HtmlLogPages : public TReportTest {
 protected:
  void WriteViewer() {
    WriteHtml([](TWriter& writer) {
      writer.WriteWindowsLogReport(TReportParametersBuilder(nullptr).BuildWinSysEventParams());
    });
  }

  void WriteMergedLog() {
    WriteHtml([](TWriter& writer) {
      writer.WriteMergedLogReport(TReportParametersBuilder(nullptr).BuildMergeLogParams());
    });
  }

  // Records numbered from 0, out of order, whose messages are "{number}".
  void AddRecords(const char* className, const char* key, int count, bool textKeys) {
    for (int index = 0; index < count; ++index) {
      const int number = index * 7 % count;
      const std::string text = std::to_string(number);
      const json record{{key, textKeys ? json(text) : json(number)}, {"Message", '{' + text + '}'}};
      inventory.Add(className, record.dump());
    }
  }

  // Such as "512: 88 to 599": how many numbered messages a page has, its first and its last.
  std::string Span(const std::string& link) const {
    TLines numbers;
    for (const std::string& row : ValueRows(link)) {
      const std::size_t start = row.find('{') + 1;
      numbers.push_back(row.substr(start, row.find('}') - start));
    }
    return std::to_string(numbers.size()) + ": " + numbers.at(0) + " to " + numbers.back();
  }
};

TEST_F(HtmlLogPages, TheShortListHoldsTheHighestRecordsInTheOrderOfTheFullOne) {
  AddRecords(kEvents, "RecordID", 600, true);
  WriteViewer();
  EXPECT_EQ(Span("event_system_list"), "600: 0 to 599");
  EXPECT_EQ(Span("event_system.512_list"), "512: 88 to 599");
  EXPECT_THAT(Navigation(), ElementsAre("System Event -> event_system.512"));

  inventory = {};
  AddRecords(kEvents, "RecordID", 600, false);
  WriteViewer();
  EXPECT_EQ(Span("event_system_list"), "600: 599 to 0");
  EXPECT_EQ(Span("event_system.512_list"), "512: 599 to 88");
}

TEST_F(HtmlLogPages, WithKeysOfMixedTypesTheShortListStillDropsNullsFirst) {
  AddRecords(kEvents, "RecordID", 510, true);
  inventory.Class("Numbered", kEvents).Add("Numbered", R"([{"RecordID": 600, "Message": "{600}"},
      {"RecordID": null, "Message": "{null}"}])");
  AddRecords("Numbered", "RecordID", 4, false);
  WriteViewer();
  EXPECT_EQ(Span("event_system_list"), "516: 0 to null");
  EXPECT_EQ(Span("event_system.512_list"), "512: 3 to 0");
}

TEST_F(HtmlLogPages, AFailedSortIsLoggedAndTheLastRecordsCountAsNewest) {
  AddRecords(kEvents, "RecordID", 513, false);
  inventory.Add(kEvents, R"({"Message": "{keyless}"})");
  WriteViewer();
  EXPECT_EQ(Span("event_system.512_list"), "512: 14 to keyless");
  EXPECT_THAT(log, ElementsAre(testing::StartsWith("[0] Error sorting: ")));
}

TEST_F(HtmlLogPages, ShortensTypeAndMessageBeforeEscapingThem) {
  const std::string fits = std::string(53, 'x') + '&';
  inventory.Add(kEvents, json{{"RecordID", "1"}, {"Type", "Warning"}, {"Message", fits}}.dump());
  inventory.Add(kEvents,
                json{{"RecordID", "2"}, {"Type", "Information"}, {"Message", fits + '"'}}.dump());
  inventory.Add(kEvents, R"({"RecordID": "3\"", "Type": "Error", "User": "<u>"})");
  WriteViewer();

  const std::string shown = std::string(53, 'x') + "&amp;";
  EXPECT_THAT(ValueRows("event_system_list"),
              ElementsAre(R"(<img src="w.gif" alt="Warning">|Warn||||)" + shown + "|||",
                          R"(<img src="i.gif" alt="Information">|Info||||)" + shown + "...|||",
                          R"(<img src="e.gif" alt="Error">|Error||||||&lt;u&gt;|)"));
  EXPECT_THAT(Page("event_system_list"), HasSubstr("data-full=\"" + shown + "&quot;\""));
  EXPECT_THAT(Page("event_system_list"), HasSubstr(R"(data-record="3&quot;")"));
}

TEST_F(HtmlLogPages, ALogWithoutRecordsHasNoListAndNoLink) {
  WriteViewer();
  EXPECT_THAT(Navigation(), ElementsAre("System Event"));
  EXPECT_FALSE(HasPage("event_system_list"));
  EXPECT_THAT(Page("event_system.512"), Not(HasSubstr("_list")));

  inventory.Class("TARVO_LogRecord");
  WriteMergedLog();
  EXPECT_THAT(Navigation(), ElementsAre("Merged Log"));
  EXPECT_FALSE(HasPage("merged_log"));
}

TEST_F(HtmlLogPages, TheMergedLogTakesEveryKindOfRecordAndLinksItsTwoLists) {
  inventory.Class("TARVO_LogRecord").Class("TARVO_VLTLog", "TARVO_LogRecord");
  AddRecords("TARVO_VLTLog", "MessageTimestamp", 1030, false);
  WriteMergedLog();
  EXPECT_EQ(Span("merged_log"), "1030: 1029 to 0");
  EXPECT_EQ(Span("merged_log.1024"), "1024: 1029 to 6");
  EXPECT_THAT(Page("merged_log"), HasSubstr(R"(href="merged_log.1024.html")"));
  EXPECT_THAT(Page("merged_log.1024"), HasSubstr(R"(href="merged_log.html")"));
  EXPECT_THAT(Navigation(), ElementsAre("Merged Log -> merged_log.1024"));
}

}  // namespace
