/*
 * Checks the search for a sample label, first as static functions on plain arrays, then through
 * the find window over the session's data. A search begins after the marker, wraps round to sample
 * 1 and leaves the marker on the match, so the same text asked again finds the next one. From the
 * match come the position for the circle on the map and the layer to choose in the main window's
 * box. The window tests share the one main form and the session, so SetUp must write all they rely
 * on.
 */
#include "main/ui/plot/frmFindLabel.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/support/SessionTestSupport.h"

using namespace modGlobalVariables;

namespace {

// Three stacked layers 0-10, 10-20 and 20-30, keyed 1 to 3.
std::shared_ptr<colLayer> ThreeLayers() {
  auto layers = std::make_shared<colLayer>();
  for (long i = 1; i <= 3; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(i);
    // Neighbouring layers share a bound: the depth table below shows that it belongs to the layer
    // starting there, so 10 is in layer 2.
    layer->setZMinimum(10.0 * (i - 1));
    layer->setZMaximum(10.0 * i);
    layers->AddExistingLayer(layer);
  }
  layers->setCurrentLayerID(1);
  return layers;
}

// Index 0 holds a filler, so sample numbers start at 1 and serve directly as indexes; Count leaves
// the filler out.
struct Samples {
  std::vector<std::string> labels{""};
  std::vector<double> x{0}, y{0}, z{0};
  void Add(const std::string &label, double east, double north, double depth) {
    labels.push_back(label);
    x.push_back(east);
    y.push_back(north);
    z.push_back(depth);
  }
  long Count() const { return static_cast<long>(labels.size()) - 1; }
};

// Samples 1..6 labelled A B A C A B, sample i at (i, 10 i), depth 5 i.
Samples SixSamples() {
  Samples s;
  const char *labels[] = {"A", "B", "A", "C", "A", "B"};
  for (int i = 1; i <= 6; ++i)
    s.Add(labels[i - 1], i, 10.0 * i, 5.0 * i);
  return s;
}

TEST(FindTheLabel, RepeatedSearchesCycleThroughTheMatchesInOrderAndWrap) {
  const Samples s = SixSamples();
  const auto layers = ThreeLayers();
  // From marker 1 the search for A looks at 2, then 3, and stops. C with the marker on 4 goes all
  // the way round and finds 4 again. A marker of 9 is past the six samples, so the search begins
  // at 1. Case matters, and empty text does not match the filler.
  struct Case {
    const char *text;
    long markerBefore;
    bool found;
    long sample;
  };
  // The marker starts at 1, as after the program-wide state is created: sample 1 is looked
  // at last.
  const Case cases[] = {{"A", 1, true, 3}, {"A", 3, true, 5},  {"A", 5, true, 1}, {"A", 1, true, 3},
                        {"B", 3, true, 6}, {"B", 6, true, 2},  {"C", 2, true, 4}, {"C", 4, true, 4},
                        {"A", 9, true, 1}, {"a", 1, false, 0}, {"", 1, false, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.markerBefore));
    long marker = c.markerBefore;
    double x = -1, y = -1;
    long layer = 0;
    // Starts as true so that the last two cases prove the search clears it.
    bool found = true;
    frmFindLabel::FindTheLabel({s.labels, s.x, s.y, s.z}, c.text, marker, layers.get(), s.Count(), x, y,
                               layer, found);
    EXPECT_EQ(found, c.found);
    if (c.found) {
      EXPECT_EQ(marker, c.sample);
      EXPECT_EQ(x, s.x[c.sample]);
      EXPECT_EQ(y, s.y[c.sample]);
    }
  }
}

TEST(FindTheLabel, ANotFoundSearchLooksAtEverySampleOnce) {
  const Samples s = SixSamples();
  long marker = 4;
  long comparisons = 0;
  double x = 0, y = 0;
  long layer = 0;
  bool found = true;
  // Both bounds are included and the marker ends on the last sample looked at. The comparisons add
  // up over the calls: 2 for samples 5 and 6, then 4 more for 1 to 4, which together make one full
  // round from marker 4.
  frmFindLabel::SearchLabels(5, 6, "Z", {s.labels, s.x, s.y, s.z}, marker, comparisons, nullptr, x, y, layer,
                             found);
  EXPECT_FALSE(found);
  EXPECT_EQ(marker, 6);
  EXPECT_EQ(comparisons, 2);
  frmFindLabel::SearchLabels(1, 4, "Z", {s.labels, s.x, s.y, s.z}, marker, comparisons, nullptr, x, y, layer,
                             found);
  EXPECT_EQ(marker, 4);
  EXPECT_EQ(comparisons, 6);
}

TEST(FindTheLabel, TheLayerIsTheLastCurrentLayerHoldingTheDepth) {
  auto layers = ThreeLayers();
  // A fourth layer overlapping the second: added later, it wins.
  auto overlap = std::make_shared<clslayer>();
  overlap->setZOrder(4);
  overlap->setZMinimum(15);
  overlap->setZMaximum(18);
  layers->AddExistingLayer(overlap);
  struct Case {
    double depth;
    long layer; // 0: in none, the layer number stays as it was
  };
  // Layers 2 and 4 both hold 16, and the later one is taken. At 18 layer 4 has already ended, so
  // layer 2 remains. 30 is the open upper end of layer 3, so no layer holds it.
  const Case cases[] = {{0, 1}, {9.99, 1}, {10, 2}, {16, 4}, {18, 2}, {29.5, 3}, {30, 0}, {-1, 0}};
  for (const Case &c : cases) {
    Samples s;
    s.Add("X", 1, 2, c.depth);
    long marker = 0;
    double x = 0, y = 0;
    long layer = 0;
    bool found = false;
    frmFindLabel::FindTheLabel({s.labels, s.x, s.y, s.z}, "X", marker, layers.get(), 1, x, y, layer, found);
    EXPECT_TRUE(found) << c.depth;
    EXPECT_EQ(layer, c.layer) << c.depth;
  }
}

// Counts the Click events a combo box raises while it lives.
struct ClickCount {
  // The connection has no receiver object that would end it, and the combo box outlives the
  // counter, so the destructor must disconnect or a later click would write to a dead counter.
  explicit ClickCount(forms::FormsComboBox *box)
      : connection(QObject::connect(box, &forms::FormsComboBox::Click, [this] { ++count; })) {}
  ~ClickCount() { QObject::disconnect(connection); }
  int count = 0;
  QMetaObject::Connection connection;
};

class FindLabelWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    CreateGlobalObjects();
    plot::SetPictureDispatcher(&dispatcher);
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().Records().queryParameters->setLabelField("Station");
    const Samples s = SixSamples();
    kova::CurrentSession().Analyte().sampleLabels = s.labels;
    kova::CurrentSession().Analyte().sampleEastings = s.x;
    kova::CurrentSession().Analyte().sampleNorthings = s.y;
    kova::CurrentSession().Analyte().sampleDepths = s.z;
    sessiontest::SetNumberOfData(s.Count());
    kova::CurrentSession().Records().layers = ThreeLayers();
    layerBox = frame.cmbLayers;
    layerBox->Clear();
    for (const char *text : {"0 <= Z < 10", "10 <= Z < 20", "20 <= Z < 30"})
      layerBox->AddItem(text);
    // Blocks the box's signals until SetUp ends, so choosing the first entry does not set off a
    // layer change in the main form.
    const QSignalBlocker quiet(layerBox);
    layerBox->SetListIndex(0);
    // Width and height differ, so a circle centred with the two mixed up would be noticed.
    map().FindLabelCircleBox = QRectF(0, 0, 4, 2);
    map().shpFindLabelCircle->hide();
  }
  void TearDown() override { plot::SetPictureDispatcher(nullptr); }
  frmMap &map() { return frame.Map(); }
  void Find(const QString &text) {
    window.cmbSearchString->setEditText(text);
    window.Command1_Click();
  }

  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  forms::FormsComboBox *layerBox = nullptr;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  PictureDispatcherFake dispatcher;
  frmFindLabel window;
};

TEST_F(FindLabelWindowTest, AFoundSampleIsMarkedAndItsLayerChosen) {
  ClickCount clicks(layerBox);
  Find("A"); // sample 3 at (3, 30), depth 15: layer 2
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(glLabelSearchMarker, 3);
  // List entries count from 0 and layers from 1, so layer 2 is entry 1.
  EXPECT_EQ(layerBox->ListIndex(), 1);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_FALSE(map().shpFindLabelCircle->isHidden());
  // The box is centred on the sample at (3, 30): half the width to the west, and half the height
  // to the north since y runs upwards.
  EXPECT_EQ(map().FindLabelCircleBox, QRectF(3 - 2, 30 + 1, 4, 2));
  EXPECT_TRUE(window.Command2->isEnabled());
  window.Command2_Click();
  EXPECT_TRUE(map().shpFindLabelCircle->isHidden());
}

TEST_F(FindLabelWindowTest, ASampleOnTheCurrentLayerLeavesTheLayerBoxAlone) {
  // The box still stands on entry 0 while layer 2 is current. That it stays there shows the
  // sample's layer is compared with the current layer and not with the box.
  kova::CurrentSession().Records().layers->setCurrentLayerID(2);
  ClickCount clicks(layerBox);
  Find("A");
  EXPECT_EQ(layerBox->ListIndex(), 0);
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(FindLabelWindowTest, ASampleInNoCurrentLayerKeepsTheCurrentLayer) {
  // The sample is still found and circled; only the change of layer is left out.
  kova::CurrentSession().Analyte().sampleDepths[3] = 99; // below every layer
  ClickCount clicks(layerBox);
  Find("A");
  EXPECT_EQ(glLabelSearchMarker, 3);
  EXPECT_EQ(layerBox->ListIndex(), 0);
  EXPECT_EQ(clicks.count, 0);
  EXPECT_EQ(kova::CurrentSession().Records().layers->CurrentLayerID(), 1);
  EXPECT_FALSE(map().shpFindLabelCircle->isHidden());
}

TEST_F(FindLabelWindowTest, ALabelNotFoundIsToldAndTheCircleHidden) {
  // Shown beforehand, so that the check proves the failed search hides it.
  map().shpFindLabelCircle->show();
  Find("Q7");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Couldn't find Q7"});
  EXPECT_TRUE(map().shpFindLabelCircle->isHidden());
  EXPECT_FALSE(window.Command2->isEnabled());
}

TEST_F(FindLabelWindowTest, WithoutPlottedLabelsTheSearchSaysSoAndStops) {
  // An empty field name and "(None)" both mean that no labels are plotted. The search stops before
  // it moves the marker or lists the text.
  for (const char *field : {"", "(None)"}) {
    responder.clear();
    kova::CurrentSession().Records().queryParameters->setLabelField(field);
    Find("A");
    EXPECT_EQ(responder.promptTexts(), QStringList{"You currently have no labels plotted."}) << field;
    EXPECT_EQ(glLabelSearchMarker, 1) << field;
    EXPECT_EQ(window.cmbSearchString->count(), 0) << field;
  }
}

TEST_F(FindLabelWindowTest, OutsideAProjectWithDataNothingIsSearched) {
  kova::CurrentSession().SetProjectKind(2);
  // Enabled beforehand so that the disabling can be seen; here the search ends without a message.
  window.Command2->setEnabled(true);
  Find("A");
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(glLabelSearchMarker, 1);
  EXPECT_FALSE(window.Command2->isEnabled());
}

TEST_F(FindLabelWindowTest, EachSearchTextIsListedOnce) {
  // Texts are compared with case, so "a" gets its own entry, and it is listed although no sample
  // bears it.
  for (const char *text : {"A", "A", "B", "a", "A"})
    Find(text);
  QStringList listed;
  for (int i = 0; i < window.cmbSearchString->count(); ++i)
    listed << window.cmbSearchString->itemText(i);
  EXPECT_EQ(listed, (QStringList{"A", "B", "a"}));
}

TEST_F(FindLabelWindowTest, ASampleCountBeyondTheArraysIsNeverSearched) {
  // The arrays hold samples 1 to 6 only. The second search matches nothing and runs the whole
  // range, so trusting the count of 50 would read past their end.
  sessiontest::SetNumberOfData(50);
  Find("C");
  EXPECT_EQ(glLabelSearchMarker, 4);
  Find("Nowhere");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Couldn't find Nowhere"});
}

TEST_F(FindLabelWindowTest, ClosingTheWindowOnlyHidesIt) {
  window.show();
  // close returns false because the window refuses the close event and hides itself.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isHidden());
}

} // namespace
