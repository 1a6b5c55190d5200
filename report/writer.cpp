// The engine's walk from a definition to calls on the format.
#include "report/writer.h"

#include "report/instance_sorter.h"
#include "zul/exception.h"
#include "zul/os_specific.h"

namespace {

bool SortOrLog(const TWriter::InstanceSorter& sorter, TInstances& instances) {
  try {
    sorter.Sort(instances);
    return true;
  } catch (const TZULException& failure) {
    Log(kLogError, std::string("Error sorting: ") + failure.what());
    return false;
  }
}

// Both ends, since an object may straddle two cache lines.
template <typename TObject>
void Prefetch(const TObject* object) {
  __builtin_prefetch(object);
  __builtin_prefetch(object + 1);
}

// Sorted instances lie scattered in memory, and waiting for each would take longer than writing
// it. So the instance of a later row is asked for early, and its properties once it has arrived.
void PrefetchAfter(const TInstances& instances, std::size_t row) {
  constexpr std::size_t kLead = 4;
  if (row + 2 * kLead >= instances.size()) return;
  Prefetch(instances[row + 2 * kLead]);
  for (const TCIMProperty* property : instances[row + kLead]->EnumerateProperties()) {
    Prefetch(property);
  }
}

}  // namespace

void TWriter::Initialize(const TContainer* inventory, const std::string& output,
                         const std::string& home) {
  container = inventory;
  outputDir = output;
  homeDir = home;
}

void TWriter::WriteGenericReport(const TReportParameters& report) {
  BeginPage(report.GetLinkName(), report.GetReportName(), report.IsReportTitleShown());
  bool hasData = false;
  for (const TTable& table : report.GetClasses()) {
    hasData |= WriteTableIfAny(table, GetInstances(table));
  }
  EndPage();
  WriteNavLink(report.GetLinkName(), report.GetReportName(), hasData);
}

TInstances TWriter::GetInstances(const TTable& table) const {
  TInstances instances = InstancesOf(GetClassIfPresent(*container, table.GetClass()));
  if (table.IsSortEnabled()) {
    SortOrLog(InstanceSorter(table.GetSortProperty(), table.IsAscendingSort()), instances);
  }
  return instances;
}

TWriter::TLogRecords TWriter::GetLogRecords(const std::string& className, const std::string& key,
                                            std::size_t count) const {
  TInstances all = InstancesOf(container->FindClass(className));
  const InstanceSorter sorter(key, true);
  const bool sorted = SortOrLog(sorter, all);
  if (all.size() <= count) return {all, all};

  const std::size_t end = sorted ? sorter.FindEndOfHighest(all, count) : all.size();
  TInstances newest(all.data() + (end - count), all.data() + end);
  return {std::move(all), std::move(newest)};
}

void TWriter::WriteTable(const TTable& table, const TInstances& instances) {
  if (table.HasTitle()) WriteTableTitle(table.GetTitle(), table.SubTitleEnabled());

  if (table.GetReportStyle() == TTable::kRowTableStyle) {
    for (const TCIMInstance* instance : instances) {
      WriteRowTable(table, instance);
      if (table.HasAssociatedClass()) WriteNestedTables(table, instance);
    }
  } else if (table.HasAssociatedClass()) {
    for (TCIMInstance* instance : instances) {
      WriteColumnTable(table, {instance});
      WriteNestedTables(table, instance);
    }
  } else {
    WriteColumnTable(table, instances);
  }

  if (table.HasTrailingSeparator()) WriteReportSeparator();
}

bool TWriter::WriteTableIfAny(const TTable& table, const TInstances& instances) {
  if (!instances.empty()) WriteTable(table, instances);
  return !instances.empty();
}

void TWriter::WriteColumnTable(const TTable& table, const TInstances& instances) {
  const TCIMInstance* first = instances.at(0);
  WriteColTableHeader(table.GetTableWidth(),
                      GetUniqueId(first, table.GetUniqueIdProperty()),
                      table.IsTableSortable());
  WriteColumnRows(*first->GetClass(), instances, table.GetProperties());
  WriteTableFooter();
}

void TWriter::WriteRowTable(const TTable& table, const TCIMInstance* instance) {
  WriteRowTableHeader(table.GetTableWidth(),
                      table.GetRowReportHeaderWidth(),
                      GetUniqueId(instance, table.GetUniqueIdProperty()));
  WriteLabelledRows(*instance->GetClass(), instance, table.GetProperties());
  WriteTableFooter();
}

void TWriter::WriteNestedTables(const TTable& table, const TCIMInstance* instance) {
  for (const TTable& nested : table.GetAssociatedClasses()) {
    WriteTableIfAny(nested,
                    instance->Associators(nested.GetAssocClass(),
                                          nested.GetResultClass(),
                                          nested.GetRole(),
                                          nested.GetResultRole()));
  }
}

void TWriter::BeginPage(const std::string& link, const std::string& title, bool showTitle) {
  OpenReport(GetOutputPath(link));
  WriteReportHeader();
  if (showTitle) WriteReportTitle(title);
}

void TWriter::EndPage() {
  WriteReportFooter();
  CloseReport();
}

void TWriter::WriteColumnRows(const TCIMClass& cimClass, const TInstances& instances,
                              const TColumns& columns, const TCellWriter& writeCell) {
  WriteTableRowBegin(false);
  for (const TColumn& column : columns) WriteTableHeaderLabel(cimClass, column);
  WriteTableRowEnd();
  WriteTableHeaderFooter();

  for (std::size_t row = 0; row < instances.size(); ++row) {
    PrefetchAfter(instances, row);
    WriteTableRowBegin(true);
    for (const TColumn& column : columns) {
      writeCell ? writeCell(instances[row], column) : WriteProperty(instances[row], column);
    }
    WriteTableRowEnd();
  }
}

void TWriter::WriteLabelledRows(const TCIMClass& cimClass, const TCIMInstance* instance,
                                const TColumns& rows) {
  for (const TColumn& row : rows) {
    WriteTableRowBegin(true);
    WriteTableHeaderLabel(cimClass, row);
    WriteProperty(instance, row);
    WriteTableRowEnd();
  }
}

std::string TWriter::GetOutputPath(const std::string& name) const {
  return outputDir + TOSSpecific::kFileSeparator + name;
}

bool TWriter::IsLinux() const {
  const TCIMClass* systemClass = container->FindClass("TARVO_OperatingSystem");
  if (!systemClass) {
    Log(kLogDiagnostic, "Report - IsLinux: no TARVO_OperatingSystem class");
    return false;
  }
  const TInstances systems = InstancesOf(systemClass);
  if (systems.size() != 1) {
    Log(kLogDiagnostic, "Report - IsLinux: no TARVO_OperatingSystem instance");
    return false;
  }
  return HasLinuxOSType(*systems.front());
}
