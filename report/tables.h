// Shorthand with which a definition reads like the table that it makes.
#pragma once

#include <initializer_list>
#include <string>

#include "report/report_parameters.h"

TReportParameters Report(std::string linkName, std::string reportName, TTables tables);

TTable ColumnTable(std::string className, TColumns columns);
TTable RowTable(std::string className, std::string labelWidth, TColumns rows);

// `outer`, with each of its instances followed by its associates of the class of `nested`.
TTable Nest(TTable outer, TTable nested);

// Rows of a row table that show the instance's own properties.
TColumn Row(std::string property);
TColumns Rows(std::initializer_list<const char*> properties);

// Rows that show properties of the associated instances of class `target`.
TColumn RowFrom(std::string target, std::string property, std::string label = "");
TColumns RowsFrom(const std::string& target, std::initializer_list<const char*> properties);

// The groups one after the other. They are evaluated in order, and so are the queries in them.
TColumns Join(std::initializer_list<TColumns> groups);
TColumns OnlyIf(bool condition, TColumns columns);
