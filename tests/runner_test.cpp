#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/support.h"

namespace {

class Runner : public TReportTest {
 protected:
  Runner() {
    // Two page files without their sort key make the plug-in log an error and go on.
    inventory.Version("1", "1").Add("TARVO_PageFile", "[{}, {}]");
    std::ofstream(directory / "good.json") << inventory.ToJson();
  }

  // Runs zulhost in the test's directory and returns its exit code.
  int Run(const std::string& arguments) {
    const std::string command = "cd '" + directory.string() +
                                "' && " EMULATOR " '" BUILD_DIR "/zulhost' " + arguments +
                                " >stdout 2>stderr";
    const int status = std::system(command.c_str());
    errors = ReadFile(directory / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string errors;
};

TEST_F(Runner, WritesHtmlByDefaultAndPrintsOnlyErrors) {
  EXPECT_EQ(Run("good.json out"), 0);
  EXPECT_TRUE(std::filesystem::exists(directory / "out/index.html"));
  EXPECT_EQ(errors, "[0] Error sorting: property not found: TARVO_PageFile.SettingID\n");
}

TEST_F(Runner, VerboseAddsTheOtherLinesAndTheTime) {
  EXPECT_EQ(Run("--verbose --writer Text good.json out//"), 0);
  EXPECT_THAT(ReadFile(directory / "out.txt"), HasSubstr("System Overview"));
  EXPECT_THAT(errors, testing::StartsWith("[3] Report - GetOSType: Unknown\n"));
  EXPECT_THAT(errors, testing::ContainsRegex("\nzulhost: wrote Text in [0-9]+\\.[0-9] ms\n$"));
}

TEST_F(Runner, AFailedRequestExitsWithOneAndNamesItsStatus) {
  EXPECT_EQ(Run("good.json no/such/parent"), 1);
  EXPECT_THAT(errors, HasSubstr("status 11, file error"));
}

TEST_F(Runner, RefusesWithTwoBeforeItWritesAnything) {
  std::ofstream(directory / "bad.json") << R"({"classes": [{"name": "C", "superclass": "D"}]})";
  const std::pair<const char*, const char*> cases[] = {
      {"good.json", "OUTPUT"},
      {"good.json ''", "OUTPUT"},
      {"--writer PDF good.json out", "PDF"},
      {"--plugin none.so good.json out", "cannot load the plug-in"},
      {"--plugin '" BUILD_DIR "/libzulcore.so.1' good.json out", "has no writer HTML"},
      {"none.json out", "none.json"},
      {". out", "bad inventory"},
      {"bad.json out", "class C"},
  };
  for (const auto& [arguments, complaint] : cases) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_THAT(errors, HasSubstr(complaint));
    EXPECT_FALSE(std::filesystem::exists(directory / "out"));
  }
  EXPECT_EQ(Run("--help"), 0);
}

TEST_F(Runner, ShowsControlBytesOfEveryMessageAsEscapes) {
  const std::string hostile = "A\x1b]0;X\x07\x1b[2J\x7f\n";
  const std::string shown = R"(A\x1b]0;X\x07\x1b[2J\x7f\x0a)";
  std::ofstream(directory / "class.json")
      << json{{"classes", {{{"name", hostile}, {"properties", {{{"name", "P"}, {"type", "?"}}}}}}}};
  std::ofstream(directory / "bus.json")
      << TInventory()
             .Version("1", "1")
             .Add("TARVO_LSISCSIProtocolController", R"({"id": "c"})")
             .Add("TARVO_LSIDiskDrive", json{{"id", "d"}, {"Bus", hostile}}.dump())
             .Link("c", {"d"})
             .ToJson();
  std::ofstream(directory / "version.json") << TInventory().Version(hostile, "1").ToJson();
  const std::pair<std::string, int> cases[] = {
      {"class.json out", 2},
      {"bus.json out", 1},
      {"--verbose version.json out", 0},
      {"--writer '" + hostile + "' good.json out", 2},
  };
  const auto isControlByte = [](char c) { return c == '\x7f' || (c >= 0 && c < ' ' && c != '\n'); };
  for (const auto& [arguments, exitCode] : cases) {
    // Printed escaped, like the messages under test.
    const std::string printed = testing::PrintToString(arguments);
    EXPECT_EQ(Run(arguments), exitCode) << printed;
    EXPECT_THAT(errors, HasSubstr(shown)) << printed;
    EXPECT_THAT(errors, testing::EndsWith("\n"));
    EXPECT_TRUE(std::ranges::none_of(errors, isControlByte)) << testing::PrintToString(errors);
  }
}

}  // namespace
