#include "tests/support.h"

namespace {

using HtmlWriter = TReportTest;

TEST_F(HtmlWriter, WritesPagesAndNavigationEntriesToTheByte) {
  inventory.Add("C", R"({"A": "a", "B": "now", "previous": {"B": "then"}})");
  auto columns = ColumnTable("C", {{"A", "30%"}});
  columns.SetTitle("Columns").SetTableWidth("50%").SetTableSortable();
  const auto rows = RowTable("C", "40%", {Row("A").SetMonospaced(), Row("B").SetMonospaced()});
  WriteHtml([&](TWriter& writer) {
    writer.WriteGenericReport(Report("page", "Title", {columns, rows}));
    // Before the navigation page is closed.
    EXPECT_EQ(Page("navbar"),
              "<TR><TD><FONT face=Arial color=#ffffff size=-1>&nbsp;&nbsp;&nbsp;"
              "<a href=page.html target=\"data_frame\">Title</a></FONT></TD></TR>\n");
  });
  EXPECT_EQ(Page("page"), R"(<html>
<head>
<body bgcolor="#444444">
</head>
<link href="global.css" rel="stylesheet" type="text/css">
<div class="pageheader">Title</div>
<br><div class="tabletitle">Columns</div>
<table class="coltable sortable" width="50%" id="C" border="0" cellspacing="1" cellpadding="1" >
<tr class="bg0">
<th class="tableheader" width="30%">A</th>
</tr>
<tr class="bg1">
<td>
a</td>
</tr>
</table>
<table class="rowtable" width="100%" id="C" border="0" cellspacing="1" cellpadding="1" >
<tr class="bg0">
<th class="tableheader" width="40%">A</th>
<td>
<pre>a</pre></td>
</tr>
<tr class="bg1">
<th class="tableheader" width="40%">B</th>
<td>
<span class='new'> New: { <pre>now</pre> }</span><br><span class='old'>Old: { <pre>then</pre> }</span></td>
</tr>
</table>
</html>
)");
}

TEST_F(HtmlWriter, ATableTakesNeitherStripeNorWidthFromTheOneBefore) {
  inventory.Add("C", "{}");
  const TColumns columns{{"A", "30%"}};
  WriteHtml([&](TWriter& writer) {
    writer.WriteGenericReport(
        Report("page", "", {RowTable("C", "40%", columns), ColumnTable("C", columns)}));
  });
  EXPECT_THAT(Page("page"),
              HasSubstr("<tr class=\"bg0\">\n<th class=\"tableheader\" width=\"30%\">"));
}

TEST_F(HtmlWriter, ReportsAFailedLastWriteOfTheNavigation) {
  std::filesystem::create_symlink("/dev/full", site / "navbar.html");
  EXPECT_EQ(StatusOf([&] { WriteHtml(&TWriter::WriteIndexHeader); }), kStatusFileError);
}

TEST_F(HtmlWriter, EscapesEveryTextExactlyOnce) {
  const std::string hostile = R"(<&">)";
  inventory.Fact("productName", hostile)
      .Declare(hostile, "P", "string", {{"DisplayName", hostile}});
  inventory.Add(hostile, json{{"P", {hostile, hostile}}}.dump());
  const auto table = ColumnTable(hostile, {{"P", "9%"}}).SetTitle(hostile).SetUniqueIdProperty("P");
  WriteHtml([&](TWriter& writer) { writer.WriteGenericReport(Report("page", hostile, {table})); });

  EXPECT_THAT(Outline("page"),
              ElementsAre(R"(# &lt;&amp;"&gt;)",
                          R"(## &lt;&amp;"&gt;)",
                          "table &lt;&amp;&quot;&gt;_&lt;&amp;&quot;&gt;,&lt;&amp;&quot;&gt;",
                          R"(&lt;&amp;"&gt;)",
                          R"(&lt;&amp;"&gt;<br>&lt;&amp;"&gt;)"));
  for (const char* link : {"navbar", "index", "logo"}) {
    EXPECT_THAT(Page(link), HasSubstr(R"(&lt;&amp;"&gt;<)")) << link;
  }
}

TEST_F(HtmlWriter, ShowsAllAssociatesAsChangedWhenOneOfThemIs) {
  inventory.Add("C", R"({"id": "c"})").Link("c", {"t1", "t2", "t3"});
  inventory.Add("T", R"([{"id": "t1", "V": "same"}, {"id": "t2"},
                         {"id": "t3", "V": "now", "previous": {"V": null}}])");
  WriteHtml(Showing(ColumnTable("C", {{"V", "9%", "T"}})));
  EXPECT_THAT(ValueRows("page"), ElementsAre(Changed("same<br><br>now", "same<br><br>")));
}

TEST_F(HtmlWriter, LogsAPageThatCannotBeOpened) {
  std::filesystem::create_directory(site / "page.html");
  EXPECT_EQ(StatusOf([&] { WriteHtml(Showing(ColumnTable("C", {}))); }), kStatusFileError);
  EXPECT_THAT(log,
              ElementsAre("[0] Report: Failed to open output file: " + (site / "page").string()));
  EXPECT_THAT(Navigation(), IsEmpty());
}

}  // namespace
