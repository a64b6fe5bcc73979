/*
 * Keeps one process-wide choice of section writers and supplies the fallback that refuses each
 * section by name. A caller gets the writers from CurrentReportLaterSections and calls Write on
 * them; the installed pointer answers if there is one, otherwise a single static fallback built on
 * first use. That fallback turns the section into a phrase, tells the analyst and returns false.
 */
#include "main/results/ReportLaterSections.h"

#include "main/core/AnalystPrompts.h"
#include "main/results/ReportLaterSectionsStandIn.h"
#include "risklib/common/NotAvailable.h"

namespace results {

namespace {

// Not owned: nothing here deletes it, so the installer must keep the object alive until it
// installs another or nullptr.
ReportLaterSections *gInstalled = nullptr;

const char *SectionName(LaterSection section) {
  switch (section) {
  case LaterSection::Variography:
    return "The variography section";
  case LaterSection::IndicatorVariography:
    return "The indicator variography section";
  case LaterSection::Correlation:
    return "The correlation model section";
  case LaterSection::IndicatorCorrelation:
    return "The indicator correlation model section";
  case LaterSection::HistogramValues:
    return "The histogram values section";
  case LaterSection::IncludedDataPoints:
    return "The included data points section";
  case LaterSection::CrossValidatedDataPoints:
    return "The cross validated data points section";
  case LaterSection::MediaData:
    return "The media data section";
  case LaterSection::CostParameters:
    return "The cost parameters section";
  case LaterSection::DecisionCriteria:
    return "The decision criteria section";
  case LaterSection::DecisionFramework:
    return "The decision framework section";
  case LaterSection::HumanHealthRiskParameters:
    return "The human health risk section";
  case LaterSection::EcologicalFramework:
    return "The ecological framework section";
  case LaterSection::EcologicalBenchmark:
    return "The ecological benchmark section";
  case LaterSection::EcologicalDose:
    return "The ecological dose section";
  case LaterSection::CustomAnalysisCriteria:
    return "The custom analysis section";
  }
  // Reached only by a value outside the enumeration, since each enumerator has its own case.
  return "This report section";
}

} // namespace

bool ReportLaterSectionsStandIn::Write(LaterSection section, const clsHTMLReport &) {
  kova::Prompts().Tell(plova::NotAvailableText(SectionName(section)));
  return false;
}

ReportLaterSections &CurrentReportLaterSections() {
  static ReportLaterSectionsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ReportLaterSections *SetReportLaterSections(ReportLaterSections *sections) {
  // Taken before the switch. With nothing installed this is the fallback's address, not null, so
  // handing it back later restores the fallback.
  ReportLaterSections *previous = &CurrentReportLaterSections();
  gInstalled = sections;
  return previous;
}

} // namespace results
