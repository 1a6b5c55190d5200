// The plug-in's two entry objects, through which the host asks for a report.
#pragma once

#include <string>

#include "zul/plugin.h"

class TWriter;

// Made with `new`: it registers itself, the host holds it from then on, and it deletes itself when
// asked to prepare for unloading. It keeps nothing between two write requests.
class TWriterPluginCallbacks : public IPluginCallbacks, public IPluginWriteCallbacks {
 public:
  int GetType() const override { return kPluginTypeWriter; }
  std::string GetVersion() const override { return "1.09"; }
  std::string GetInterfaceVersion() const override { return "1.0"; }
  int GetURLType() const override { return kURLTypeFile; }
  void PrepareForUnload() override { delete this; }

 protected:
  // Called by the constructor of the final class, so that the host only ever sees a whole object.
  void Register();

  void WriteReport(TContainer* container, const std::string& outputDir, TWriter& writer) const;

 private:
  // Throws kStatusInvalidArgument when the library's path names no directory.
  std::string GetHomeDir() const;

  const IPlugin* handle_ = nullptr;
};

class THtmlPluginCallbacks final : public TWriterPluginCallbacks {
 public:
  THtmlPluginCallbacks() { Register(); }

  std::string GetName() const override { return "HTML"; }
  void Write(TContainer* container, const std::string& outputDir) override;
};

class TTextPluginCallbacks final : public TWriterPluginCallbacks {
 public:
  TTextPluginCallbacks() { Register(); }

  std::string GetName() const override { return "Text"; }
  void Write(TContainer* container, const std::string& outputDir) override;
};
