// The library's entry. It exports nothing: loading it is what offers the two writers to the host.
#include "plugin/plugin_callbacks.h"

namespace {

struct TReportPlugin {
  // The entry objects hand themselves over to the host.
  TReportPlugin() {
    new THtmlPluginCallbacks;
    new TTextPluginCallbacks;
  }
};

const TReportPlugin kReportPlugin;

}  // namespace
