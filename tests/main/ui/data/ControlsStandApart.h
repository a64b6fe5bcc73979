#pragma once
// Checks of a window's controls placed by hand: each stands inside the window and clear of
// the others, and each caption has the width its text needs.
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

namespace controlsapart {

inline void ExpectStandApart(const QWidget &window, const QList<QWidget *> &controls,
                             const QList<QWidget *> &captions) {
  for (QWidget *control : controls) {
    ASSERT_TRUE(control);
    EXPECT_TRUE(window.rect().contains(control->geometry())) << control->objectName().toStdString();
    for (QWidget *other : controls)
      if (other != control)
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << control->objectName().toStdString() << " " << other->objectName().toStdString();
  }
  for (QWidget *caption : captions) {
    ASSERT_TRUE(caption);
    EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->objectName().toStdString();
  }
}

} // namespace controlsapart
