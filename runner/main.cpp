// zulhost: stands in for the host framework, to have the plug-in write a report of an inventory.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <system_error>

#include "runner/inventory.h"
#include "zul/exception.h"
#include "zul/root_object.h"

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitRefused = 2;

struct TOptions {
  std::string writer = "HTML";
  std::string plugin;
  bool verbose = false;
  std::string inventory;
  std::string output;
};

void DeclareOptions(CLI::App& app, TOptions& options) {
  const auto notEmpty = [](const std::string& text) { return text.empty() ? "is empty" : ""; };
  app.add_option("--writer", options.writer, "The kind of report (default: HTML)")
      ->check(CLI::IsMember({"HTML", "Text"}));
  app.add_option("--plugin", options.plugin, "The plug-in (default: libreport.so beside zulhost)")
      ->type_name("PATH")
      ->check(notEmpty);
  app.add_flag("--verbose", options.verbose, "Print every log line, and the time of the write");
  app.add_option("INVENTORY", options.inventory, "The inventory, a JSON file")->required();
  app.add_option("OUTPUT", options.output, "The site's directory; Text writes OUTPUT.txt")
      ->required()
      ->check(notEmpty);
  app.footer(
      "Exit status: 0 written, 1 the write request failed, 2 bad usage, plug-in or inventory.");
}

// Absolute, because the loader would search its own directories for a bare file name.
std::string GetPluginPath(const TOptions& options) {
  if (!options.plugin.empty()) return std::filesystem::absolute(options.plugin);
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libreport.so");
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

void LoadInventoryFile(const std::string& path, TContainer& container) {
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category());
    LoadInventory(file, container);
  } catch (const std::exception& error) {
    throw TInventoryError("bad inventory " + path + ": " + error.what());
  }
}

int ReportFailure(const TZULException& failure) {
  std::cerr << "zulhost: the write request failed with status " << failure.GetStatus() << ", "
            << failure.what() << '\n';
  return kExitWriteFailed;
}

int Write(IPluginWriteCallbacks& writer, TContainer& container, const TOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  try {
    writer.Write(&container, WithoutTrailingSlashes(options.output));
  } catch (const TZULException& failure) {
    return ReportFailure(failure);
  } catch (const std::exception& failure) {
    return ReportFailure({kStatusFailed, failure.what()});
  }
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  if (options.verbose) {
    std::cerr << "zulhost: wrote " << options.writer << " in " << std::fixed << std::setprecision(1)
              << time.count() << " ms\n";
  }
  return kExitSuccess;
}

// Throws when the request cannot be made at all.
int Run(const TOptions& options) {
  TRootObject::GetCoreLogger().SetSink(
      [verbose = options.verbose](int level, const std::string& text) {
        if (verbose || level == kLogError) std::cerr << '[' << level << "] " << text << '\n';
      });

  TContainer container;
  LoadInventoryFile(options.inventory, container);

  TPluginManager& manager = TRootObject::GetPluginManager();
  const std::string path = GetPluginPath(options);
  const TPluginManager::TLibrary library(manager, path);
  IPluginWriteCallbacks* writer = manager.FindWriter(options.writer);
  if (!writer) throw std::runtime_error("the plug-in " + path + " has no writer " + options.writer);
  return Write(*writer, container, options);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit is to fail the write with its status, not to kill the process.
  std::signal(SIGXFSZ, SIG_IGN);

  TOptions options;
  CLI::App app("Writes the report of one server's inventory.", "zulhost");
  DeclareOptions(app, options);
  try {
    app.parse(argc, argv);
    return Run(options);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? kExitSuccess : kExitRefused;
  } catch (const std::exception& error) {
    std::cerr << "zulhost: " << error.what() << '\n';
    return kExitRefused;
  }
}
