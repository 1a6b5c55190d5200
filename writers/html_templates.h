// All the mark-up and script of the HTML site.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::string_view kPageExtension = ".html";
inline constexpr std::array kResourceFiles{
    "global.css", "banner_left.jpg", "banner_right.jpg", "e.gif", "i.gif", "w.gif"};

// ---- Report pages and navigation entries ----
// Other tools may read these, so they stay as they are to the byte, the misplaced <body> included.

inline constexpr std::string_view kHtmlHeader = R"(<html>
<head>
<body bgcolor="#444444">
</head>
<link href="global.css" rel="stylesheet" type="text/css">
)";
inline constexpr std::string_view kHtmlFooter = "</html>\n";
inline constexpr std::string_view kReporTitleBeg = R"(<div class="pageheader">)";
inline constexpr std::string_view kReporTitleEnd = "</div>";
inline constexpr std::string_view kLineBreak = "<br>";

inline constexpr std::string_view kNavBegin =
    "<TR><TD><FONT face=Arial color=#ffffff size=-1>&nbsp;&nbsp;&nbsp;";
inline constexpr std::string_view kNavEnd = "</FONT></TD></TR>";
inline constexpr std::string_view kNavLinkBegin = "<a href=";
inline constexpr std::string_view kNavLinkMid = R"( target="data_frame">)";
inline constexpr std::string_view kNavLinkEnd = "</a>";

inline constexpr std::string_view kTableTitleBeg = R"(<br><div class="tabletitle">)";
inline constexpr std::string_view kTableSubTitleBeg = R"(<div class="tablesubtitle">)";
inline constexpr std::string_view kColTableHeaderBeg = R"(<table class="coltable)";
inline constexpr std::string_view kRowTableHeaderBeg = R"(<table class="rowtable)";
inline constexpr std::string_view kTableHeaderSort = " sortable";
inline constexpr std::string_view kTableHeaderWidth = R"(" width=")";
inline constexpr std::string_view kTableHeaderMid = R"(" id=")";
inline constexpr std::string_view kTableHeaderEnd =
    "\" border=\"0\" cellspacing=\"1\" cellpadding=\"1\" >\n";
inline constexpr std::string_view kTableFooter = "</table>";

inline constexpr std::string_view kTableRowBeg = "<tr";
inline constexpr std::string_view kFirstRowColour = R"( class="bg0")";
inline constexpr std::string_view kSecondRowColour = R"( class="bg1")";
inline constexpr std::string_view kTableRowMid = ">";
inline constexpr std::string_view kTableRowEnd = "</tr>";

inline constexpr std::string_view kTableHeaderElementBegin = R"(<th class="tableheader" width=")";
inline constexpr std::string_view kTableHeaderElementMid = R"(">)";
inline constexpr std::string_view kTableHeaderElementEnd = "</th>";
inline constexpr std::string_view kCellBeg = "<td>";
inline constexpr std::string_view kCellEnd = "</td>";
inline constexpr std::string_view kNewValueBeg = "<span class='new'> New: { ";
inline constexpr std::string_view kOldValueBeg = "<span class='old'>Old: { ";
inline constexpr std::string_view kChangedValueEnd = " }</span>";
inline constexpr std::string_view kMonospacedBeg = "<pre>";
inline constexpr std::string_view kMonospacedEnd = "</pre>";

// ---- The frames around the reports ----

// Starts each page below. The head stays open for what the page adds to it.
inline constexpr std::string_view kDocumentBeg = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<link href="global.css" rel="stylesheet" type="text/css">
)";
inline constexpr std::string_view kDocumentEnd = "</body>\n</html>\n";

// The product name stands between each Beg and End.
inline constexpr std::string_view kIndexPageBeg = "<title>Server Inventory Report ";
inline constexpr std::string_view kIndexPageEnd = R"(</title>
</head>
<frameset rows="64,*" border="0">
<frame name="logo_frame" title="Banner" src="logo.html" scrolling="no" noresize>
<frameset cols="240,*" border="0">
<frame name="nav_frame" title="Navigation" src="navbar.html">
<frame name="data_frame" title="Report" src="system_overview.html">
</frameset>
</frameset>
</html>
)";
inline constexpr std::string_view kLogoPageBeg = R"(</head>
<body class="logo">
<img src="banner_left.jpg" width="64" height="64" alt="">
<h1>Server Inventory Report <span>)";
inline constexpr std::string_view kLogoPageEnd = R"(</span></h1>
<img src="banner_right.jpg" width="360" height="64" alt="">
)";

inline constexpr std::string_view kHtmlIndexHeader = R"(</head>
<body class="navigation">
<table role="presentation">
)";
inline constexpr std::string_view kHtmlIndexCategoryBeg = "<TR><TD><h2>";
inline constexpr std::string_view kHtmlIndexCategoryEnd = "</h2></TD></TR>\n";
inline constexpr std::string_view kHtmlIndexLine = "<TR><TD><hr></TD></TR>\n";
inline constexpr std::string_view kHtmlIndexFooter = "</table>\n</body>\n</html>\n";

// ---- The link between the full and the shortened list of a log ----

inline constexpr std::string_view kListSwitchBeg = R"(<p class="listswitch">)";
inline constexpr std::string_view kListSwitchLinkBeg = R"( <a href=")";
inline constexpr std::string_view kListSwitchSameFrame = R"(">)";
inline constexpr std::string_view kListSwitchParentFrame = R"(" target="_parent">)";
inline constexpr std::string_view kListSwitchEnd = "</a></p>\n";

// ---- The event-log viewer ----
// Opened from disk, two frames cannot reach into each other's documents. So the list posts the
// chosen record to the detail frame as pairs of label and text, and the detail frame sets them as
// text. No record ever stands in a script.

inline constexpr std::string_view kEventFramesBeg = R"(</head>
<frameset rows="*,260" border="0">
)";
inline constexpr std::string_view kEventListFrameBeg =
    R"(<frame name="list_frame" title="Events" src=")";
inline constexpr std::string_view kEventListFrameEnd = "\">\n";
inline constexpr std::string_view kEventFramesEnd =
    R"(<frame name="detail_frame" title="Selected event" src="winlog_detail.html">
</frameset>
</html>
)";

inline constexpr std::string_view kEventListHeader = R"(<script>
function choose(row) {
  document.querySelector("tr.chosen")?.classList.remove("chosen");
  row.classList.add("chosen");
  const labels = row.closest("table").rows[0].cells;
  const fields = Array.from(row.cells, (cell, index) =>
    [labels[index].textContent, cell.dataset.full ?? cell.textContent]).slice(1);
  parent.frames[1]?.postMessage([["Record ID", row.dataset.record], ...fields], "*");
}

for (const type of ["click", "focusin"]) {
  document.addEventListener(type, (event) => {
    const row = event.target.closest?.("tr[data-record]");
    if (row) choose(row);
  });
}

document.addEventListener("keydown", (event) => {
  const row = event.target.closest?.("tr[data-record]");
  const next = row && {
    "ArrowUp": row.previousElementSibling,
    "ArrowDown": row.nextElementSibling,
    "Enter": row,
    " ": row,
  }[event.key];
  if (!next?.matches("tr[data-record]")) return;
  event.preventDefault();
  next.focus();
  choose(next);
});
</script>
</head>
<body class="events">
)";
inline constexpr std::string_view kEventIconWidth = "1%";
inline constexpr std::string_view kEventRowRecord = R"( tabindex="0" data-record=")";
inline constexpr std::string_view kEventShortCellBeg = R"(<td data-full=")";
inline constexpr std::string_view kEventAttributeEnd = R"(">)";
inline constexpr std::string_view kErrorIcon = R"(<img src="e.gif" alt="Error">)";
inline constexpr std::string_view kWarningIcon = R"(<img src="w.gif" alt="Warning">)";
inline constexpr std::string_view kInformationIcon = R"(<img src="i.gif" alt="Information">)";

inline constexpr std::string_view kEventDetailPage = R"(<script>
function element(tag, text) {
  const made = document.createElement(tag);
  made.textContent = text;
  return made;
}

window.addEventListener("message", (event) => {
  if (event.source !== parent.frames[0]) return;
  document.getElementById("hint").hidden = true;
  document.getElementById("record").replaceChildren(
    ...event.data.flatMap(([label, text]) => [element("dt", label), element("dd", text)]));
});
</script>
</head>
<body class="detail">
<p id="hint">Choose an event in the list to see all of it here.</p>
<dl id="record" aria-live="polite"></dl>
)";
