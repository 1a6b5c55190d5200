// The settings of the service processor.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TColumns TCPIPRows() {
  return Rows({"Instance",
               "Enabled",
               "HostName",
               "GatewayIPAddress",
               "HostIPAddress",
               "HostIPSubnetMask",
               "BurnedInMACAddress",
               "DHCPEnabled",
               "DHCPHostName",
               "DHCPAssignedGatewayAddress",
               "DHCPAssignedIPAddress",
               "DHCPAssignedSubnetMask",
               "DHCPDomainName",
               "DHCPServer",
               "DHCPPrimaryDNS",
               "DHCPSecondaryDNS",
               "DHCPTertiaryDNS"});
}

// A community's name is its password, and reports get passed around.
TColumns CommunityRows(const std::string& community) {
  return {Row(community + "Name").SetMasked(),
          Row(community + "IP1"),
          Row(community + "IP2"),
          Row(community + "IP3")};
}

TColumns SNMPRows() {
  return Join({
      Rows({"SystemLocation", "SystemContact", "Traps", "SNMPv1", "SNMPv3"}),
      Rows({"DNS",
            "DNSIP1",
            "DNSIP2",
            "DNSIP3",
            "DNSHostName1",
            "DNSHostIP1",
            "DNSHostName2",
            "DNSHostIP2",
            "DNSHostName3",
            "DNSHostIP3",
            "DNSHostName4",
            "DNSHostIP4"}),
      CommunityRows("Community1"),
      CommunityRows("Community2"),
      CommunityRows("Community3"),
  });
}

TColumns SerialPortRows() {
  return Rows({"Instance",
               "BaudRate",
               "Parity",
               "StopBits",
               "InitializationString",
               "PortEnabled",
               "ModemCallerIDString",
               "FactorySettingsString",
               "ModemEscapeGuardTime",
               "ModemEscapeString",
               "ModemPrefixString",
               "ModemPostfixString",
               "ModemAutoAnswerString",
               "ModemAutoAnswerStopString",
               "ModemQueryString",
               "ModemHangupString"});
}

TColumns DialoutRows() {
  return Rows({"Instance",
               "DialStatus",
               "PhoneNumberLAN",
               "TextDescription",
               "ConnectionType",
               "DialoutID",
               "PagerPIN",
               "EmailAddress",
               "PPPLoginID",
               "SelectiveAlertNotification"});
}

TColumns DialinRows() {
  return Rows({"Instance",
               "LoginID",
               "LoginFlags",
               "DialBackNumber",
               "DenyAlways",
               "Supervisor",
               "ReadOnly",
               "NetworkingAndSecurity",
               "RemoteConsoleAccess",
               "RemoteConsoleVirtualMediaAccess",
               "RemoteServerPowerRestartAccess",
               "BasicConfiguration",
               "AbilityToClearEventLogs",
               "AdvancedConfiguration",
               "LastLogin"});
}

TColumns AlertRows() {
  return Rows({"Temperature",
               "Voltage",
               "Tamper",
               "MultipleFanFailure",
               "PowerFailure",
               "HardDrive",
               "VRMFailure"});
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildServProcConfigParams() const {
  const bool withGeneralSettings = GetDataSourceVersion() >= "1.2";
  const bool multiNode = IsMultiNode();

  TTables tables;
  const auto add = [&](const char* className, const char* title, const TColumns& rows) -> TTable& {
    auto table = RowTable(className, "30%", Join({OnlyIf(multiNode, Rows({"SourceNode"})), rows}));
    table.SetTitle(title).SetTableWidth("80%").SetUniqueIdProperty(multiNode ? "SourceNode" : "");
    return tables.emplace_back(table);
  };
  if (withGeneralSettings) {
    // Alone among these tables, it never has the node in its id.
    add("TARVO_SP_ComputerSystem", "General Settings", Rows({"SPClock"})).SetUniqueIdProperty("");
  }
  add("TARVO_ServProc_IPProtocolEndpoint", "TCP/IP Settings", TCPIPRows());
  add("TARVO_ServProc_IPProtocolEndpoint2", "SNMP Settings", SNMPRows());
  add("TARVO_ServProc_DialProtocolEndpoint3", "Serial Port Settings", SerialPortRows());
  add("TARVO_ServProc_DialProtocolEndpoint1", "Dialout Settings", DialoutRows());
  add("TARVO_ServProc_DialProtocolEndpoint2", "Dialin Settings", DialinRows());
  add("TARVO_ServProc_DialProtocolEndpoint4", "Dialout Alerts", AlertRows());
  return Report("servproc_config", "SP Configurations", tables);
}
