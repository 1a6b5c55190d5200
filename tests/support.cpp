#include "tests/support.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "report/report.h"
#include "runner/inventory.h"
#include "writers/html_writer.h"
#include "writers/text_writer.h"

namespace {

std::string GuessType(const json& value) {
  if (value.is_array()) return value.empty() ? "string" : GuessType(value.front());
  if (value.is_boolean()) return "boolean";
  if (value.is_number()) return "integer";
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (text.starts_with('@')) return "reference";
  return text.size() == 19 && text[10] == 'T' ? "datetime" : "string";
}

class TFailingContainer : public TContainer {
 public:
  explicit TFailingContainer(int status) : status_(status) {}
  TCIMClass* GetClass(const std::string& name) const override {
    throw TZULException(status_, name);
  }

 private:
  int status_;
};

// One line for each match of `pattern`.
TLines Matches(const std::string& text, const std::regex& pattern,
               const std::function<std::string(const std::smatch&)>& lineOf) {
  TLines lines;
  std::transform(std::sregex_iterator(text.begin(), text.end(), pattern),
                 std::sregex_iterator(),
                 std::back_inserter(lines),
                 lineOf);
  return lines;
}

std::string JoinCells(const std::string& row) {
  static const std::regex kCell("<t[dh][^>]*>\n?([^]*?)</t[dh]>\n");
  const std::string cells = std::regex_replace(row, kCell, "$1|");
  return cells.substr(0, cells.size() - 1);
}

}  // namespace

TInventory& TInventory::Fact(const std::string& name, const std::string& text) {
  file_["system"][name] = text;
  return *this;
}

TInventory& TInventory::Version(const std::string& major, const std::string& minor) {
  return Fact("dataSourceMajorVersion", major).Fact("dataSourceMinorVersion", minor);
}

TInventory& TInventory::System(const std::string& os) {
  const json values{{"ProductVendor", os == "Windows" ? "The Microsoft Corporation" : "Other"},
                    {"OSType", os == "Linux" ? 36 : 2}};
  return Add("TARVO_OperatingSystem", values.dump());
}

TInventory& TInventory::Class(const std::string& name, const std::string& superclass) {
  json& entry = GetClass(name);
  if (!superclass.empty()) entry["superclass"] = superclass;
  return *this;
}

TInventory& TInventory::Declare(const std::string& className, const std::string& property,
                                const std::string& type, const json& qualifiers) {
  json& declarations = GetClass(className)["properties"];
  if (std::ranges::none_of(declarations,
                           [&](const json& old) { return old["name"] == property; })) {
    declarations.push_back({{"name", property}, {"type", type}, {"qualifiers", qualifiers}});
  }
  return *this;
}

TInventory& TInventory::Add(const std::string& className, const std::string& instances) {
  const json parsed = json::parse(instances);
  for (const json& values : parsed.is_array() ? parsed : json::array({parsed})) {
    AddInstance(className, values);
  }
  return *this;
}

void TInventory::AddInstance(const std::string& className, json values) {
  json instance = json::object();
  for (const char* member : {"id", "previous"}) {
    if (values.contains(member)) instance[member] = values[member];
    values.erase(member);
  }
  for (const auto& item : values.items()) {
    const std::string type = GuessType(item.value());
    Declare(className, item.key(), type);
    if (type == "reference") item.value() = item.value().get<std::string>().substr(1);
  }
  instance["values"] = values;
  GetClass(className)["instances"].push_back(instance);
}

TInventory& TInventory::Link(const std::string& from, const TLines& to,
                             const std::string& association) {
  for (const std::string& id : to) {
    AddInstance(association, {{"Antecedent", '@' + from}, {"Dependent", '@' + id}});
  }
  return *this;
}

void TInventory::LoadInto(TContainer& container) const {
  std::istringstream input(ToJson());
  LoadInventory(input, container);
}

json& TInventory::GetClass(const std::string& name) {
  for (json& entry : file_["classes"]) {
    if (entry["name"] == name) return entry;
  }
  return file_["classes"].emplace_back(json{{"name", name}});
}

int StatusOf(const std::function<void()>& action) {
  try {
    action();
    return 0;
  } catch (const TZULException& failure) {
    return failure.GetStatus();
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

TLines Lines(const std::string& text) {
  static const std::regex kSeparator("; ");
  return {std::sregex_token_iterator(text.begin(), text.end(), kSeparator, -1), {}};
}

std::string Changed(const std::string& current, const std::string& previous) {
  return "<span class='new'> New: { " + current + " }</span><br><span class='old'>Old: { " +
         previous + " }</span>";
}

TLines Starting(const TLines& lines, const std::string& prefix) {
  TLines found;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

TUnprivileged::TUnprivileged() : wasRoot_(geteuid() == 0) {
  constexpr uid_t kNobody = 65534;
  EXPECT_TRUE(!wasRoot_ || seteuid(kNobody) == 0);
}

TUnprivileged::~TUnprivileged() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

TReportTest::TReportTest() {
  std::string pattern = std::filesystem::temp_directory_path() / "report-test-XXXXXX";
  EXPECT_TRUE(mkdtemp(pattern.data()));
  directory = pattern;
  site = directory / "site";
  std::filesystem::create_directory(site);
  TRootObject::GetCoreLogger().SetSink([this](int level, const std::string& text) {
    log.push_back((std::ostringstream() << '[' << level << "] " << text).str());
  });
}

TReportTest::~TReportTest() {
  TRootObject::GetCoreLogger().SetSink(nullptr);
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(directory);
}

TContainer& TReportTest::Load() {
  container_ = lookUpFailure ? std::make_unique<TFailingContainer>(*lookUpFailure)
                             : std::make_unique<TContainer>();
  inventory.LoadInto(*container_);
  log.clear();
  return *container_;
}

void TReportTest::Run(TWriter& writer, const TAction& action) {
  writer.Initialize(&Load(), site, BUILD_DIR);
  action(writer);
  writer.WriteIndexFooter();
}

void TReportTest::WriteHtml(const TAction& action) {
  THtmlWriter writer;
  Run(writer, action);
}

std::string TReportTest::WriteText(const TAction& action) {
  TTextWriter writer;
  Run(writer, action);
  return ReadFile(directory / "site.txt");
}

void TReportTest::WriteSite() {
  THtmlWriter writer;
  TReport(&Load(), site, BUILD_DIR).Write(writer);
}

TReportTest::TAction TReportTest::Showing(TTable table) {
  return [report = Report("page", "", {std::move(table)}).SetShowReportTitle(false)](
             TWriter& writer) { writer.WriteGenericReport(report); };
}

std::string TReportTest::Page(const std::string& link) const {
  return ReadFile(site / (link + ".html"));
}

bool TReportTest::HasPage(const std::string& link) const {
  return std::filesystem::exists(site / (link + ".html"));
}

TLines TReportTest::Outline(const std::string& link) const {
  static const std::regex kItem(
      R"re(<div class="(\w+)">(.*)</div>|<table .* id="(.*)" border|<tr [^>]*>\n([^]*?)</tr>)re");
  return Matches(Page(link), kItem, [](const std::smatch& item) {
    if (item[3].matched) return "table " + item.str(3);
    if (item[4].matched) return JoinCells(item[4]);
    const char* mark = item[1] == "pageheader" ? "# " : item[1] == "tabletitle" ? "## " : "### ";
    return mark + item.str(2);
  });
}

TLines TReportTest::ValueRows(const std::string& link) const {
  static const std::regex kRow("<tr [^>]*>\n(<td[^]*?)</tr>");
  return Matches(Page(link), kRow, [](const std::smatch& row) { return JoinCells(row[1]); });
}

TLines TReportTest::Navigation() const {
  static const std::regex kItem(
      R"(<hr>|<h2>(.*)</h2>|(?:&nbsp;){3}(?:<a href=(\S*)\.html target="data_frame">(.*)</a>|(.*))</FONT>)");
  return Matches(Page("navbar"), kItem, [](const std::smatch& item) {
    if (item[1].matched) return "# " + item.str(1);
    if (item[0] == "<hr>") return std::string("---");
    return item[2].matched ? item.str(3) + " -> " + item.str(2) : item.str(4);
  });
}
