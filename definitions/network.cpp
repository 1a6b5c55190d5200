// The network settings, in full and in the plain form for the first data-source version.
#include <functional>

#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TTable GlobalSettings() {
  const TColumns columns{
      {"HostName", "15%"},
      {"DomainName", "15%"},
      {"ProxyEnabled", "15%"},
      {"RoutingEnabled", "15%"},
  };
  return ColumnTable("TARVO_IPService", columns).SetTitle("Global Settings");
}

TTable Routes() {
  const TColumns columns{
      {"DestinationAddress", "15%"},
      {"Gateway", "15%"},
      {"DestinationMask", "15%"},
      {"Flags", "15%"},
      {"RouteMetric", "15%"},
      {"Ref", "10%"},
      {"Iface", "15%"},
  };
  return ColumnTable("TARVO_NextHopIPRoute", columns).SetTitle("Route Information");
}

TTable Teams() {
  const TColumns columns{
      {"TeamName", "15%"},
      {"TeamType", "15%"},
      {"PermanentAddress", "15%", "TARVO_VirtualNetworkPort", "Virtual Members"},
      {"Name", "15%", "TARVO_SpareGroup", "Physical Members"},
  };
  auto table = ColumnTable("TARVO_VirtualNetworkingGroup", columns);
  return table.SetTitle("Virtual Teams").SetUniqueIdProperty("TeamName");
}

// The id is `DeviceId` and the first row `DeviceID`: two properties, as the data source has them.
TTable PortTable(std::string className, std::string title, TColumns rows) {
  auto table = RowTable(std::move(className), "20%", std::move(rows));
  return table.SetTitle(std::move(title)).SetUniqueIdProperty("DeviceId");
}

// The rows with which every port table begins.
TColumns PortRows(const std::function<bool()>& withWindowsRows) {
  return Join({
      Rows({"DeviceID",
            "Name",
            "Description",
            "LinkTechnology",
            "PermanentAddress",
            "NetworkAddresses",
            "GatewayList",
            "DhcpEnabled",
            "DhcpServer"}),
      OnlyIf(withWindowsRows(), Rows({"HaveWins", "PrimaryWinsServer", "SecondaryWinsServer"})),
      Rows({"DnsServers"}),
      OnlyIf(withWindowsRows(), Rows({"AutoConfigEnabled", "AutoConfigActive"})),
      Rows({"Speed", "ActiveMaximumTransmissionUnit", "EnabledState"}),
      RowsFrom("TARVO_IPProtocolEndpoint", {"IPv4Address", "SubnetMask"}),
  });
}

TColumns TrafficRows() {
  return RowsFrom("TARVO_NetworkStatisticalData",
                  {"RXPackets",
                   "RXErrors",
                   "RXDropErrors",
                   "RXOverrunErrors",
                   "RXFrameErrors",
                   "TXPackets",
                   "TXErrors",
                   "TXDropErrors",
                   "TXOverrunErrors",
                   "TXCarrierErrors",
                   "Collisions",
                   "RXBytes",
                   "TXBytes"});
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildNetworkWithTeamingParams() const {
  const auto isWindows = [this] { return GetOSType() == kOSWindows; };

  TTables tables{GlobalSettings()};
  if (GetOSType() == kOSLinux) tables.push_back(Routes());
  tables.push_back(Teams());

  const TColumns virtualRows = Join({
      PortRows(isWindows),
      Rows({"DriverLoaded", "VLANID", "VLANName", "speedDuplex"}),
  });
  tables.push_back(PortTable("TARVO_VirtualNetworkPort", "Virtual Network Ports", virtualRows));

  const TColumns physicalRows = Join({
      PortRows(isWindows),
      Rows({"DriverLoaded"}),
      OnlyIf(isWindows(), Rows({"NICType"})),
      Rows({"MemberType", "TeamName", "TeamID", "MemberPriority", "speedDuplex"}),
      OnlyIf(GetOSType() == kOSLinux, TrafficRows()),
  });
  tables.push_back(PortTable("TARVO_PhysicalNetworkPort", "Physical Network Ports", physicalRows));
  return Report("net", "Network Settings", tables);
}

TReportParameters TReportParametersBuilder::BuildNetworkSettingsParams() const {
  const TColumns rows = Join({PortRows([] { return true; }), Rows({"speedDuplex"})});
  return Report("net",
                "Network Settings",
                {GlobalSettings(), PortTable("TARVO_NetworkPort", "Network Ports", rows)});
}
