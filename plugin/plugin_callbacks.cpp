#include "plugin/plugin_callbacks.h"

#include "report/host_access.h"
#include "report/report.h"
#include "writers/html_writer.h"
#include "writers/text_writer.h"
#include "zul/exception.h"
#include "zul/os_specific.h"

void TWriterPluginCallbacks::Register() {
  handle_ = TRootObject::GetPluginManager().RegisterPlugin(this);
}

void TWriterPluginCallbacks::WriteReport(TContainer* container, const std::string& outputDir,
                                         TWriter& writer) const {
  TReport(container, outputDir, GetHomeDir()).Write(writer);
}

std::string TWriterPluginCallbacks::GetHomeDir() const {
  const std::string& path = static_cast<const TPluginManager::TPlugin*>(handle_)->GetPath();
  const std::size_t separator = path.rfind(TOSSpecific::kFileSeparator);
  if (separator == std::string::npos) {
    throw TZULException(kStatusInvalidArgument, "the plug-in's path has no directory: " + path);
  }
  return path.substr(0, separator);
}

void THtmlPluginCallbacks::Write(TContainer* container, const std::string& outputDir) {
  try {
    TOSSpecific::CreateDir(outputDir);
  } catch (const TZULException& failure) {
    if (failure.GetStatus() != kStatusAlreadyExists) {
      Log(kLogError, "HTML: Failed to create output directory: " + outputDir);
      throw;
    }
  }
  THtmlWriter writer;
  WriteReport(container, outputDir, writer);
}

void TTextPluginCallbacks::Write(TContainer* container, const std::string& outputDir) {
  TTextWriter writer;
  WriteReport(container, outputDir, writer);
}
