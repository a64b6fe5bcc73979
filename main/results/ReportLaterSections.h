#pragma once
// The report sections whose writers come with a later part of the reports (variography and
// correlation tables, data lists, media, cost, decision, risk and custom analysis). The
// update reaches them only through this seam; until they are installed, each answers that
// it is not available and is never taken as written.
class clsHTMLReport;

namespace results {

enum class LaterSection {
  Variography,
  IndicatorVariography,
  Correlation,
  IndicatorCorrelation,
  HistogramValues,
  IncludedDataPoints,
  CrossValidatedDataPoints,
  MediaData,
  CostParameters,
  DecisionCriteria,
  DecisionFramework,
  HumanHealthRiskParameters,
  EcologicalFramework,
  EcologicalBenchmark,
  EcologicalDose,
  CustomAnalysisCriteria,
};

class ReportLaterSections {
public:
  virtual ~ReportLaterSections() = default;
  // Appends the section to the report's working copy; true only when it was written.
  virtual bool Write(LaterSection section, const clsHTMLReport &report) = 0;
};

// The sections in use; never null.
ReportLaterSections &CurrentReportLaterSections();
// Installs the sections (nullptr restores the default); gives the previous ones.
ReportLaterSections *SetReportLaterSections(ReportLaterSections *sections);

} // namespace results
