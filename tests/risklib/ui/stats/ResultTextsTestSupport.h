#pragma once
// What a result window with long data set names must show: every text at the height it needs
// (no line cut off) and none lying over another, and the window grown for them within its
// screen, beyond which the frame that holds them scrolls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <vector>

namespace kova::test {

inline void ExpectTextsWholeAndApart(const QWidget &window, const std::vector<QLabel *> &texts,
                                     const QScrollArea &results, int windowHeightBefore) {
  const auto place = [&](const QWidget *w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]->objectName().toStdString());
    EXPECT_GE(texts[i]->height(), texts[i]->heightForWidth(texts[i]->width()));
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(place(texts[i]).intersects(place(texts[j]))) << texts[j]->objectName().toStdString();
  }
  const bool allShown = results.viewport()->height() >= results.widget()->height();
  const int room = window.screen()->availableGeometry().height();
  EXPECT_TRUE(allShown || window.frameGeometry().height() >= room - 1)
      << window.frameGeometry().height() << " of " << room;
  EXPECT_LE(window.frameGeometry().height(), std::max(room, windowHeightBefore));
}

} // namespace kova::test
