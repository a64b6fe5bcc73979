-- The ecological parameters database of the ecological set-up: the empty template.
-- KOVA reads "Ecological Benchmark Version" (the "Version" of its last row, 4 or later), copies
-- the eleven tables below whole into the project and copies from the four benchmark tables the
-- rows of the contaminants the analyst registers. In a benchmark table each row is one analyte
-- ("Analyte", its name, once per table; "casnum", its CAS number) and every other field is one
-- benchmark source, its name the benchmark type shown to the analyst (a TEXT field that holds
-- notes is none); the types offered per medium are listed in "Ecological Benchmark Hierarchies". Surface water benchmarks are in
-- mg/L, sediment, soil and biota benchmarks in mg/kg. A value cell holds a number or is left
-- empty (NULL): a benchmark exists where its value is above 0. The "Version" and "Date" of the
-- row of ID 1 are shown under the benchmark tables: give the date when the values are filled.
-- SQLite names an index once per file: KOVA sees an index of one field under that field's name,
-- which is the name its editors seek ("Parameter", "CommonName").
CREATE TABLE "Ecological Benchmark Version" ("ID" INTEGER, "Version" REAL, "Date" TEXT, "Note" TEXT);
INSERT INTO "Ecological Benchmark Version" VALUES (1, 4.1, NULL, 'KOVA ecological parameters template: fill in the benchmark tables; see the KOVA help (F1).');

CREATE TABLE "Ecological Physical Parameters" ("Parameter" TEXT, "Value" REAL, "Unit" TEXT, "Source" TEXT);
CREATE INDEX "Ecological Physical Parameters by Parameter" ON "Ecological Physical Parameters" ("Parameter");
INSERT INTO "Ecological Physical Parameters" ("Parameter", "Unit") VALUES
  ('Water Type', '0 total, 1 dissolved'),
  ('Hardness', 'mg CaCO3/L'),
  ('pH', 'pH units'),
  ('Sediment Organic Carbon content', 'fraction'),
  ('Soil Organic Carbon content', 'fraction');

CREATE TABLE "Ecological Benchmark Hierarchies" ("Terrestrial Receptors" TEXT, "Surface Water Choices" TEXT, "Soil Choices" TEXT, "Sediment Choices" TEXT, "Biota Choices" TEXT, "Surface Water TRV Choices" TEXT, "Soil TRV Choices" TEXT, "Sediment TRV Choices" TEXT, "Biota TRV Choices" TEXT, "Surface Water" TEXT, "Soil" TEXT, "Sediment" TEXT, "Biota" TEXT);
-- One list per column, one entry per row: the benchmark types offered per medium (the
-- fields of the benchmark tables below) and, in the columns named after the media, their
-- order of preference.
INSERT INTO "Ecological Benchmark Hierarchies" VALUES
  (NULL, 'NAWQC- Acute', 'Eco-SSL Plants', 'Consensus TEC', NULL, NULL, NULL, NULL, NULL, 'NAWQC- Chronic', 'Eco-SSL Plants', 'Consensus TEC', NULL),
  (NULL, 'NAWQC- Chronic', 'Eco-SSL Inverts', 'Consensus PEC', NULL, NULL, NULL, NULL, NULL, 'NAWQC- Acute', 'Eco-SSL Inverts', 'Consensus PEC', NULL),
  (NULL, NULL, 'Eco-SSL Avian', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Eco-SSL Avian', NULL, NULL),
  (NULL, NULL, 'Eco-SSL Mammalian', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Eco-SSL Mammalian', NULL, NULL);
CREATE TABLE "Ecological SW Conversion Factors" ("Analyte" TEXT, "CF Hardness Dependent" BOOLEAN, "Benchmark Hardness Dependent" BOOLEAN, "Acute CF" REAL, "Chronic CF" REAL, "Acute CF b" REAL, "Acute CF m" REAL, "Chronic CF b" REAL, "Chronic CF m" REAL, "NAWQC Acute Hardness m" REAL, "NAWQC Acute Hardness b" REAL, "NAWQC Chronic Hardness m" REAL, "NAWQC Chronic Hardness b" REAL, "TolvanR4 Acute Hardness m" REAL, "TolvanR4 Acute Hardness b" REAL, "TolvanR4 Chronic Hardness m" REAL, "TolvanR4 Chronic Hardness b" REAL);
CREATE TABLE "Ecological SD Conversion Factors" ("Analyte" TEXT, "Factor" REAL);
CREATE TABLE "Ecological Web Resources" ("Resource" TEXT, "Address" TEXT);
CREATE TABLE "Ecological Population Model Parameters" ("Species" TEXT, "Parameter" TEXT, "Value" REAL);
CREATE TABLE "Ecological Terrestrial Exposure Parameters Female" ("CommonName" TEXT, "Scientific Name" TEXT, "Range" TEXT, "Food Ingestion Rate (kg dw/kg BW day)" REAL, "Foliage Fraction" REAL, "Seed Fraction" REAL, "Earthworm Fraction" REAL, "Mammal Fraction" REAL, "Soil Fraction" REAL, "Prey Foliage Fraction" REAL, "Prey Seed Fraction" REAL, "Prey Earthworm Fraction" REAL, "Prey Soil Fraction" REAL, "Adherence Factor" REAL, "Inhalation Rate (m3/d)" REAL, "Body Weight (kg)" REAL, "Surface Area (cm2)" REAL, "Area Usage Factor" REAL);
CREATE INDEX "Ecological Terrestrial Exposure Parameters Female by CommonName" ON "Ecological Terrestrial Exposure Parameters Female" ("CommonName");
CREATE TABLE "Ecological Terrestrial Exposure Parameters Juvenile" ("CommonName" TEXT, "Scientific Name" TEXT, "Range" TEXT, "Food Ingestion Rate (kg dw/kg BW day)" REAL, "Foliage Fraction" REAL, "Seed Fraction" REAL, "Earthworm Fraction" REAL, "Mammal Fraction" REAL, "Soil Fraction" REAL, "Prey Foliage Fraction" REAL, "Prey Seed Fraction" REAL, "Prey Earthworm Fraction" REAL, "Prey Soil Fraction" REAL, "Adherence Factor" REAL, "Inhalation Rate (m3/d)" REAL, "Body Weight (kg)" REAL, "Surface Area (cm2)" REAL, "Area Usage Factor" REAL);
CREATE INDEX "Ecological Terrestrial Exposure Parameters Juvenile by CommonName" ON "Ecological Terrestrial Exposure Parameters Juvenile" ("CommonName");
CREATE TABLE "Ecological Terrestrial Exposure Parameters Male" ("CommonName" TEXT, "Scientific Name" TEXT, "Range" TEXT, "Food Ingestion Rate (kg dw/kg BW day)" REAL, "Foliage Fraction" REAL, "Seed Fraction" REAL, "Earthworm Fraction" REAL, "Mammal Fraction" REAL, "Soil Fraction" REAL, "Prey Foliage Fraction" REAL, "Prey Seed Fraction" REAL, "Prey Earthworm Fraction" REAL, "Prey Soil Fraction" REAL, "Adherence Factor" REAL, "Inhalation Rate (m3/d)" REAL, "Body Weight (kg)" REAL, "Surface Area (cm2)" REAL, "Area Usage Factor" REAL);
CREATE INDEX "Ecological Terrestrial Exposure Parameters Male by CommonName" ON "Ecological Terrestrial Exposure Parameters Male" ("CommonName");
CREATE TABLE "Ecological Terrestrial Exposure Parameters SSL" ("CommonName" TEXT, "Scientific Name" TEXT, "Range" TEXT, "Food Ingestion Rate (kg dw/kg BW day)" REAL, "Foliage Fraction" REAL, "Seed Fraction" REAL, "Earthworm Fraction" REAL, "Mammal Fraction" REAL, "Soil Fraction" REAL, "Prey Foliage Fraction" REAL, "Prey Seed Fraction" REAL, "Prey Earthworm Fraction" REAL, "Prey Soil Fraction" REAL, "Adherence Factor" REAL, "Inhalation Rate (m3/d)" REAL, "Body Weight (kg)" REAL, "Surface Area (cm2)" REAL, "Area Usage Factor" REAL);
CREATE INDEX "Ecological Terrestrial Exposure Parameters SSL by CommonName" ON "Ecological Terrestrial Exposure Parameters SSL" ("CommonName");
-- The benchmark tables.
CREATE TABLE "Ecological SW Benchmarks" ("Analyte" TEXT, "casnum" TEXT, "NAWQC- Acute" REAL, "NAWQC- Chronic" REAL);
CREATE TABLE "Ecological SD Benchmarks" ("Analyte" TEXT, "casnum" TEXT, "Organics" BOOLEAN, "Consensus TEC" REAL, "Consensus PEC" REAL);
-- The soil table also holds the terrestrial dose model's parameters of each analyte (model
-- codes as whole numbers, factors) and the soil TRV sources.
CREATE TABLE "Ecological SO Benchmarks" ("Analyte" TEXT, "casnum" TEXT, "Eco-SSL Plants" REAL, "Eco-SSL Inverts" REAL, "Eco-SSL Avian" REAL, "Eco-SSL Mammalian" REAL, "Volatile?" INTEGER, "Foliage_Model" INTEGER, "Seed_Model" INTEGER, "Earthworm_Model" INTEGER, "Mammal_Model" INTEGER, "Progeny?" INTEGER, "Log Kow" REAL, "VF" REAL, "PEF" REAL, "Dermal_ABSF" REAL, "Foliage_BAF" REAL, "Foliage_Slope" REAL, "Foliage_Intercept" REAL, "Seed_BAF" REAL, "Seed_Slope" REAL, "Seed_Intercept" REAL, "Earthworm_BAF" REAL, "Earthworm_Slope" REAL, "Earthworm_Intercept" REAL, "Soil_Mamm_BAF" REAL, "Soil_Mamm_Slope" REAL, "Soil_Mamm_Intercept" REAL, "Diet_Mamm_BAF" REAL, "Diet_Mamm_Slope" REAL, "Diet_Mamm_Intercept" REAL, "Internal DCF" REAL, "Internal DCF (+progeny)" REAL, "External DCF" REAL, "BAF Terrestrial Plants" REAL, "LP Terrestrial Animals" REAL, "Deer mouse NOAEL" REAL, "Deer mouse LOAEL" REAL, "Short-tailed shrew NOAEL" REAL, "Short-tailed shrew LOAEL" REAL, "White-tailed deer NOAEL" REAL, "White-tailed deer LOAEL" REAL);
CREATE TABLE "Ecological BIO Benchmarks" ("Analyte" TEXT, "casnum" TEXT);
