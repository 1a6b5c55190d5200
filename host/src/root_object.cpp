#include "zul/root_object.h"

void TCoreLogger::Log(const IPlugin* /*source*/, int level, const std::string& text) const {
  if (sink_) sink_(level, text);
}

TCoreLogger& TRootObject::GetCoreLogger() {
  static TCoreLogger logger;
  return logger;
}

TPluginManager& TRootObject::GetPluginManager() {
  static TPluginManager manager;
  return manager;
}
