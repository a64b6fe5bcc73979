#include "risklib/ui/ecological/frmEcoBenchmarkShowSW.h"

namespace {

const std::string kOlvek = "Olvek Benchmarks- ";
const std::string kOlvek1996 = "- Olvek Benchmarks, 1996";

frmEcoBenchmarkShow::Layout SurfaceWater() {
  frmEcoBenchmarkShow::Layout l;
  l.medium = 1;
  l.objectName = "frmEcoBenchmarkShowSW";
  l.designCaption = "Surface Water Ecological Benchmark Retrieval";
  l.width = 13005;
  l.height = 8670;
  l.captions = {"Surface Water Ecological Benchmark Retrieval (mg/L)",
                "Surface Water Ecological Benchmark Ratios (mg/L)/(mg/L)",
                "Surface Water Ecological Benchmark Screening Results"};
  l.reportTitles = {"Surface Water Benchmarks", "Surface Water Ratios", "Surface Water Screens"};
  l.helpContextId = 3023;
  l.benchmarkFrame = "Freshwater Benchmarks";
  l.boxName = "chkSWBench";
  l.defaultFileName = "swbenchmarks.csv";
  l.boxes = {
      {"EC20 Daphnids", 240, 600, 2055, kOlvek + "Test Effects Concentration 20% for Daphnids" + kOlvek1996},
      {"EC20 Fish", 240, 960, 2055, kOlvek + "Test Effects Concentration 20% for Fish" + kOlvek1996},
      {"EC25 Bass Population", 240, 1680, 2055,
       kOlvek + "Population Effects Concentration 25% Largemouth Bass- Olvek Benchmarks, 1990"},
      {"EC20 Sensitive Species", 240, 1320, 2055,
       kOlvek + "Test Effects Concentration 20% Sensitive Species" + kOlvek1996},
      {"LCV Aquatic Plants", 2880, 600, 2055, kOlvek + "Lowest Chronic Value Aquatic Plants" + kOlvek1996},
      {"LCV Daphnids", 2880, 960, 2055, kOlvek + "Lowest Chronic Value Daphnids" + kOlvek1996},
      {"LCV Fish", 2880, 1320, 2055, kOlvek + "Lowest Chronic Value Fish" + kOlvek1996},
      {"LCV Non-Daphnid Inverts", 2880, 1680, 2295,
       kOlvek + "Lowest Chronic Value Non-Daphnid Invertebrates" + kOlvek1996},
      {"NAWQC- Acute", 2880, 2040, 2055, "National Ambient Water Quality Criteria- Acute Effects"},
      {"NAWQC- Chronic", 2880, 2400, 2055, "National Ambient Water Quality Criteria- Chronic Effects"},
      {"Tier II SAV", 2880, 2760, 2055,
       "Office of Solid Waste and Emergency Response- Tier II Ambient Water Quality Criteria- Acute Effects"},
      {"Tier II SCV", 2880, 3120, 2055,
       "Office of Solid Waste and Emergency Response- Tier II Ambient Water Quality Criteria- Chronic "
       "Effects"},
      {"Tolvan R4- Chronic", 240, 2400, 2055,
       "Region 4 Waste Management Division Freshwater Surface Water Screening Values for Hazardous Waste "
       "Sites- "
       "Chronic"},
      {"Tolvan R4- Acute", 240, 2040, 2055,
       "Region 4 Waste Management Division Freshwater Surface Water Screening Values for Hazardous Waste "
       "Sites- "
       "Acute"},
      {"Canadian WQG", 240, 240, 2055, "Canadian Water Quality Guidelines"},
      {"Tolvan R5 ESL", 240, 2760, 2055, "Tolvan Region 5 Ecological Screening Levels"},
      {"Tolvan R6 FW", 240, 3120, 2055, "Tolvan Region 6 Freshwater"},
      {"Tolvan R6 Mar", 2880, 240, 2055, "Tolvan Region 6 Marine"},
      {"BDAC BCG (Terrestrial)", 1560, 2520, 2055, ""},
      {"BDAC BCG (Aquatic)", 1560, 2160, 2055, ""}};
  l.statistics = {0, 480, 2775, 2535};
  l.benchmarks = {2880, 480, 5535, 3615};
  l.sort = {11040, 480, 1935, 975};
  l.help = {11280, 1800, 1335, 375};
  l.version = {8520, 3360, 2775, 855};
  l.grid = {0, 4800, 12975, 3855};
  l.physical = frmEcoBenchmarkShow::PhysicalKind::SurfaceWater;
  l.showEnablesReport = false;
  return l;
}

} // namespace

frmEcoBenchmarkShowSW::frmEcoBenchmarkShowSW(QWidget *parent) : frmEcoBenchmarkShow(SurfaceWater(), parent) {}
