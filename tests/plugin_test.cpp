// The real library, loaded as the host loads it.
#include <dlfcn.h>

#include <fstream>
#include <set>

#include "plugin/plugin_callbacks.h"
#include "runner/inventory.h"
#include "tests/support.h"

namespace {

namespace fs = std::filesystem;

const char* const kLibraryPath = BUILD_DIR "/libreport.so";

class Plugin : public TReportTest {
 protected:
  void Write(const std::string& writer, const fs::path& output, const std::string& sample) {
    std::ifstream file(SAMPLES_DIR "/" + sample + ".json", std::ios::binary);
    TContainer container;
    LoadInventory(file, container);
    manager.FindWriter(writer)->Write(&container, output);
  }

  static std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      files[entry.path().filename()] = ReadFile(entry);
    }
    return files;
  }

  TPluginManager& manager = TRootObject::GetPluginManager();
  std::optional<TPluginManager::TLibrary> library{std::in_place, manager, kLibraryPath};
};

TEST_F(Plugin, DescribesItsWritersToTheHost) {
  for (const char* name : {"HTML", "Text"}) {
    IPluginWriteCallbacks* writer = manager.FindWriter(name);
    ASSERT_NE(writer, nullptr);
    const auto& entry = dynamic_cast<IPluginCallbacks&>(*writer);
    EXPECT_EQ(
        std::tuple(
            entry.GetType(), entry.GetVersion(), entry.GetInterfaceVersion(), writer->GetURLType()),
        std::tuple(3, "1.09", "1.0", 0));
  }
}

// The sanitizer build finds a leak in this.
TEST_F(Plugin, WritesTheSameTwiceAndUnloadsCompletely) {
  Write("HTML", site, "windows");
  Write("Text", site, "windows");
  const auto pages = Files(site);
  const std::string text = ReadFile(directory / "site.txt");

  Write("HTML", directory / "other", "linux");
  Write("HTML", site, "windows");
  Write("Text", site, "windows");
  EXPECT_EQ(Files(site), pages);
  EXPECT_EQ(ReadFile(directory / "site.txt"), text);

  library.reset();
  EXPECT_EQ(manager.FindWriter("HTML"), nullptr);
  EXPECT_EQ(dlopen(kLibraryPath, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(Plugin, BetweenThemTheSamplesFillEveryReport) {
  std::set<std::string> entries;
  std::set<std::string> linked;
  for (const char* sample : {"linux", "windows"}) {
    Write("HTML", site, sample);
    for (const std::string& line : Navigation()) {
      const std::size_t arrow = line.find(" -> ");
      if (!line.starts_with("# ") && line != "---") entries.insert(line.substr(0, arrow));
      if (arrow != std::string::npos) linked.insert(line.substr(0, arrow));
    }
  }
  EXPECT_THAT(linked, Not(IsEmpty()));
  EXPECT_EQ(entries, linked);
  EXPECT_THAT(Starting(log, "[0]"), IsEmpty());
}

TEST_F(Plugin, AnyFileThatCannotBeOpenedOrWrittenFailsTheRequest) {
  const TLines files = Lines(
      "site.txt; site/navbar.html; site/index.html; site/logo.html; site/global.css; site/w.gif; "
      "site/net.html; site/winlog_detail.html; site/event_system.html; "
      "site/event_system.512_list.html; site/merged_log.1024.html");
  for (const std::string& name : files) {
    for (const char* target : {"/dev/full", "/"}) {
      fs::remove(directory / name);
      fs::create_symlink(target, directory / name);
      EXPECT_EQ(StatusOf([&] { Write(name == "site.txt" ? "Text" : "HTML", site, "windows"); }),
                kStatusFileError)
          << name << " -> " << target;
      fs::remove(directory / name);
    }
  }
}

TEST_F(Plugin, LackOfPermissionHasAStatusOfItsOwn) {
  TContainer& container = Load();
  fs::permissions(site, fs::perms(0555));
  fs::permissions(directory, fs::perms(0555));
  const TUnprivileged unprivileged;
  for (const char* writer : {"HTML", "Text"}) {
    for (const fs::path& output : {site, site / "new"}) {
      EXPECT_EQ(StatusOf([&] { manager.FindWriter(writer)->Write(&container, output); }),
                kStatusAccessDenied)
          << writer << ' ' << output;
    }
  }
}

TEST_F(Plugin, AMissingResourceFailsTheRequest) {
  library.reset();
  fs::copy_file(kLibraryPath, directory / "libreport.so");
  library.emplace(manager, directory / "libreport.so");
  EXPECT_EQ(StatusOf([&] { Write("HTML", site, "linux"); }), kStatusFileError);
  EXPECT_THAT(log, Contains("[0] HTML: Failed to copy resource file: global.css"));
}

// In a process of its own: an entry object that no library made would stay registered.
TEST_F(Plugin, APathWithoutADirectoryFailsTheRequest) {
  const auto write = [&] { (new TTextPluginCallbacks)->Write(&Load(), site); };
  EXPECT_EXIT(_exit(StatusOf(write)), testing::ExitedWithCode(kStatusInvalidArgument), "");
}

}  // namespace
