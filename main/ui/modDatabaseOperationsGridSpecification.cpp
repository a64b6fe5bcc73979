// The grid specification boxes: check, read, fit to the site, apply and show, and the
// grid type box.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "main/core/ProjectSiteBoundary.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/modGeneralModeling.h"
#include "main/ui/HeldNumberBox.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

namespace {

const char *const kMessageNotNumeric = "You must enter valid numerical values into the grid specifications.";
const char *const kMessageNotInteger = "You must enter integer values into the grid specifications.";

std::string Text(const QLineEdit &box) {
  return box.text().toStdString();
}
bool Empty(const QLineEdit &box) {
  return box.text().isEmpty();
}
bool Numeric(const QLineEdit &box) {
  return vbrt::IsNumeric(Text(box));
}
double Number(const QLineEdit &box) {
  return vbrt::CDbl(Text(box));
}
// A count worked out here, without the noise of its last bits.
void Show(QLineEdit &box, double value) {
  box.setText(QString::fromStdString(vbrt::ShortestNumber(vbrt::TidyNumber(value))));
}

// A count that fits a 32-bit integer: whole and within 1 .. 2^31-1 once rounded.
bool IsWholeCount(double value) {
  return modGeneralModeling::ValueIsWholeNumber(value) &&
         std::fabs(value) <= std::numeric_limits<int32_t>::max();
}

// The site's ranges to the digits its coordinates hold, so that a cell size worked out from
// them carries no noise of their last bits.
double EastingRange(const clsDataSpatialExtent &site) {
  return vbrt::TidyDifference(site.EastingMaximum(), site.EastingMinimum());
}
double NorthingRange(const clsDataSpatialExtent &site) {
  return vbrt::TidyDifference(site.NorthingMaximum(), site.NorthingMinimum());
}

void Say(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

} // namespace

void CheckGridSpecificationEntries(QLineEdit &sizeEasting, QLineEdit &sizeNorthing, QLineEdit &numberEasting,
                                   QLineEdit &numberNorthing, bool &valid) {
  valid = false;
  for (QLineEdit *box : {&sizeEasting, &sizeNorthing}) {
    if (!Empty(*box) && !Numeric(*box)) {
      refusedstepbox::Refuse(box, kMessageNotNumeric);
      return;
    }
  }
  for (QLineEdit *box : {&numberEasting, &numberNorthing}) {
    if (Empty(*box))
      continue;
    if (!Numeric(*box)) {
      refusedstepbox::Refuse(box, kMessageNotNumeric);
      return;
    }
    if (!IsWholeCount(Number(*box))) {
      refusedstepbox::Refuse(box, kMessageNotInteger);
      return;
    }
  }
  valid = true;
}

void ReadGridSpecificationEntries(QLineEdit &sizeEasting, QLineEdit &sizeNorthing, QLineEdit &numberEasting,
                                  QLineEdit &numberNorthing, clsGridDefinition &grid) {
  // A size box still showing the grid's own size keeps it in full precision; one showing a size
  // a run fitted to the site gives the size the analyst gave.
  auto size = [](const QLineEdit &box, double held) {
    if (Empty(box))
      return clsGridDefinition::kNotSet;
    return heldnumberbox::HoldsShownNumber(box) ? heldnumberbox::GivenNumber(box)
                                                : vbrt::NumberUnlessRetyped(Text(box), held);
  };
  grid.setXSize(size(sizeEasting, grid.XSize()));
  grid.setYSize(size(sizeNorthing, grid.YSize()));
  grid.setNumberOfY(Empty(numberNorthing) ? -999 : vbrt::CLng(Number(numberNorthing)));
  grid.setNumberOfX(Empty(numberEasting) ? -999 : vbrt::CLng(Number(numberEasting)));
}

void FitGridCellsToSite(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                        QLineEdit &numberEasting, QLineEdit &numberNorthing, const clsDataSpatialExtent &site,
                        bool &mayContinue) {
  const double re = EastingRange(site);
  const double rn = NorthingRange(site);
  if (!bySize) {
    auto usable = [](const QLineEdit &box) {
      return !Empty(box) && Numeric(box) && Number(box) > 0 &&
             Number(box) <= std::numeric_limits<int32_t>::max();
    };
    if (!usable(numberEasting) || !usable(numberNorthing)) {
      Say("Before you can continue, you must enter valid numerical values for the number of blocks in each "
          "direction. These are located under set grid specs.");
      mayContinue = false;
      return;
    }
    heldnumberbox::Show(sizeEasting, vbrt::TidyNumber(re / Number(numberEasting)));
    heldnumberbox::Show(sizeNorthing, vbrt::TidyNumber(rn / Number(numberNorthing)));
    return;
  }
  // The sizes the analyst gave are fitted, also where the boxes show them fitted to another site.
  auto usableSize = [](const QLineEdit &box) {
    return !Empty(box) && Numeric(box) && heldnumberbox::GivenNumber(box) > 0;
  };
  if (!usableSize(sizeEasting) || !usableSize(sizeNorthing)) {
    Say("Before you can continue, you must enter valid numerical values for the block length and width. "
        "These "
        "are located under set grid specs.");
    mayContinue = false;
    return;
  }
  const double sx = heldnumberbox::GivenNumber(sizeEasting);
  const double sy = heldnumberbox::GivenNumber(sizeNorthing);
  // A site of no extent (or an inverted one) cannot hold a cell either.
  const long nx = kova::CellsOver(re, sx);
  if (nx <= 0) {
    Say("Your grid cell easting size is too large for your site. KOVA cannot even place one such cell over "
        "your "
        "site. You need to make the easting cell size smaller.");
    mayContinue = false;
    return;
  }
  const double fittedX = re / static_cast<double>(nx);
  // The run's sizes over this site; the sizes the analyst gave stay theirs, for the next site.
  const double runX = kova::CellSizeFittedOver(re, sx, nx);
  // Told once of a size the analyst gave that this site changes: a box that shows the size fitted
  // to this site already changes nothing, and one that shows a size fitted to another site,
  // where the size given fits this one, goes back to it without a word.
  const bool eastingChanged = runX != sx && runX != heldnumberbox::Number(sizeEasting);
  const std::string eastingText = eastingChanged
                                      ? "The easting size has been changed from " + vbrt::GeneralNumber(sx) +
                                            " to " + vbrt::GeneralNumber(fittedX) + "."
                                      : "The easting size has not changed.";
  const long ny = kova::CellsOver(rn, sy);
  if (ny <= 0) {
    Say("Your grid cell northing size is too large for your site. KOVA cannot even place one such cell over "
        "your "
        "site. You need to make the northing cell size smaller.");
    mayContinue = false;
    return;
  }
  const double fittedY = rn / static_cast<double>(ny);
  const double runY = kova::CellSizeFittedOver(rn, sy, ny);
  const bool northingChanged = runY != sy && runY != heldnumberbox::Number(sizeNorthing);
  const std::string northingText = northingChanged ? "The northing size has been changed from " +
                                                         vbrt::GeneralNumber(sy) + " to " +
                                                         vbrt::GeneralNumber(fittedY) + "."
                                                   : "The northing size has not changed.";
  if (eastingChanged || northingChanged)
    Say("Because of your grid easting size parameter, there is an uneven number of grid cells that can be "
        "placed "
        "on your site. KOVA is adjusting the size of your cells to fit the site exactly. " +
        eastingText + " " + northingText +
        " If you wish to maintain your original size(s) you specified you'll need to adjust site boundaries "
        "accordingly.");
  if (runX != heldnumberbox::Number(sizeEasting) || runY != heldnumberbox::Number(sizeNorthing)) {
    heldnumberbox::ShowInPlaceOfTheGiven(sizeEasting, runX);
    heldnumberbox::ShowInPlaceOfTheGiven(sizeNorthing, runY);
  }
  Show(numberEasting, static_cast<double>(nx));
  Show(numberNorthing, static_cast<double>(ny));
}

void ApplyGridSpecification(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                            QLineEdit &numberEasting, QLineEdit &numberNorthing, clsGridDefinition &grid,
                            const clsDataSpatialExtent &site) {
  const double re = EastingRange(site);
  const double rn = NorthingRange(site);
  grid.setGridSpecificationBySize(bySize);
  grid.setYbegin(site.NorthingMinimum());
  grid.setXbegin(site.EastingMinimum());
  if (bySize) {
    // The sizes the boxes show (fitted to the site by the run), beside the sizes the analyst gave.
    grid.setXSize(heldnumberbox::GivenNumber(sizeEasting));
    grid.setYSize(heldnumberbox::GivenNumber(sizeNorthing));
    grid.setFittedSizes(heldnumberbox::Number(sizeEasting), heldnumberbox::Number(sizeNorthing));
    // The cells of the sizes given that the site holds, by the rule every run and save lays them by.
    grid.setNumberOfX(kova::CellsOver(re, grid.GivenXSize()));
    grid.setNumberOfY(kova::CellsOver(rn, grid.GivenYSize()));
    Show(numberEasting, static_cast<double>(grid.NumberOfX()));
    Show(numberNorthing, static_cast<double>(grid.NumberOfY()));
  } else {
    grid.setNumberOfX(vbrt::CLng(Number(numberEasting)));
    grid.setNumberOfY(vbrt::CLng(Number(numberNorthing)));
    grid.setXSize(kova::CellSizeOver(re, grid.NumberOfX()));
    grid.setYSize(kova::CellSizeOver(rn, grid.NumberOfY()));
    heldnumberbox::Show(sizeEasting, vbrt::TidyNumber(grid.XSize()));
    heldnumberbox::Show(sizeNorthing, vbrt::TidyNumber(grid.YSize()));
  }
}

namespace {

// The sizes are held in full beside what the boxes show: a store reads back the grid's own
// values while the boxes are left as they were filled. A grid given by size shows the sizes the
// analyst gave (a run fits them to its site, and says so).
void ShowSizes(const clsGridDefinition &grid, QLineEdit &sizeEasting, QLineEdit &sizeNorthing) {
  const bool given = grid.GridSpecificationBySize();
  for (auto [box, size] : {std::pair{&sizeEasting, given ? grid.GivenXSize() : grid.XSize()},
                           std::pair{&sizeNorthing, given ? grid.GivenYSize() : grid.YSize()}}) {
    if (size == -999)
      heldnumberbox::Clear(*box);
    else
      heldnumberbox::Show(*box, size);
  }
}

void ShowCounts(const clsGridDefinition &grid, QLineEdit &numberEasting, QLineEdit &numberNorthing) {
  auto show = [](QLineEdit &box, double value) {
    if (value == -999)
      box.clear();
    else
      box.setText(QString::fromStdString(vbrt::ShortestNumber(value)));
  };
  show(numberEasting, static_cast<double>(grid.NumberOfX()));
  show(numberNorthing, static_cast<double>(grid.NumberOfY()));
}

} // namespace

void ShowGridSpecification(const clsGridDefinition &grid, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                           QLineEdit &numberEasting, QLineEdit &numberNorthing) {
  ShowSizes(grid, sizeEasting, sizeNorthing);
  ShowCounts(grid, numberEasting, numberNorthing);
}

void ShowDerivedGridBoxes(const clsGridDefinition &grid, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                          QLineEdit &numberEasting, QLineEdit &numberNorthing,
                          const clsDataSpatialExtent *site) {
  const clsGridDefinition shown = GridOverTheSite(grid, site);
  if (grid.GridSpecificationBySize())
    ShowCounts(shown, numberEasting, numberNorthing);
  else
    ShowSizes(shown, sizeEasting, sizeNorthing);
}

clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site) {
  return kova::GridOverTheSite(grid, site);
}

clsGridDefinition ReadGridBoxesOverTheSite(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                                           QLineEdit &numberEasting, QLineEdit &numberNorthing,
                                           const clsGridDefinition &grid, const clsDataSpatialExtent *site) {
  clsGridDefinition read = grid;
  ReadGridSpecificationEntries(sizeEasting, sizeNorthing, numberEasting, numberNorthing, read);
  read.setGridSpecificationBySize(bySize);
  // What the analyst gives (the choice of counts or sizes, and those) is read as the boxes stand
  // for it, and the other pair follows from it over the site as a run lays it there: one
  // consistent grid. Without a site to follow from, the boxes are all there is.
  return kova::GridGivenOverTheSite(read, site);
}

void FillGridTypeCombo(QComboBox &combo, long gridType) {
  combo.clear();
  combo.addItem("Square");
  combo.addItem("Triangular");
  combo.setCurrentIndex(static_cast<int>(std::max(gridType - 1, 0L)));
}

void DirectoryIsMissing(const std::string &path, bool &missing) {
  const QString kept = QDir::currentPath();
  missing = !QDir::setCurrent(QString::fromStdString(path));
  QDir::setCurrent(kept);
}

void SetFormHelpContext(QWidget &window, long helpContextId) {
  for (QWidget *control : window.findChildren<QWidget *>())
    forms::HelpViewer::SetHelpContextID(control, helpContextId);
  forms::HelpViewer::SetHelpContextID(&window, helpContextId);
}

long HelpContextOf(const QWidget &widget) {
  return widget.property("HelpContextID").toLongLong();
}

} // namespace modDatabaseOperations
