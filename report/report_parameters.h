// The definition of a report: which classes it shows, in which tables, with which columns.
//
// All three types are plain values. An empty text means "not set"; widths are percentages such as
// "30%". The setters return the object, so that they chain.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TReportParameters {
 public:
  // One column of a column table, or one row of a row table.
  class TReportProperty {
   public:
    enum ArrayValueSeparator {
      kLineBreakSeparator = 0,
      kCommaSeparator = 1,
      kSpaceSeparator = 2,
      kDashSeparator = 3,
    };

    // With an association target, the values come from the associated instances of that class.
    TReportProperty(std::string property, std::string columnWidth,
                    std::string associationTarget = "", std::string labelOverride = "")
        : property_(std::move(property)),
          columnWidth_(std::move(columnWidth)),
          associationTarget_(std::move(associationTarget)),
          labelOverride_(std::move(labelOverride)) {}

    const std::string& GetProperty() const { return property_; }
    const std::string& GetColumnWidth() const { return columnWidth_; }
    const std::string& GetAssociationTarget() const { return associationTarget_; }
    const std::string& GetAssociationClass() const { return associationClass_; }
    const std::string& GetSecondaryAssociationTarget() const { return secondaryTarget_; }
    const std::string& GetLabelOverride() const { return labelOverride_; }
    ArrayValueSeparator GetArrayValueSeparator() const { return separator_; }
    bool IsMonospaced() const { return monospaced_; }
    bool IsMasked() const { return masked_; }

    TReportProperty& SetColumnWidth(std::string width);
    // Reaches the association target through associations of this class only.
    TReportProperty& SetAssociationClass(std::string associationClass);
    // The class to try when the association target yields nothing.
    TReportProperty& SetSecondaryAssociationTarget(std::string target);
    TReportProperty& SetArrayValueSeparator(ArrayValueSeparator separator);
    TReportProperty& SetMonospaced();
    // For a secret: the report shows that there is a value, but not the value.
    TReportProperty& SetMasked();

   private:
    std::string property_;
    std::string columnWidth_;
    std::string associationTarget_;
    std::string associationClass_;
    std::string secondaryTarget_;
    std::string labelOverride_;
    ArrayValueSeparator separator_ = kLineBreakSeparator;
    bool monospaced_ = false;
    bool masked_ = false;
  };

  // One table: the instances of a class, or those associated with an instance of the outer table.
  class TReportClass {
   public:
    enum ReportStyle {
      kColTableStyle = 0,  // one table, with a row per instance
      kRowTableStyle = 1,  // a table per instance, with a row per property
    };

    const std::string& GetClass() const { return className_; }
    const std::string& GetTitle() const { return title_; }
    bool HasTitle() const { return hasTitle_; }
    bool SubTitleEnabled() const { return subTitle_; }
    const std::string& GetTableWidth() const { return tableWidth_; }
    ReportStyle GetReportStyle() const { return style_; }
    const std::string& GetRowReportHeaderWidth() const { return rowHeaderWidth_; }
    const std::vector<TReportProperty>& GetProperties() const { return properties_; }
    const std::string& GetUniqueIdProperty() const { return uniqueIdProperty_; }
    bool HasAssociatedClass() const { return associatedClass_; }
    const std::string& GetAssocClass() const { return assocClass_; }
    const std::string& GetResultClass() const { return resultClass_; }
    const std::string& GetRole() const { return role_; }
    const std::string& GetResultRole() const { return resultRole_; }
    const std::string& GetSortProperty() const { return sortProperty_; }
    bool IsSortEnabled() const { return !sortProperty_.empty(); }
    bool IsAscendingSort() const { return ascending_; }
    bool IsTableSortable() const { return sortable_; }
    bool HasTrailingSeparator() const { return trailingSeparator_; }
    const std::vector<TReportClass>& GetAssociatedClasses() const { return associatedClasses_; }

    TReportClass& SetClass(std::string className);
    TReportClass& SetTitle(std::string title);
    TReportClass& EnableSubTitle();
    TReportClass& SetTableWidth(std::string width);
    TReportClass& SetReportStyle(ReportStyle style);
    TReportClass& SetRowReportHeaderWidth(std::string width);
    TReportClass& SetProperties(std::vector<TReportProperty> properties);
    // The property whose value goes into the table's id.
    TReportClass& SetUniqueIdProperty(std::string property);
    // Gives each instance a table of its own, followed by the nested tables.
    TReportClass& SetAssociatedClass();
    // On a nested table: which associates of the outer instance it shows.
    TReportClass& SetAssociatorsFilter(const std::string& assocClass,
                                       const std::string& resultClass, const std::string& role,
                                       const std::string& resultRole);
    // Nested tables are never sorted. TWriter::InstanceSorter says what the directions mean.
    TReportClass& SetSortProperty(std::string property);
    TReportClass& SetDescendingSort();
    // Only marks the table; it orders nothing.
    TReportClass& SetTableSortable();
    TReportClass& SetTrailingSeparator();
    TReportClass& SetAssociatedClasses(std::vector<TReportClass> nestedTables);

   private:
    std::string className_;
    std::string title_;
    bool hasTitle_ = false;
    bool subTitle_ = false;
    std::string tableWidth_ = "100%";
    ReportStyle style_ = kColTableStyle;
    std::string rowHeaderWidth_;
    std::vector<TReportProperty> properties_;
    std::string uniqueIdProperty_;
    bool associatedClass_ = false;
    std::string assocClass_;
    std::string resultClass_;
    std::string role_;
    std::string resultRole_;
    std::string sortProperty_;
    bool ascending_ = true;
    bool sortable_ = false;
    bool trailingSeparator_ = false;
    std::vector<TReportClass> associatedClasses_;
  };

  bool IsReportTitleShown() const { return showReportTitle_; }
  const std::string& GetLinkName() const { return linkName_; }
  const std::string& GetReportName() const { return reportName_; }
  const std::vector<TReportClass>& GetClasses() const { return classes_; }

  TReportParameters& SetShowReportTitle(bool show);
  // The page's file name, less the writer's extension.
  TReportParameters& SetLinkName(std::string linkName);
  // The page's title and its text in the navigation.
  TReportParameters& SetReportName(std::string reportName);
  TReportParameters& SetClasses(std::vector<TReportClass> tables);

 private:
  bool showReportTitle_ = true;
  std::string linkName_;
  std::string reportName_;
  std::vector<TReportClass> classes_;
};

using TColumn = TReportParameters::TReportProperty;
using TColumns = std::vector<TColumn>;
using TTable = TReportParameters::TReportClass;
using TTables = std::vector<TTable>;
