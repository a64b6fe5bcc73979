#include "risklib/ui/ecological/frmEcoBenchmarkShowSO.h"

namespace {

frmEcoBenchmarkShow::Layout Soil() {
  frmEcoBenchmarkShow::Layout l;
  l.medium = 2;
  l.objectName = "frmEcoBenchmarkShowSO";
  l.designCaption = "Soil Ecological Benchmark Retrieval";
  l.width = 9255;
  l.height = 7875;
  l.captions = {"Soil Ecological Benchmark Retrieval (mg/kg)",
                "Soil Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
                "Soil Ecological Benchmark Screening Results"};
  l.reportTitles = {"Soil Benchmarks", "Soil Ratios", "Soil Screens"};
  l.helpContextId = 3025;
  l.benchmarkFrame = "Soil Benchmarks";
  l.boxName = "chkSOBench";
  l.defaultFileName = "sobenchmarks.csv";
  l.versionLabelName = "lblBenchmarkVersion2";
  l.boxes = {{"Olvek Plants", 2160, 1440, 1695, "Olvek Terrestrial Plant EC10"},
             {"Olvek Invertebrates", 2160, 720, 1815, "Olvek Terrestrial Invertebrates EC10"},
             {"Olvek Microbes", 2160, 1080, 1815, "Olvek Microbes"},
             {"Tolvan R5 ESL", 240, 2880, 1815, "Tolvan Region 5 Ecological Screening Levels"},
             {"Dutch Target", 240, 720, 1815, "Dutch Target Values"},
             {"Dutch Intervention", 240, 360, 1815, "Dutch Intervention Values"},
             {"Tolvan R4", 240, 2520, 1815, "Tolvan Region 4"},
             {"Eco-SSL Plants", 240, 2160, 1815, "Eco-SSL Plants"},
             {"Eco-SSL Mammalian", 240, 1800, 1935, "Eco-SSL Mammalian"},
             {"Eco-SSL Inverts", 240, 1440, 1815, "Eco-SSL Invertebrates"},
             {"Eco-SSL Avian", 240, 1080, 1695, "Eco-SSL Avian"},
             {"Tolvan R6 Plants", 2160, 360, 1815, "Tolvan Region 6 Plants"},
             {"Tolvan R6 Earthworms", 240, 3240, 1815, "Tolvan Region 6 Earthworms"},
             {"BDAC BCG", 4200, 720, 1695, ""}};
  l.statistics = {120, 480, 2775, 2535};
  l.benchmarks = {3000, 480, 6135, 3735};
  l.sortAndHelpInBenchmarks = true;
  l.sort = {3480, 2040, 2415, 975};
  l.help = {4560, 3240, 1335, 375};
  l.version = {120, 3120, 2775, 1215};
  l.grid = {0, 4320, 9135, 3495};
  return l;
}

} // namespace

frmEcoBenchmarkShowSO::frmEcoBenchmarkShowSO(QWidget *parent) : frmEcoBenchmarkShow(Soil(), parent) {}
