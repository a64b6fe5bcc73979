/*
 * Reports what a project database holds for ecological work by trying to open each benchmark and
 * support table and turning the result into a sentence on a label. The constructor lays out the
 * labels and fills in the web address, which does not depend on a database; the other result lines
 * stay empty until setDatabase passes one in. Clicks on the address label come through an event
 * filter, which opens the address that the label shows.
 */
#include "risklib/ui/ecological/frmEcoCheckEcoVersion.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/Registry.h"
#include "platform/forms/Twips.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/ecological/modBenchmarkRoutines.h"

using plova::PlaceInTwips;

namespace {

const char *kSettingsKey = "SOFTWARE\\KOVA\\PLOVAv41";
const char *kWebPageValue = "EcologicalBenchmarkWebPage";
const char *kDefaultWebPage = "https://kova.example.org/ecological-benchmarks";

// The answer is the flag set by the open routine, not the returned pointer. A recordset that did
// open is closed at once, since only the presence of the table matters here.
bool TableOpens(dao::Database &database, const std::string &table) {
  bool ok = false;
  if (const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, database, ok))
    modDatabaseRoutines::CloseRecordset(*records);
  return ok;
}

} // namespace

frmEcoCheckEcoVersion::frmEcoCheckEcoVersion(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoCheckEcoVersion");
  setWindowTitle("Version Information for Ecological Zida");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(6495), forms::Twips::ToPixels(4590));
  setClosePolicy(ClosePolicy::Hide);
  int top = 120;
  // Each call places one label at the running top and moves it down by the height plus 75, so the
  // order of the calls is the order on screen. Seven lines of 255 take the top from 120 to 2430,
  // two of 435 take it to 3450, and the address line then ends at 3705, above the Help button at
  // 4050. A new or taller line must keep within that space.
  auto line = [&](const char *name, int height = 255) {
    auto *label = PlaceInTwips(new QLabel(this), 240, top, 6012, height);
    label->setObjectName(name);
    label->setWordWrap(true);
    top += height + 75;
    return label;
  };
  lblSWBenchmarks = line("lblSWBenchmarks");
  lblSDBenchmarks = line("lblSDBenchmarks");
  lblSOBenchmarks = line("lblSOBenchmarks");
  lblEcologicalHierarchies = line("lblEcologicalHierarchies");
  lblPhysicalParameters = line("lblPhysicalParameters");
  lblSWConversionFactors = line("lblSWConversionFactors");
  lblSDConversionFactors = line("lblSDConversionFactors");
  lblVersionDescription = line("lblVersionDescription", 435);
  lblCheckString = line("lblCheckString", 435);
  lblCheckString->setText(
      "Check that your benchmark file version number and date of the benchmark file are the "
      "most current at the following website:");
  lblKOVAVerificationWebPage = line("lblKOVAVerificationWebPage");
  QFont link = lblKOVAVerificationWebPage->font();
  link.setUnderline(true);
  lblKOVAVerificationWebPage->setFont(link);
  lblKOVAVerificationWebPage->setStyleSheet("color: blue");
  lblKOVAVerificationWebPage->setCursor(Qt::PointingHandCursor);
  lblKOVAVerificationWebPage->setText(QString::fromStdString(VerificationWebPage()));
  // A plain QLabel has no clicked signal, so the window watches the label's events itself.
  lblKOVAVerificationWebPage->installEventFilter(this);
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2580, 4050, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}

// The address starts empty and stays so when the settings key cannot be opened, which leads to the
// default page. The result of the query is not looked at: only an address that is still empty
// afterwards counts as not set. The key is closed only on the path that opened it.
std::string frmEcoCheckEcoVersion::VerificationWebPage() {
  long key = 0;
  QString address;
  if (forms::Registry::OpenKey(forms::HKEY_CURRENT_USER, kSettingsKey, key) ==
      forms::Registry::ERROR_SUCCESS) {
    forms::Registry::QueryValue(key, kWebPageValue, address);
    forms::Registry::CloseKey(key);
  }
  return address.isEmpty() ? kDefaultWebPage : address.toStdString();
}

// Opens the text of the label rather than reading the setting again, so the page opened is the one
// the analyst sees. The label is filled once, in the constructor.
void frmEcoCheckEcoVersion::OpenVerificationWebPage() {
  forms::OpenWebAddress(lblKOVAVerificationWebPage->text());
}

// Acts on the release of any mouse button over the address label and returns true, which keeps
// that event from the label. Other events go on to the base class.
bool frmEcoCheckEcoVersion::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lblKOVAVerificationWebPage && event->type() == QEvent::MouseButtonRelease) {
    OpenVerificationWebPage();
    return true;
  }
  return forms::DialogBase::eventFilter(watched, event);
}

// The database is used during this call only and no reference to it is kept, so a later change in
// the tables shows only after another call.
void frmEcoCheckEcoVersion::setDatabase(dao::Database &database) {
  PopulateLabels(database);
}

void frmEcoCheckEcoVersion::PopulateLabels(dao::Database &database) {
  lblVersionDescription->setText(QString::fromStdString(modBenchmarkRoutines::GetBenchmarkVersionText(
      database, modBenchmarkRoutines::SetupSourceOf(database))));
  struct Count {
    QLabel *label;
    const std::string *table;
    const char *present, *missing;
  } counts[] = {{lblSWBenchmarks, &ecotables::kSWBenchmarks,
                 "Surface water benchmark information exists for ",
                 "No surface water benchmark information found."},
                {lblSDBenchmarks, &ecotables::kSDBenchmarks, "Sediment benchmark information exists for ",
                 "No sediment benchmark information found."},
                {lblSOBenchmarks, &ecotables::kSOBenchmarks, "Soil benchmark information exists for ",
                 "No soil benchmark information found."}};
  for (const Count &c : counts) {
    // A table that does not open gets its own sentence, which keeps it apart from one that opens
    // but has no names and reads "0 contaminants."
    if (!TableOpens(database, *c.table)) {
      c.label->setText(c.missing);
      continue;
    }
    bool listed = false;
    const std::vector<std::string> names =
        modDatabaseRoutines::ListFieldValues(database, *c.table, ecotables::kNameField, listed);
    // When the names cannot be listed although the table opened, the count is given as 0.
    const size_t n = listed ? names.size() : 0;
    c.label->setText(QString::fromStdString(c.present + std::to_string(n) + " contaminants."));
  }
  struct Presence {
    QLabel *label;
    const std::string *table;
    const char *present, *missing;
  } presences[] = {{lblEcologicalHierarchies, &ecotables::kHierarchies,
                    "Ecological benchmark hierarchy information is present.",
                    "Ecological benchmark hierarchy information is missing."},
                   {lblPhysicalParameters, &ecotables::kPhysicalParameters,
                    "Physical parameters information is present.",
                    "Physical parameters information is missing."},
                   {lblSWConversionFactors, &ecotables::kSWConversionFactors,
                    "Surface water conversion factor information is present.",
                    "Surface water conversion factor information is missing."},
                   {lblSDConversionFactors, &ecotables::kSDConversionFactors,
                    "Sediment conversion factor information is present.",
                    "Sediment conversion factor information is missing."}};
  for (const Presence &p : presences)
    p.label->setText(TableOpens(database, *p.table) ? p.present : p.missing);
}
