// The host's process-wide services: the logger and the plug-in manager.
#pragma once

#include <functional>
#include <string>

#include "zul/plugin.h"

inline constexpr int kLogError = 0;
inline constexpr int kLogDiagnostic = 3;
inline constexpr int kLogNotice = 100;

class TCoreLogger {
 public:
  using TSink = std::function<void(int level, const std::string& text)>;

  // Without a sink, messages are dropped.
  void SetSink(TSink sink) { sink_ = std::move(sink); }

  // `source` may be null.
  void Log(const IPlugin* source, int level, const std::string& text) const;

 private:
  TSink sink_;
};

class TRootObject {
 public:
  static TCoreLogger& GetCoreLogger();
  static TPluginManager& GetPluginManager();
};
