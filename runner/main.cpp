// zulhost: stands in for the host framework, to have the plug-in write a report of an inventory.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string_view>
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

// Messages repeat inventory text, whose control bytes a terminal would obey; they appear as \xHH.
std::string Printable(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0xF];
    }
  }
  return shown;
}

void PrintMessage(std::string_view message) { std::cerr << Printable(message) << '\n'; }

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
  // The message opens with the error's own text, which repeats the argument at fault.
  app.failure_message([](const CLI::App* parser, const CLI::Error& error) {
    const std::string message = CLI::FailureMessage::simple(parser, error);
    const std::size_t own = std::strlen(error.what());
    return Printable(message.substr(0, own)) + message.substr(own);
  });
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
  PrintMessage("zulhost: the write request failed with status " +
               std::to_string(failure.GetStatus()) + ", " + failure.what());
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
    std::ostringstream message;
    message << "zulhost: wrote " << options.writer << " in " << std::fixed << std::setprecision(1)
            << time.count() << " ms";
    PrintMessage(message.str());
  }
  return kExitSuccess;
}

// Throws when the request cannot be made at all.
int Run(const TOptions& options) {
  TRootObject::GetCoreLogger().SetSink(
      [verbose = options.verbose](int level, const std::string& text) {
        if (verbose || level == kLogError) PrintMessage('[' + std::to_string(level) + "] " + text);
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
    PrintMessage(std::string("zulhost: ") + error.what());
    return kExitRefused;
  }
}
