// What the tests share: a terse way to make an inventory, and a fixture that runs the real writers
// on real files.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "report/tables.h"
#include "report/writer.h"
#include "zul/exception.h"

using json = nlohmann::ordered_json;
using TLines = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Builds an inventory file. A property is declared by its first value: "2026-03-14T09:26:53" makes
// a date-time, "@id" a reference, and a null a string.
class TInventory {
 public:
  TInventory& Fact(const std::string& name, const std::string& text);
  TInventory& Version(const std::string& major, const std::string& minor);
  // Adds the one operating system: "Windows", "Linux" or anything else for an unknown one.
  TInventory& System(const std::string& os);
  TInventory& Class(const std::string& name, const std::string& superclass = "");
  TInventory& Declare(const std::string& className, const std::string& property,
                      const std::string& type, const json& qualifiers = json::object());
  // `instances` is one JSON object of values or an array of them. The members "id" and "previous"
  // mean what they mean in the file.
  TInventory& Add(const std::string& className, const std::string& instances);
  TInventory& Link(const std::string& from, const TLines& to,
                   const std::string& association = "TARVO_Dependency");

  std::string ToJson() const { return file_.dump(); }
  void LoadInto(TContainer& container) const;

 private:
  json& GetClass(const std::string& name);
  void AddInstance(const std::string& className, json values);

  json file_{{"classes", json::array()}};
};

// The status of the TZULException that `action` throws; 0 when it throws none.
int StatusOf(const std::function<void()>& action);

std::string ReadFile(const std::filesystem::path& path);

// Splits at each "; ", so that an expected page fits a few lines.
TLines Lines(const std::string& text);

// The HTML of a value that differs from its previous one.
std::string Changed(const std::string& current, const std::string& previous);

// The lines that begin with `prefix`, without it.
TLines Starting(const TLines& lines, const std::string& prefix);

// Gives up root's right to write anywhere, while it lives.
class TUnprivileged {
 public:
  TUnprivileged();
  ~TUnprivileged();

 private:
  bool wasRoot_;
};

class TReportTest : public testing::Test {
 protected:
  using TAction = std::function<void(TWriter&)>;

  TReportTest();
  ~TReportTest() override;

  // Loads `inventory` into a fresh container.
  TContainer& Load();

  // Each loads the inventory and starts with an empty log. The first two run `action` on an
  // initialised writer, and the third the whole driver.
  void WriteHtml(const TAction& action);
  std::string WriteText(const TAction& action);
  void WriteSite();

  // Writes a report of one table, whose page is "page".
  static TAction Showing(TTable table);

  std::string Page(const std::string& link) const;
  bool HasPage(const std::string& link) const;

  // A page in short: "# title", "## table title", "### sub-title", "table id" and, for each row,
  // its cells' mark-up joined by "|".
  TLines Outline(const std::string& link) const;
  // The value rows of a page's column tables, in the same form.
  TLines ValueRows(const std::string& link) const;
  // "# heading", "---", "text -> link" or, for an entry that is no link, "text".
  TLines Navigation() const;

  TInventory inventory;
  std::filesystem::path directory;
  // The output directory, inside `directory`.
  std::filesystem::path site;
  // "[level] text"
  TLines log;
  // Makes every GetClass fail with this status.
  std::optional<int> lookUpFailure;

 private:
  void Run(TWriter& writer, const TAction& action);

  std::unique_ptr<TContainer> container_;
};
