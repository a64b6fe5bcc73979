#include "risklib/ui/ecological/frmEcoBenchmarkShowSD.h"

namespace {

frmEcoBenchmarkShow::Layout Sediment() {
  frmEcoBenchmarkShow::Layout l;
  l.medium = 4;
  l.objectName = "frmEcoBenchmarkShowSD";
  l.designCaption = "Sediment Ecological Benchmark Retrieval";
  l.width = 14730;
  l.height = 7815;
  l.captions = {"Sediment Ecological Benchmark Retrieval (mg/kg)",
                "Sediment Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
                "Sediment Ecological Benchmark Screening Results"};
  l.reportTitles = {"Sediment Benchmarks", "Sediment Ratios", "Sediment Screens"};
  l.helpContextId = 3024;
  l.benchmarkFrame = "&Sediment Benchmarks";
  l.boxName = "chkSDBench";
  l.defaultFileName = "sdbenchmarks.csv";
  const std::string arcs = "Great Lakes Assessment and Remediation of Contamination- ";
  const std::string fdep = "Florida Department of Environmental Protection- ";
  const std::string noaa = "National Oceanic and Atmospheric Administration- ";
  const std::string ontario = "Ontario Ministry of the Environment- ";
  l.boxes = {
      {"ARCS NEC", 240, 240, 2415, arcs + "No Effects Concentration"},
      {"ARCS TEC", 240, 600, 2415, arcs + "Threshold Effects Concentration"},
      {"ARCS PEC", 240, 960, 2415, arcs + "Probable Effects Concentration"},
      {"FDEP TEL", 2160, 1680, 1935, fdep + "Threshold Effects Level"},
      {"FDEP PEL", 2160, 2040, 2415, fdep + "Probable Effects Level"},
      {"NOAA ERL", 4200, 240, 1455, noaa + "Effects Range Low"},
      {"NOAA ERM", 4200, 600, 1455, noaa + "Effects Range Medium"},
      {"Ontario Low", 4200, 960, 1455, ontario + "Low Effects Level"},
      {"Ontario Severe", 4200, 1320, 1455, ontario + "Severe Effects Level"},
      {"OSWER ET", 4200, 1680, 1335, "Tolvan Office of Solid Waste and Emergency Response Ecotox Thresholds"},
      {"Tolvan R4", 2160, 240, 2055,
       "Tolvan Region 4 Zida Assessment Bulletin- Waste Management Division Sediment Screening Values"},
      {"Washington NEL", 4200, 2040, 1695, "Washington State No Effects Levels"},
      {"Canadian ISQG", 240, 1320, 2052, "Canadian Interim Sediment Quality Guidelines"},
      {"Canadian PEL", 240, 1680, 1815, "Canadia Probable Effects Levels"},
      {"Tolvan R6 - FW", 2160, 960, 2052, "Tolvan Region 6 Freshwater"},
      {"Tolvan R6 - Mar", 2160, 1320, 1815, "Tolvan Region 6 Marine"},
      {"Washington MAEL", 4200, 2400, 1815, "Washington State Minor Adverse Effects Levels"},
      {"Tolvan R5 ESL", 2160, 600, 2052, "Tolvan Region 5 Ecological Screening Levels"},
      {"Consensus PEC", 240, 2400, 1815, "Consensus Probable Effects Concentration"},
      {"Consensus TEC", 240, 2040, 1815, "Consensus Threshold Effects Concentration"},
      {"BDAC BCG", 4920, 840, 1695, ""}};
  l.statistics = {0, 480, 2775, 2535};
  l.benchmarks = {2880, 480, 6255, 2775};
  l.sort = {9360, 2160, 2415, 975};
  l.help = {12600, 2400, 1335, 375};
  l.version = {12000, 600, 2535, 1095};
  l.grid = {0, 3360, 14655, 4455};
  l.physical = frmEcoBenchmarkShow::PhysicalKind::Sediment;
  return l;
}

} // namespace

frmEcoBenchmarkShowSD::frmEcoBenchmarkShowSD(QWidget *parent) : frmEcoBenchmarkShow(Sediment(), parent) {}
