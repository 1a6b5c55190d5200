#include "zul/plugin.h"

#include <dlfcn.h>

#include "zul/exception.h"

TPluginManager::TLibrary::TLibrary(TPluginManager& manager, std::string path)
    : manager_(manager), path_(std::move(path)) {
  manager_.loadingPath_ = path_;
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  manager_.loadingPath_.clear();
  if (!handle_) {
    throw TZULException(kStatusFileError, std::string("cannot load the plug-in: ") + dlerror());
  }
}

TPluginManager::TLibrary::~TLibrary() {
  const auto isOurs = [this](const TPlugin& plugin) { return plugin.GetPath() == path_; };
  for (const TPlugin& plugin : manager_.plugins_) {
    if (isOurs(plugin)) plugin.GetCallbacks()->PrepareForUnload();
  }
  manager_.plugins_.remove_if(isOurs);
  dlclose(handle_);
}

IPlugin* TPluginManager::RegisterPlugin(IPluginCallbacks* callbacks) {
  return &plugins_.emplace_back(callbacks, loadingPath_);
}

IPluginWriteCallbacks* TPluginManager::FindWriter(const std::string& name) const {
  for (const TPlugin& plugin : plugins_) {
    IPluginCallbacks* callbacks = plugin.GetCallbacks();
    if (callbacks->GetType() == kPluginTypeWriter && callbacks->GetName() == name) {
      return dynamic_cast<IPluginWriteCallbacks*>(callbacks);
    }
  }
  return nullptr;
}
