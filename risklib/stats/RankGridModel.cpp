/*
 * Serves the cells of a rank grid on demand: data() turns an index into a call of Text(), which
 * has RankGridText make that one string from the shared ranking and the two names.
 */
#include "risklib/stats/RankGridModel.h"

#include <utility>

RankGridModel::RankGridModel(modStats::Ranking ranking, std::string name1, std::string name2, QObject *parent)
    : RankGridModel(std::make_shared<const modStats::Ranking>(std::move(ranking)), std::move(name1),
                    std::move(name2), parent) {}

RankGridModel::RankGridModel(std::shared_ptr<const modStats::Ranking> ranking, std::string name1,
                             std::string name2, QObject *parent)
    : QAbstractTableModel(parent), mRanking(std::move(ranking)), mName1(std::move(name1)),
      mName2(std::move(name2)) {}

int RankGridModel::rowCount(const QModelIndex &parent) const {
  // A valid parent is a cell, and a table's cells have no children. Three pooled values give four
  // rows, the header included.
  return parent.isValid() ? 0 : static_cast<int>(mRanking->values.size()) + 1;
}

int RankGridModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 4;
}

std::string RankGridModel::Text(long row, int column) const {
  return modStats::RankGridText(*mRanking, mName1, mName2, row, column);
}

QVariant RankGridModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid())
    return {};
  return QString::fromStdString(Text(index.row(), index.column()));
}
