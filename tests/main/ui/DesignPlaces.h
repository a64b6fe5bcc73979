#pragma once
// Checks that a step form's controls stand where its design puts them.
#include "main/ui/StepForm.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A control of a step form and where its design puts it, in twips.
struct DesignPlace {
  const char *name;
  int index;
  double left, top, width, height;
};

// Every control stands at its design place and size.
inline void ExpectDesignPlaces(const StepForm &form, std::initializer_list<DesignPlace> places) {
  for (const DesignPlace &p : places) {
    QWidget *w = form.ctl(p.name, p.index);
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(form.LeftTw(w), p.left) << p.name;
    EXPECT_EQ(form.TopTw(w), p.top) << p.name;
    EXPECT_EQ(form.WidthTw(w), p.width) << p.name;
    EXPECT_EQ(form.HeightTw(w), p.height) << p.name;
  }
}
