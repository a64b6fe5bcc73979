#pragma once
// The rank grid of the rank sum test as a table model: four columns ("Value", "DataSet",
// "Rank", "Tied?") over the pooled ranking, row 0 the headers. Texts are made when a view
// asks for a cell, so a ranking of a million values opens at once.
#include <QAbstractTableModel>

#include <memory>
#include <string>

#include "risklib/stats/modStats.h"

class RankGridModel : public QAbstractTableModel {
public:
  RankGridModel(modStats::Ranking ranking, std::string name1, std::string name2, QObject *parent = nullptr);
  // Shares a ranking that its owner keeps deciding on at other levels; the ranks stay.
  RankGridModel(std::shared_ptr<const modStats::Ranking> ranking, std::string name1, std::string name2,
                QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

  const modStats::Ranking &Ranking() const { return *mRanking; }
  // The text of a cell, row 0 the headers.
  std::string Text(long row, int column) const;

private:
  std::shared_ptr<const modStats::Ranking> mRanking;
  std::string mName1, mName2;
};
