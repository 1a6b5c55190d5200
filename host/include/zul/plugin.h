// What a plug-in offers the host, and how the host loads and holds it.
#pragma once

#include <list>
#include <string>

class TContainer;

inline constexpr int kPluginTypeWriter = 3;
inline constexpr int kURLTypeFile = 0;

// The handle by which the host knows a registered entry object.
class IPlugin {
 public:
  virtual ~IPlugin() = default;
};

// An entry object of a plug-in library.
class IPluginCallbacks {
 public:
  virtual int GetType() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetVersion() const = 0;
  virtual std::string GetInterfaceVersion() const = 0;

  // The host's last call on the object, which may delete itself.
  virtual void PrepareForUnload() = 0;

 protected:
  virtual ~IPluginCallbacks() = default;
};

// The further operations of an entry object of type kPluginTypeWriter.
class IPluginWriteCallbacks {
 public:
  virtual int GetURLType() const = 0;

  // Reports failure by TZULException.
  virtual void Write(TContainer* container, const std::string& outputDir) = 0;

 protected:
  virtual ~IPluginWriteCallbacks() = default;
};

class TPluginManager {
 public:
  class TPlugin : public IPlugin {
   public:
    TPlugin(IPluginCallbacks* callbacks, std::string path)
        : callbacks_(callbacks), path_(std::move(path)) {}

    IPluginCallbacks* GetCallbacks() const { return callbacks_; }
    // The path under which the entry object's library was loaded.
    const std::string& GetPath() const { return path_; }

   private:
    IPluginCallbacks* callbacks_;
    std::string path_;
  };

  // Keeps a plug-in library loaded. At its end it asks the library's entry objects to prepare for
  // unloading, and unloads.
  class TLibrary {
   public:
    // Throws TZULException when the library does not load.
    TLibrary(TPluginManager& manager, std::string path);
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;
    ~TLibrary();

   private:
    TPluginManager& manager_;
    std::string path_;
    void* handle_;
  };

  // For a library's static constructors. The handle is a TPlugin and lives until the unloading.
  IPlugin* RegisterPlugin(IPluginCallbacks* callbacks);

  // The registered writer of that name, or null.
  IPluginWriteCallbacks* FindWriter(const std::string& name) const;

 private:
  std::list<TPlugin> plugins_;
  std::string loadingPath_;
};
