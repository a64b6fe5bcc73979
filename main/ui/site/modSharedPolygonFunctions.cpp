/*
 * Helpers around polygon levels that work on the objects passed in and on the global modelling
 * state. One gathers the current content type, grid and media and passes them to the modelling
 * core, another lists a level's shapes by name, and the third deletes a level after asking.
 * Deletion detaches the level from the layers first and removes it from its collection last.
 */
#include "main/ui/site/modSharedPolygonFunctions.h"

#include <QListWidget>
#include <QString>
#include <algorithm>
#include <vector>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/ModellingCore.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace modSharedPolygonFunctions {

namespace {

// Layer ids count from 1, so with three layers 1 to 3 are valid, while 0 or 4 gives null. The
// result points at the collection's own entry and must not be kept across changes to that
// collection.
const std::shared_ptr<clslayer> *CurrentLayerOf(const colLayer &layers) {
  const long id = layers.CurrentLayerID();
  if (id < 1 || id > layers.Count())
    return nullptr;
  return &layers.Item(id);
}

// "A", "A and B", "A, B and C".
std::string JoinDesignNames(const std::vector<std::string> &names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

} // namespace

void ConfigureInclusionsForCurrentPicture(clsErrorReport &errors) {
  using namespace modGlobalVariables;
  // The displayed content is the default; only media 10 with a usable chemical id replaces it by
  // the type of that chemical's result. Element 0 of the names is not used, so with five elements
  // the ids 1 to 4 pass.
  long content = glPictureContent;
  const clsGridDefinition *grid = nullptr;
  try {
    if (gclsMediaData && gclsMediaData->MediaId() == 10 && gcolResults && glChemicalId >= 1 &&
        glChemicalId < static_cast<long>(gasContaminantNames.size()))
      content = gcolResults->Item(gasContaminantNames[static_cast<size_t>(glChemicalId)])->ResultType();
    if (gcolGeospatialParameters)
      grid = gcolGeospatialParameters->Item(std::to_string(glChemicalId))->GridDefinition().get();
  } catch (const vbrt::RtError &error) {
    // A failed lookup is handed to the caller through the report, and the core is not called with
    // half-gathered inputs.
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return;
  }
  clsMediaData media;
  model::CurrentModellingCore().ConfigureSpatialInclusions(content, gcolLayer.get(), grid, errors,
                                                           gclsMediaData ? *gclsMediaData : media);
}

void FillPolygonListBox(const clsPolygonLevel *level, QListWidget &list, bool onlyIncluded) {
  // Cleared before the null test, so a missing level leaves an empty list rather than the previous
  // level's names.
  list.clear();
  if (!level)
    return;
  std::vector<QString> names;
  for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel())
    if (!onlyIncluded || !shape->Exclude())
      names.push_back(QString::fromStdString(shape->Name()));
  // Sorts without regard to case and lets case decide only between names that are otherwise equal:
  // "b", "a", "A" becomes "A", "a", "b".
  std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  for (const QString &name : names)
    list.addItem(name);
}

void DeletePolygonLevel(colPolygonLevels &levels, const std::string &name, colLayerDesigns &designs,
                        colLayer &layers, bool &declined) {
  declined = false;
  const std::shared_ptr<clslayer> *current = CurrentLayerOf(layers);
  const clslayer *currentLayer = current ? current->get() : nullptr;
  std::vector<std::string> users;
  for (const auto &design : designs) {
    for (const auto &layer : *design->Layers()) {
      const auto &level = layer->PolygonLevel();
      // The current layer is left out by identity, not by name, so a level used there alone gets
      // the shorter question. If another layer of the same design also uses it, that design is
      // still listed.
      if (level && level->Name() == name && layer.get() != currentLayer) {
        users.push_back(design->Name());
        // One hit is enough; going on would name the design twice in the question.
        break;
      }
    }
  }
  if (users.empty()) {
    if (forms::MsgBox(
            "If you only want to remove it from the layer you are looking at now, select (None) from "
            "the polygon layer list. If you want to proceed with the delete then the polygon layer "
            "will be permanently deleted. Do you wish to proceed?",
            forms::vbYesNo) != forms::vbYes) {
      // Both refusals return before any layer or level has been changed.
      declined = true;
      return;
    }
  } else {
    const QString question =
        QString::fromStdString("This polygon level is used by the " + JoinDesignNames(users) +
                               " layer designs. If you only want to remove it from the layer "
                               "you are looking at now, select (None) from the polygon layer "
                               "list. If you want to proceed with the delete then the polygon "
                               "layer will be permanently deleted from all layers. Do you wish "
                               "to proceed?");
    if (forms::MsgBox(question, forms::vbYesNo) != forms::vbYes) {
      declined = true;
      return;
    }
    // Goes through the listed designs again and clears every layer with this level, not just the
    // one that got the design listed.
    for (const std::string &user : users)
      for (const auto &design : designs)
        if (design->Name() == user)
          for (const auto &layer : *design->Layers())
            if (layer->PolygonLevel() && layer->PolygonLevel()->Name() == name)
              layer->setPolygonLevel(nullptr);
  }
  // Needed on its own because with no other users the loop above does not run.
  if (current)
    (*current)->setPolygonLevel(nullptr);
  levels.Remove(name);
}

} // namespace modSharedPolygonFunctions
