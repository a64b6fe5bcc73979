#pragma once
// The windows' part of modDatabaseOperations: folder test, help context ids,
// the grid specification boxes (check, read, fit to the site, apply, show), the grid type
// box, and the selection lists of media, data names, layers, layer designs and polygon
// levels.
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;
class clsAnalysisTypes;
class clsDataSpatialExtent;
class clsGridDefinition;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class clsMediaData;
class clsResult;
class clsSelectionState;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// True when the folder cannot be made current; the current folder is unchanged.
void DirectoryIsMissing(const std::string &path, bool &missing);
// Gives the window and each of its controls the help context id.
void SetFormHelpContext(QWidget &window, long helpContextId);
// The help context id a window or control was given (0 when none).
long HelpContextOf(const QWidget &widget);

// --- grid specification boxes (easting size, northing size, easting count, northing count) ---
void CheckGridSpecificationEntries(QLineEdit &sizeEasting, QLineEdit &sizeNorthing, QLineEdit &numberEasting,
                                   QLineEdit &numberNorthing, bool &valid);
// The size boxes show a size with at most 7 significant digits and hold it in full: the
// fit, apply and read below take a size box that still shows what it was filled with as that
// size with all its digits.
// Reads the four boxes into `grid`; a size box that still shows the size `grid` holds (or
// the size it was filled with here) keeps that size with all its digits.
void ReadGridSpecificationEntries(QLineEdit &sizeEasting, QLineEdit &sizeNorthing, QLineEdit &numberEasting,
                                  QLineEdit &numberNorthing, clsGridDefinition &grid);
// Fits the sizes the boxes stand for (heldnumberbox::GivenNumber) to `site`; the size boxes then
// show the fitted sizes in place of those given, which they keep standing for.
void FitGridCellsToSite(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                        QLineEdit &numberEasting, QLineEdit &numberNorthing, const clsDataSpatialExtent &site,
                        bool &mayContinue);
void ApplyGridSpecification(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                            QLineEdit &numberEasting, QLineEdit &numberNorthing, clsGridDefinition &grid,
                            const clsDataSpatialExtent &site);
void ShowGridSpecification(const clsGridDefinition &grid, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                           QLineEdit &numberEasting, QLineEdit &numberNorthing);
// The boxes of the pair `grid`'s way of giving it derives (the sizes of a grid given by number, the
// counts of one given by size) show it as the grid lies over `site`; the given pair's boxes stay.
void ShowDerivedGridBoxes(const clsGridDefinition &grid, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                          QLineEdit &numberEasting, QLineEdit &numberNorthing,
                          const clsDataSpatialExtent *site);
// The grid as it will be applied over `site` (what the grid boxes propose): kova::GridOverTheSite.
clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site);
// The boxes read into a copy of `grid` as ReadGridSpecificationEntries reads them: the pair the
// analyst gives (the counts of a grid given by number, the sizes of one given by size, those a
// run's fit shows fitted standing for the sizes given) laid over `site`, the other pair following
// from it (kova::GridGivenOverTheSite). Without a site of some extent the four boxes are read as
// typed. `bySize`: the analyst's choice of giving the grid by size.
clsGridDefinition ReadGridBoxesOverTheSite(bool bySize, QLineEdit &sizeEasting, QLineEdit &sizeNorthing,
                                           QLineEdit &numberEasting, QLineEdit &numberNorthing,
                                           const clsGridDefinition &grid, const clsDataSpatialExtent *site);
// "Square" (1) and "Triangular" (2); selects the larger of gridType - 1 and 0.
void FillGridTypeCombo(QComboBox &combo, long gridType);

// --- selection lists ---
// The media a data category list offers: the available ones, in the order of their numbers,
// and under an analysis type (not 0) only those whose data it can analyse, so that the main
// window never offers a category that has nothing under its analysis.
std::vector<long> OfferedMedia(const clsMediaData &media, long analysisType = 0);
// The position of a medium among the offered media; -1 when it is not offered.
int PositionOfTheOfferedMedium(const clsMediaData &media, long medium, long analysisType = 0);
void FillMediaCombo(QComboBox &combo, const clsMediaData &media, clsSelectionState *selection,
                    long analysisType = 0);
long FirstAvailableMedia(const clsMediaData &media);
long MediaIdFromComboIndex(const QComboBox &combo, const clsMediaData &media, long analysisType = 0);
long MediaIdFromComboIndexWithoutSpecialMedia(const QComboBox &combo, const clsMediaData &media);
// What the main window's data name list tells when a data category holds no data for the
// analysis type.
inline const std::string kNoDataForTheDataNames =
    "No data are available for this data category and analysis type. Many of KOVA's functions will be "
    "disabled. To re-enable them, select a different data category or analysis type.";
// Lists the included contaminants of the current medium by name (with the assigned name
// of "General Indexes" in brackets when it differs), optionally "Pooled Data", and
// selects one; "None Available" with `noDataMessage` when there is none. `contaminantsOfMedium`
// holds the contaminant numbers of the current medium (1-based); `numbersOut` receives the
// contaminant number of every entry (1-based).
// `pooledDataNumber`: the contaminant number the entry "Pooled Data" stands for (the number of
// contaminants plus 1), which a selection naming it keeps chosen; 0 chooses that entry never.
void FillAnalyteCombo(dao::Database *db, long count, const std::vector<bool> &included,
                      const std::vector<long> &contaminantsOfMedium, const clsMediaData &media,
                      const std::vector<std::string> &names, std::vector<long> &numbersOut, QComboBox &combo,
                      bool offerPooledData, clsSelectionState *selection, long pooledDataNumber = 0,
                      const std::string &noDataMessage = kNoDataForTheDataNames);
long FirstAnalyteOfMedia(dao::Database *db, long count, const std::vector<bool> &included,
                         const std::vector<long> &contaminantsOfMedium, const clsMediaData &media,
                         const std::vector<std::string> &names);
void FillLayerCombo(const colLayer &layers, QComboBox &combo);
void DescribeLayersInList(const colLayer &layers, QListWidget &list);
void FillLayerDesignCombo(const colLayerDesigns &designs, QComboBox &combo, bool selectOne,
                          const std::string &nameToSelect);
void FillPolygonLevelCombo(const colPolygonLevels &levels, QComboBox &combo, const std::string &nameToSelect);
void SetComboIndexSafely(QComboBox &combo, long index);
void SelectNamesOfGroup(long count, const std::vector<std::string> &names, const std::vector<long> &groups,
                        long wantedGroup, std::vector<std::string> &namesOut, std::vector<long> &positionsOut,
                        long &countOut);
void SelectLayerDesignForAnalysis(long kovaFileType, long mediaId, colLayerDesigns &designs,
                                  std::shared_ptr<colLayer> &layersOut, const clsAnalysisTypes &analysisTypes,
                                  const std::string &surfaceDesignName, const clsSelectionState &selection,
                                  const clsMARSSIMSampleDesign *marssimDesign, const clsResult *result,
                                  const std::string &priorLayerDesignName);
bool DesignUsesWilcoxonRankSumTest(const clsMARSSIMSampleDesign *design);

} // namespace modDatabaseOperations
