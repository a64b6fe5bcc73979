/*
 * Keeps polygon levels, the layers that use them and the current picture in step. Deleting a level
 * passes through a refusal check, a question to the analyst and the release of the level by its
 * layers, and the collection loses it last. The recomputation of inclusions draws its input from
 * the current session and hands it to the modelling core. The other two routines serve the
 * display: one fills a list with shape names, the other passes a shape on to the polygon data
 * window.
 */
#include "main/ui/modSharedPolygonFunctions.h"

#include <QListWidget>
#include <QString>
#include <algorithm>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsResult.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modGeneral.h"
#include "main/model/ModellingCore.h"
#include "main/site/modPolygonLevelUse.h"
#include "main/ui/PolygonDataWindow.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace modSharedPolygonFunctions {

void ConfigureInclusionsForCurrentPicture(clsErrorReport &errors) {
  using namespace modGlobalVariables;
  long content = glPictureContent;
  const clsGridDefinition *grid = nullptr;
  try {
    // The stored result's content counts under medium 10 alone, and just when results exist and
    // the contaminant number is a valid index from 1 up into the names. Otherwise glPictureContent
    // stands.
    if (kova::CurrentSession().Records().mediaData &&
        kova::CurrentSession().Records().mediaData->MediaId() == 10 &&
        kova::CurrentSession().Records().results && kova::CurrentSession().CurrentContaminant() >= 1 &&
        kova::CurrentSession().CurrentContaminant() <
            static_cast<long>(kova::CurrentSession().Contaminants().names.size()))
      content = kova::CurrentSession()
                    .Records()
                    .results
                    ->Item(kova::CurrentSession()
                               .Contaminants()
                               .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())])
                    ->ResultType();
    if (kova::CurrentSession().Records().geospatialParameters)
      grid = kova::CurrentSession()
                 .Records()
                 .geospatialParameters->Item(std::to_string(kova::CurrentSession().CurrentContaminant()))
                 ->GridDefinition()
                 .get();
  } catch (const vbrt::RtError &error) {
    // A failed lookup ends the routine here, so the inclusions stay as they were.
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return;
  }
  // Stands in when the session has no media record, since the call needs an object to refer to.
  clsMediaData media;
  model::CurrentModellingCore().ConfigureSpatialInclusions(
      content, kova::CurrentSession().Records().layers.get(), grid, errors,
      kova::CurrentSession().Records().mediaData ? *kova::CurrentSession().Records().mediaData : media);
}

void FillPolygonListBox(const clsPolygonLevel *level, QListWidget &list, bool onlyIncluded) {
  list.clear();
  if (!level)
    return;
  // The sort works on lists that count from 1, so both vectors start with an empty filler, and the
  // loop below skips entry 0.
  std::vector<std::string> names{""};
  for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel())
    if (!onlyIncluded || !shape->Exclude())
      names.push_back(shape->Name());
  std::vector<std::string> sorted{""};
  modGeneral::SortNamesAndIdsAlphabetically(names, sorted);
  for (std::size_t i = 1; i < sorted.size(); ++i)
    list.addItem(QString::fromStdString(sorted[i]));
}

void DeletePolygonLevel(colPolygonLevels &levels, const std::string &name, colLayerDesigns &designs,
                        colLayer &layers, bool &declined) {
  declined = false;
  // A refusal counts as declined too, and the analyst is told the reason instead of being asked. A
  // name that matches no level skips this check and goes straight to the question.
  if (const auto level = levels.Item(name)) {
    const std::string refusal = modPolygonLevelUse::PolygonLevelDeletionRefusal(designs, *level);
    if (!refusal.empty()) {
      forms::MsgBox(QString::fromStdString(refusal));
      declined = true;
      return;
    }
  }
  const std::shared_ptr<clslayer> current = layers.CurrentLayer();
  const std::vector<std::string> users =
      modPolygonLevelUse::DesignsUsingPolygonLevel(designs, name, current.get());
  const std::string question =
      users.empty()
          ? std::string("If you only want to remove it from the layer you are looking at now, select (None) "
                        "from the polygon layer list. If you want to proceed with the delete then the "
                        "polygon layer will be permanently deleted. Do you wish to proceed?")
          : "This polygon level is used by the " + modPolygonLevelUse::JoinDesignNames(users) +
                " layer designs. If you only want to remove it from the layer you are looking at now, "
                "select (None) from the polygon layer list. If you want to proceed with the delete then "
                "the polygon layer will be permanently deleted from all layers. Do you wish to proceed?";
  if (forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) != forms::vbYes) {
    declined = true;
    return;
  }
  // The current layer was passed to the search for users as the one to leave out, so it has to be
  // cleared separately. The level leaves the collection after the layers have let go of it.
  modPolygonLevelUse::ClearPolygonLevelFromDesigns(designs, users, name);
  if (current)
    current->setPolygonLevel(nullptr);
  levels.Remove(name);
}

void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName) {
  site::CurrentPolygonDataWindow().ShowPolygonStructureData(layers, shapeName);
}

} // namespace modSharedPolygonFunctions
