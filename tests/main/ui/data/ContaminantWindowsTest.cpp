#include "main/ui/data/ContaminantWindows.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QStringList Items(QListWidget *list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i)
    items << list->item(i)->text();
  return items;
}

// Soil (2): 1 zinc, 2 Arsenic, 3 lead; groundwater (3): 4 Benzene.
struct State {
  std::vector<std::string> names{"", "zinc", "Arsenic", "lead", "Benzene"};
  std::vector<bool> included{false, true, true, true, true};
  std::vector<std::vector<long>> ofMedium = std::vector<std::vector<long>>(12);
  std::vector<long> perMedium = std::vector<long>(12, 0);
  std::vector<long> includedPerMedium = std::vector<long>(12, 0);
  clsMediaData media;
  State() {
    ofMedium[2] = {0, 1, 2, 3};
    ofMedium[3] = {0, 4};
    perMedium[2] = 3;
    perMedium[3] = 1;
    media.setMediaIsAvailable(2, true);
    media.setMediaIsAvailable(3, true);
  }
  ContaminantLists Lists() { return {names, included, ofMedium, perMedium, includedPerMedium, media}; }
};

TEST(frmContaminantInclusionForm, MovesSortedAndKeepsOnePerMedium) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  State s;
  frmContaminantInclusionForm w(s.Lists());
  EXPECT_EQ(w.cmbMediaTypes->count(), 2);
  EXPECT_EQ(Items(w.ListOfIncludedContaminants),
            (QStringList{"Arsenic", "lead", "zinc"})); // without regard to case
  EXPECT_EQ(s.includedPerMedium[2], 3);
  w.ListOfIncludedContaminants->item(0)->setSelected(true);
  w.ListOfIncludedContaminants->item(2)->setSelected(true);
  w.Command1_0->click();
  EXPECT_EQ(s.included, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(Items(w.ListOfUnincludedContaminants), (QStringList{"Arsenic", "zinc"}));
  EXPECT_EQ(s.includedPerMedium[2], 1);
  // The last included contaminant of the medium cannot go.
  w.ListOfIncludedContaminants->item(0)->setSelected(true);
  w.Command1_0->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must have at least one contaminant per media type."});
  EXPECT_TRUE(s.included[3]);
  w.ListOfUnincludedContaminants->item(1)->setSelected(true);
  w.Command1_1->click();
  EXPECT_TRUE(s.included[1]);
  EXPECT_TRUE(s.included[4]); // groundwater untouched
}

TEST(frmShowAllContaminants, MediaByAnalysisAndTheSuggestedContaminant) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  State s;
  s.included[3] = false; // lead excluded: not offered
  s.media.setMediaIsAvailable(5, true);
  clsAnalysisTypes types;
  types.setSelectedAnalysis(3); // ecological: surface water, soil, sediment
  frmShowAllContaminants w;
  w.Prepare(s.names, s.ofMedium, s.included, 2, types, s.perMedium, s.media, 1);
  EXPECT_EQ(w.cmbMedia->count(), 1);
  EXPECT_EQ(Items(w.List1), (QStringList{"Arsenic", "zinc"}));
  EXPECT_EQ(w.List1->currentItem()->text(), "zinc");
  w.OkClicked();
  EXPECT_TRUE(w.OkFlag());
  EXPECT_EQ(w.Chosen(), 1);
  types.setSelectedAnalysis(1); // General: nothing offered, no choice possible
  frmShowAllContaminants none;
  none.Prepare(s.names, s.ofMedium, s.included, 2, types, s.perMedium, s.media, 1);
  EXPECT_EQ(none.cmbMedia->count(), 0);
  none.OkClicked();
  EXPECT_FALSE(none.OkFlag());
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must choose a contaminant."});
}

} // namespace
