#pragma once
// Shared procedures of the main program: the state reset, working-copy names and stamps,
// folder switching, the chosen-file check, window and name utilities, grid output, and
// the small commands around layer designs, polygon levels, the data query and overlays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GridOutputSource;
class clsQueryParameters;
class clsDataSpatialExtent;
class clsGISDraw;
class clsMediaData;
class colLayerDesigns;
class colPolygonLevels;

namespace modMiscellaneousCode {

// --- state reset ---
// Releases the program-wide state, clears the step panel's variables, shows the plot
// window, creates the state anew, resets the windows and applies the command state rules,
// under the hourglass pointer.
void ResetSession();
// Program-wide results that the subsystems above the core keep (the last picture's arrays)
// are emptied by an action registered here; every session reset runs the registered actions
// right after it releases the program-wide state.
void AddSessionResetAction(std::function<void()> action);

// --- working-copy names and folders ---
// The present date and time in the general date form (M/d/yyyy h:mm:ss AM/PM) turned into
// a stamp: blanks, "/" and ":" dropped, digits kept, any other character replaced by its
// decimal character code.
std::string DateTimeStamp();
// The same transform applied to a given date-time text.
std::string DateTimeStampOf(const std::string &dateTimeText);
// "kvd", the stamp, "-" and this program's mark (its process id, see TemporaryFiles.h),
// and ".tmp". A name already issued in this process, or naming a file that exists in the
// program folder, gets "-" and a counter before ".tmp", so two names are never equal, and
// two programs started in the same second never share one.
std::string TemporaryProjectFileName();
// Makes the program folder current; a failure raises run-time error 76.
void ReturnToProgramFolder();
// Makes the analyst's last folder current, or the program folder when it is gone.
void ReturnToUserFolder();
// What a check of a chosen file found: kind "csv" a file to read, kind "kvd" a project file
// to write. Any other kind is not judged. A project file that exists already is neither
// accepted nor refused: the analyst is asked whether to replace it.
struct ChosenFileVerdict {
  bool judged = false;
  bool ok = false;
  bool existsAlready = false;
  std::string refusal; // what to tell the analyst when the file is refused
};
ChosenFileVerdict JudgeChosenFile(const std::string &kind, const std::string &path);

// --- names ---
// A name that can serve as a table name or item name: at most 64 characters, no leading
// blank, none of . ! ` " [ ] and no control characters. The empty name passes.
bool NameIsAcceptable(const std::string &name);
// The same, also refusing < > and =.
bool NameIsAcceptableWithoutOperators(const std::string &name);
bool TextsAreEqual(const std::string &a, const std::string &b);

// --- grid output ---
// The grid's cells as text: a tab between the cells of a row, a carriage return after
// each row.
std::string GridClipboardText(const GridOutputSource &grid);
void CopyGridToClipboard(const GridOutputSource &grid);
// Writes the grid as comma-delimited text (captions line, then one line per data row,
// CR LF after each; a row without any value, such as the grid's new-row line, is left out).
// Values holding a comma, a quotation mark or a line break are quoted with inner quotation
// marks doubled; the first column is always quoted. The file is written beside the
// destination and takes its place once complete; a file that cannot be written raises
// vbrt::RtError with what the analyst is told (and why), and leaves the file that was there.
void WriteGridToCSVStream(const GridOutputSource &grid, const std::string &path);
// The same into a file the analyst chooses; nothing is written when none is chosen. A
// failed write raises as above.
void WriteGridToCSVFile(const GridOutputSource &grid);
// Fits a text into a width: while too wide, a text of at most two characters becomes
// empty; otherwise one character goes, alternately from the end and the start.
std::string FitTextToWidth(const std::string &text, double availableWidth,
                           const std::function<double(const std::string &)> &measure);
// Replaces how a written workbook is opened (the desktop's default program); for tests.
void SetDocumentOpener(std::function<bool(const std::string &)> opener);
// Asks where the workbook goes (the save dialog, with the replace question), writes the chosen
// rows and columns there (captions in row 1, numbers as numbers, no empty new-row line),
// opens it with the desktop's program and tells the analyst where it went (and to open it
// from there when no program opened it). A workbook that cannot be written is told with its
// reason and leaves the file that was there. Returns the workbook's path, empty when none
// was written.
std::string ExportGridToExcel(const GridOutputSource &grid, long firstRow, long lastRow, long firstColumn,
                              long lastColumn);

// --- layer designs, polygon levels, the data query and overlays ---
void OpenQueryBox(clsQueryParameters &query);
void DeleteLayerDesign(colLayerDesigns &designs, const std::string &name, bool &deleted);
// Combined extent of the overlays that are on (1-based list); the GIS-shown flag goes
// false when none is on.
void GISLayerExtents(long count, const std::vector<std::shared_ptr<clsGISDraw>> &layers,
                     double &maximumEasting, double &minimumEasting, double &maximumNorthing,
                     double &minimumNorthing, bool &gisShown, bool &done);
// Warns about an overlay outside the current extent; for a site without data (kind 2)
// offers to take the overlays' extent as the site boundary. gisExtent: minimum easting,
// maximum easting, minimum northing, maximum northing.
void CheckGISLayerAgainstExtent(long kovaFileType, const double gisExtent[4], clsDataSpatialExtent &extent,
                                const std::string &layerName, bool &replaced);

} // namespace modMiscellaneousCode
