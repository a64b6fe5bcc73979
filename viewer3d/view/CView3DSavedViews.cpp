// The view's saved views in the host's database, through the holder the host gave.
#include "viewer3d/view/CView3D.h"

#include "viewer3d/view/CViewDatabase.h"

namespace oxel {

namespace {
// Built anew for each call, so the database and the names are asked of the holder each time and a
// change there takes effect at once. A null holder becomes a null database, which CViewDatabase
// reports to the user.
CViewDatabase tableOf(IHasDBForSavingViews *holder) {
  if (!holder)
    return CViewDatabase(nullptr, {});
  return CViewDatabase(holder->getDB(), {holder->getTableNameForViews(), holder->getFieldNameViewName(),
                                         holder->getFieldNameViewData()});
}
} // namespace

// The holder is stored before the table check, which reads it through mDBHolder. The result of
// that check is dropped: the view stays in database mode even when the table could not be made.
void CView3D::setToViewDBMode(IHasDBForSavingViews *holder, bool ensureTableAndColumnsExist) {
  mSaveViewMode = SaveViewMode::saveToDatabase;
  mDBHolder = holder;
  if (ensureTableAndColumnsExist)
    ensureViewTableExists();
}

bool CView3D::ensureViewTableExists() {
  return tableOf(mDBHolder).ensureViewTableExists();
}

bool CView3D::bViewExistsInDatabase(const std::string &strViewName) {
  return tableOf(mDBHolder).bViewExistsInDatabase(strViewName);
}

std::vector<std::string> CView3D::loadViewNamesFromDatabase() {
  return tableOf(mDBHolder).loadViewNamesFromDatabase();
}

bool CView3D::saveViewDataToDatabase(const std::string &strViewName, const std::string &strData) {
  return tableOf(mDBHolder).saveViewDataToDatabase(strViewName, strData);
}

bool CView3D::deleteViewFromDatabase(const std::string &strViewName) {
  return tableOf(mDBHolder).deleteViewFromDatabase(strViewName);
}

std::string CView3D::loadViewDataFromDatabase(const std::string &strViewName) {
  return tableOf(mDBHolder).loadViewDataFromDatabase(strViewName);
}

} // namespace oxel
