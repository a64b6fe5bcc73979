-- The exposure scenario parameters database of the human-health set-up: the empty template.
-- KOVA reads the table "ScenarioVersion" (the number in its last row, 4.1 or later), "Food
-- Ingestion" and the 28 scenario tables, and copies every table of the file into the project.
-- Each scenario table holds one parameter per row, numbered 1, 2, 3 ... in "TableIndexer" in
-- the fixed order of its parameter set; KOVA reads "Value" (a number, or empty) and shows
-- "Description", "Unit" and "Symbol". The units are those the pathway models compute with.
-- The editors find a row by its "Description": keep the descriptions as they are. "Source" is
-- for the analyst: KOVA copies it and does not compute with it.
CREATE TABLE "ScenarioVersion" ("Version" REAL, "Note" TEXT);
INSERT INTO "ScenarioVersion" VALUES (4.1, 'KOVA scenario parameters template: fill in the Value of each row; see the KOVA help (F1).');

-- Food ingestion: one value per parameter for every scenario (vegetables, milk, beef).
CREATE TABLE "Food Ingestion" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Food Ingestion" ("TableIndexer", "Description", "Unit", "Symbol") VALUES
  (1, 'Adult Body Weight', 'kg', 'BWa'),
  (2, 'Child Body Weight', 'kg', 'BWc'),
  (3, 'Exposure Duration', 'yr', 'ED'),
  (4, 'Adult Exposure Duration', 'yr', 'EDa'),
  (5, 'Child Exposure Duration', 'yr', 'EDc'),
  (6, 'Exposure Frequency', 'day/yr', 'EF'),
  (7, 'Fraction Ingested - Milk', 'unitless', 'FIm'),
  (8, 'Fraction Ingested - Vegetables', 'unitless', 'FIv'),
  (9, 'Beef Ingestion Rate', 'kg/day', 'IRb'),
  (10, 'Milk Ingestion Rate - Adult', 'kg/day', 'IRma'),
  (11, 'Milk Ingestion Rate - Child', 'kg/day', 'IRmc'),
  (12, 'Vegetable Ingestion Rate', 'kg/day', 'IRv'),
  (13, 'Body Weight', 'kg', 'BW'),
  (14, 'Fraction Ingested - Beef', 'unitless', 'FIb'),
  (15, 'Life Time', 'yr', 'LT');
-- Soil and sediment (15 parameters): soil ingestion, dust and vapour inhalation, dermal contact, external gamma.
CREATE TABLE "Residential Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Soil" ("TableIndexer", "Description", "Unit", "Symbol") VALUES
  (1, 'Adherence factor', 'mg/cm2', 'AF'),
  (2, 'Adult Body Weight', 'kg', 'BWa'),
  (3, 'Adult Exposure Duration', 'yr', 'EDa'),
  (4, 'Adult Soil Ingestion Rate', 'mg/day', 'IRa'),
  (5, 'Adult Surface Area', 'm2', 'SA'),
  (6, 'Child Body Weight', 'kg', 'BWc'),
  (7, 'Child Exposure Duration', 'yr', 'EDc'),
  (8, 'Child Soil Ingestion Rate', 'mg/day', 'IRc'),
  (9, 'Exposure Frequency', 'day/yr', 'EF'),
  (10, 'Fraction Ingested', 'unitless', 'FI'),
  (11, 'Gamma exposure time factor', 'hr/hr', 'Te'),
  (12, 'Gamma shielding factor', 'unitless', 'Se'),
  (13, 'Total Inhalation Rate', 'm3/day', 'IR'),
  (14, 'Life Time', 'yr', 'LT'),
  (15, 'Exposure Duration', 'yr', 'ED');
CREATE TABLE "Industrial Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Industrial Soil" SELECT * FROM "Residential Soil";
CREATE TABLE "Recreational Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Recreational Soil" SELECT * FROM "Residential Soil";
CREATE TABLE "Excavation Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Excavation Soil" SELECT * FROM "Residential Soil";
CREATE TABLE "Agricultural Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Soil" SELECT * FROM "Residential Soil";
CREATE TABLE "Residential Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Sediment" SELECT * FROM "Residential Soil";
CREATE TABLE "Industrial Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Industrial Sediment" SELECT * FROM "Residential Soil";
CREATE TABLE "Recreational Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Recreational Sediment" SELECT * FROM "Residential Soil";
CREATE TABLE "Excavation Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Excavation Sediment" SELECT * FROM "Residential Soil";
CREATE TABLE "Agricultural Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Sediment" SELECT * FROM "Residential Soil";
-- Surface water and groundwater (11 parameters): water ingestion, inhalation while using water, dermal contact, fish ingestion.
CREATE TABLE "Residential Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Surfacewater" ("TableIndexer", "Description", "Unit", "Symbol") VALUES
  (1, 'Adult Body Weight', 'kg', 'BW'),
  (2, 'Adult Total Body Surface Area', 'm2', 'SA'),
  (3, 'Life Time', 'yr', 'LT'),
  (4, 'Exposure Duration', 'yr', 'ED'),
  (5, 'Exposure Frequency', 'day/yr', 'EF'),
  (6, 'Exposure Time', 'hr/day', 'ET'),
  (7, 'Fraction Ingested', 'unitless', 'FI'),
  (8, 'Fish Ingestion Rate', 'kg/day', 'IRf'),
  (9, 'Inhalation Rate', 'm3/day', 'IR'),
  (10, 'Water Ingestion Rate', 'L/day', 'IRw'),
  (11, 'Exposure Frequency Fish', 'day/yr', 'EFf');
CREATE TABLE "Industrial Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Industrial Surfacewater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Recreational Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Recreational Surfacewater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Excavation Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Excavation Surfacewater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Agricultural Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Surfacewater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Residential Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Groundwater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Industrial Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Industrial Groundwater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Recreational Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Recreational Groundwater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Excavation Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Excavation Groundwater" SELECT * FROM "Residential Surfacewater";
CREATE TABLE "Agricultural Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Groundwater" SELECT * FROM "Residential Surfacewater";
-- Farming from soil and sediment (10 parameters): beef, milk and vegetables from the site.
CREATE TABLE "Residential Farming Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Farming Soil" ("TableIndexer", "Description", "Unit", "Symbol") VALUES
  (1, 'Fraction of beef cattle food that comes from the site', 'unitless', 'Fs'),
  (2, 'Fraction of dairy cattle food that comes from the site', 'unitless', 'Fs'),
  (3, 'Fraction of the year that beef cattle are on site', 'unitless', 'Fp'),
  (4, 'Fraction of the year that dairy cattle are on site', 'unitless', 'Fp'),
  (5, 'Plant mass loading factor for pasture', 'unitless', 'MLF'),
  (6, 'Plant mass loading factor for vegetables', 'unitless', 'MLF'),
  (7, 'Quantity of pasture ingested by beef cattle', 'kg/day', 'Qp'),
  (8, 'Quantity of pasture ingested by dairy cattle', 'kg/day', 'Qp'),
  (9, 'Quantity of soil ingested by beef cattle', 'kg/day', 'Qs'),
  (10, 'Quantity of soil ingested by dairy cattle', 'kg/day', 'Qs');
CREATE TABLE "Residential Farming Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Farming Sediment" SELECT * FROM "Residential Farming Soil";
CREATE TABLE "Agricultural Farming Soil" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Farming Soil" SELECT * FROM "Residential Farming Soil";
CREATE TABLE "Agricultural Farming Sediment" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Farming Sediment" SELECT * FROM "Residential Farming Soil";
-- Farming from surface water and groundwater (13 parameters): irrigated vegetables, cattle drinking water.
CREATE TABLE "Residential Farming Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Farming Surfacewater" ("TableIndexer", "Description", "Unit", "Symbol") VALUES
  (1, 'Above Ground Exposure Time', 'day', 'Tv'),
  (2, 'Area Density for Root Zone', 'kg/m2', 'P'),
  (3, 'Interception Fraction', 'unitless', 'If'),
  (4, 'Irrigation Period', 'unitless', 'F'),
  (5, 'Irrigation Rate', 'L/(m2-day)', 'Ir'),
  (6, 'Long Term Deposition and Buildup', 'day', 'Tb'),
  (7, 'Plant Mass Loading Factor - Vegetables', 'unitless', 'MLF'),
  (8, 'Plant Yield Wet', 'kg/m2', 'Yv'),
  (9, 'Quantity of Water Ingested - Beef Cattle', 'L/day', 'Qw'),
  (10, 'Quantity of Water Ingested - Dairy Cattle', 'L/day', 'Qw'),
  (11, 'Soil Leaching Rate', '1/day', 'SLR'),
  (12, 'Translocation Factor', 'unitless', 'T'),
  (13, 'Weathering Half Life', 'day', 'Tw');
CREATE TABLE "Residential Farming Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Residential Farming Groundwater" SELECT * FROM "Residential Farming Surfacewater";
CREATE TABLE "Agricultural Farming Surfacewater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Farming Surfacewater" SELECT * FROM "Residential Farming Surfacewater";
CREATE TABLE "Agricultural Farming Groundwater" ("TableIndexer" INTEGER PRIMARY KEY, "Description" TEXT, "Unit" TEXT, "Symbol" TEXT, "Value" REAL, "Source" TEXT);
INSERT INTO "Agricultural Farming Groundwater" SELECT * FROM "Residential Farming Surfacewater";
