/*
 * Writes the site part of an HTML report: a captured picture, the DXF and shape file overlays, the
 * polygon scheme, the layer design, the grid definition and the site boundaries. The section
 * functions put their text on the page named by the report's WorkingReportName, so the page shows
 * it in the order of the calls. Apart from the picture, which comes from a picture box, the
 * content is read from the session's records. Each section answers with a bool: the overlays catch
 * runtime errors and tell the analyst themselves, while the others run their work inside Trapped
 * or Untrapped.
 */
#include <QImage>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using modHTMLOutput::HtmlText;
using vbrt::CStr;

namespace {

// A DXF path as the report has always shown it: every backslash written twice.
std::string DoubledBackslashes(const std::string &path) {
  std::string doubled;
  for (const char c : path)
    doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return doubled;
}

// Both overlay writers' message: the text the analyst knows for each, the failure and the
// report it happened in.
std::string OverlayFailure(const std::string &opening, const std::string &description,
                           const clsHTMLReport &report) {
  // The description and the report name go in without HtmlText because this text is shown in a
  // prompt and never written to the page.
  return opening + " The error (" + description +
         ") occurred while trying to create a temporary file for report (" + report.ReportName() +
         ".html). This report will be closed out for now.  You may try to reopen it after the KOVA file is "
         "loaded.";
}

// Lists the overlays of one kind (shape files or DXF files) with their path and colour; any
// failure goes to the analyst with the kind's message.
bool DocumentOverlays(const kova::Session &session, const clsHTMLReport &report, bool shapeFiles,
                      const std::string &failureOpening) {
  const std::string path = report.WorkingReportName();
  try {
    for (long i = 1; i <= session.Records().numberOfGISLayers; ++i) {
      // The layer count and the list are separate values, and layers are counted from 1, so a
      // count of 3 needs a list of at least 4 entries. With only 3 entries, layers 1 and 2 are
      // written and layer 3 raises error 9 (subscript out of range), which the catch below
      // handles, instead of reading past the end.
      if (i >= static_cast<long>(session.Records().gisDraw.size()))
        vbrt::Raise(9);
      const clsGISDraw &overlay = Required(session.Records().gisDraw[static_cast<std::size_t>(i)]);
      // Both kinds share one list, so each call passes over the other kind. When none match,
      // nothing is written and the result is still true.
      if (overlay.IsAShapeFile() != shapeFiles)
        continue;
      const LineStyle itemStyle = shapeFiles ? kBreakListItem : kParagraphListItem;
      // A copy, so that only the colour line takes the overlay's colour while the path line keeps
      // the plain item style.
      LineStyle colorStyle = itemStyle;
      colorStyle.color = overlay.LayerColor();
      WriteLine(path, shapeFiles ? "Shape File:" : "DXF File:", kParagraphBold);
      // Only the chosen branch is evaluated, so the shape file information is asked for only on
      // shape overlays. Backslashes are doubled for DXF paths alone: C:\a.dxf is listed as
      // C:\\a.dxf.
      const std::string file = shapeFiles ? Required(overlay.ShapeFileInformation()).ShapeFileName()
                                          : DoubledBackslashes(overlay.DXFFile());
      WriteLine(path, " Path and Name - " + HtmlText(file), itemStyle);
      WriteLine(path, " Color in Picture - " + CStr(overlay.LayerColor()), colorStyle);
    }
    return true;
  } catch (const vbrt::RtError &e) {
    // Only runtime errors end up here; other exceptions pass on to the caller. Overlays listed
    // before the failure are not taken back by this function.
    kova::Prompts().Tell(OverlayFailure(failureOpening, e.Description(), report));
    return false;
  }
}

// Writes segment k, counted from 1, as its two end points, for example "( 0 , 0 ) -> ( 10 , 5 )".
void WriteSegment(const std::string &path, const clsPolygonStructure &polygon, long k) {
  WriteLine(path,
            "( " + CStr(polygon.FirstX(k)) + " , " + CStr(polygon.FirstY(k)) + " ) -> ( " +
                CStr(polygon.SecondX(k)) + " , " + CStr(polygon.SecondY(k)) + " )",
            kBreakListItem);
}

// The style decides what the four coordinate accessors mean. For an ellipse, entry 1 holds the
// centre in First and the two radii in Second; for rectangles and polygons, entry k holds the
// start and end of segment k.
void WritePolygon(const std::string &path, const clsPolygonStructure &polygon) {
  WriteLine(path, "Polygon Name: " + HtmlText(polygon.Name()), kBreakItalic);
  switch (polygon.Style()) {
  case 2:
    WriteLine(path, "Style: Ellipse", kBreakListItem);
    WriteLine(path, "Center of Elipse :(" + CStr(polygon.FirstX(1)) + " , " + CStr(polygon.FirstY(1)) + ")",
              kBreakListItem);
    WriteLine(path, "Radius in X Direction: " + CStr(polygon.SecondX(1)), kBreakListItem);
    WriteLine(path, "Radius in Y Direction: " + CStr(polygon.SecondY(1)), kBreakListItem);
    break;
  case 3:
  case 1: {
    WriteLine(path, polygon.Style() == 3 ? "Style: Rectangle" : "Style: Polygon", kBreakListItem);
    WriteLine(path, "Format: ( X , Y ) -> ( X , Y )", kBreakListItem);
    // A rectangle has four sides whatever NumberOfLines says. A polygon with 6 lines gets 6
    // segments, and one with 0 lines gets only its name, style and format lines.
    const long segments = polygon.Style() == 3 ? 4 : polygon.NumberOfLines();
    for (long k = 1; k <= segments; ++k)
      WriteSegment(path, polygon, k);
    break;
  }
  // An unknown style is no error: the polygon's name stands alone on the page.
  default:
    break;
  }
}

} // namespace

// The caption names the picture file before that file exists. InsertPictureBox works out the
// number again, and both agree only while no picture is saved in between: if the count is 3 and
// KOVAPic3.jpg exists, both arrive at KOVAPic4.jpg. Saving before writing the caption would make
// the caption name the next number.
bool DocumentPicture(results::ReportPictureSource &pictureBox, const clsHTMLReport &report) {
  QImage picture;
  const bool captured = Trapped("Error while capturing a Picture box. Error: ", [&] {
    picture = pictureBox.VisiblePicture();
    // Checked before the caption is written, so an empty capture does not leave a caption for a
    // picture that never follows.
    if (picture.isNull())
      vbrt::Raise(481, "There is no picture to capture.");
    WriteLine(report.WorkingReportName(),
              "The Following Picture is the JPG file named: " +
                  modHTMLOutput::PictureFileName(modHTMLOutput::NextPictureNumber(report)),
              kBreak);
  });
  // The short circuit matters: given a null picture, InsertPictureBox would show the analyst a
  // message of its own.
  return captured && modHTMLOutput::InsertPictureBox(picture, report);
}

// Goes through the same list as DocumentShapeFileLayers; the flag false picks the DXF overlays.
bool DocumentDXFLayers(const kova::Session &session, const clsHTMLReport &report) {
  return DocumentOverlays(session, report, false,
                          "An error has occurred while DXF file information to a Report.");
}

bool DocumentShapeFileLayers(const kova::Session &session, const clsHTMLReport &report) {
  return DocumentOverlays(session, report, true,
                          "An error has occurred while incorporating previously created reports.");
}

bool DocumentPolygonScheme(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Polygon Scheme.  Error: ", [&] {
    const std::string path = report.WorkingReportName();
    WriteLine(path, "Active Polygon Scheme Definition : ", kParagraphBold);
    const clsPolygonLevel &level =
        Required(Required(Required(session.Records().layers).CurrentLayer()).PolygonLevel());
    WriteLine(path, "Scheme Name : " + HtmlText(level.Name()), kParagraphBold);
    // Excluded polygons are left out without any note on the page.
    for (const auto &polygon : Required(level.CollectionOfPolygonsAtThisLevel()))
      if (!Required(polygon).Exclude())
        WritePolygon(path, *polygon);
  });
}

bool DocumentLayerDesign(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Layer Design. Error: ", [&] {
    const std::string path = report.WorkingReportName();
    WriteLine(path,
              "Layer Design Name: " +
                  HtmlText(Required(session.Records().layerDesigns).CurrentLayerDesignName()),
              {.paragraph = true, .bold = true, .listItem = true});
    WriteLine(path, "<table width = 500 border = 1>");
    WriteLine(
        path,
        "<tr><td>Layer</td><td>Min</td><td>Max</td><td>Interpolation/Sample Point</td><td>Active</td></tr>");
    // The layer number shown is the position in the collection, starting at 1, and not a value
    // stored in the layer. Inactive layers are listed too and so take a number.
    long number = 0;
    for (const auto &layer : Required(session.Records().layers)) {
      const clslayer &row = Required(layer);
      WriteLine(path, "<tr><td>" + CStr(++number) + "</td><td>" + CStr(row.ZMinimum()) + "</td><td>" +
                          CStr(row.ZMaximum()) + "</td><td>" + CStr(row.VerticalInterpolationPoint()) +
                          "</td><td>" + CStr(row.Interpolate()) + "</td></tr>");
    }
    // The table is written line by line, so this closing tag is reached only after every layer's
    // row has gone out.
    WriteLine(path, "</table>");
  });
}

bool DocumentGridDefinition(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Grid Specifications. Error: ", [&] {
    // Fetched ahead of the first write, so an error here comes before the heading is on the page.
    const clsGridDefinition &grid = Required(session.Records().gridDefinition);
    const std::string path = report.WorkingReportName();
    WriteLine(path, "Grid Definition:", kParagraphBold);
    // The blank first cell stands above the row names. A new column needs a cell in all three rows
    // to keep them aligned.
    WriteTable(
        path, "Grid Information",
        {{"", "Min Value", "Max Value", "Block Side", "Num Blocks"},
         {"Easting", CStr(grid.Xbegin()), CStr(grid.XEnd()), CStr(grid.XSize()), CStr(grid.NumberOfX())},
         {"Northing", CStr(grid.Ybegin()), CStr(grid.YEnd()), CStr(grid.YSize()), CStr(grid.NumberOfY())}});
  });
}

// Unlike the other sections, this one hands the caller's errorDescription to Untrapped and has no
// message opening of its own.
bool DocumentSiteBoundaries(const kova::Session &session, const clsHTMLReport &report,
                            std::string &errorDescription) {
  return Untrapped(errorDescription, [&] {
    const clsDataSpatialExtent &site = Required(session.Records().siteBoundaries);
    WriteTable(report.WorkingReportName(), "Site Boundaries",
               {{"Direction", "Begin", "End"},
                {"East", CStr(site.EastingMinimum()), CStr(site.EastingMaximum())},
                {"North", CStr(site.NorthingMinimum()), CStr(site.NorthingMaximum())}});
  });
}

} // namespace modAutoDocumentationHTML
