-- The worked example of a custom screening values file, for the QuickStart's contaminants,
-- built on the template (zarn_screeningvalues.sql): screening levels of the U.S. EPA
-- Regional Screening Levels (RSL) tables, the source of each named in the table "Sources".
-- These are EXAMPLE values: screening levels are revised, so replace them with the current
-- ones before any real use.
INSERT INTO "Screening Values" VALUES
  ('Arsenic', '7440-38-2', 0.68, 3.0),
  ('Lead', '7439-92-1', 400, 800),
  ('Benzo(a)pyrene', '50-32-8', 0.11, 2.1);
CREATE TABLE "Sources" ("Contaminant" TEXT, "Column" TEXT, "Source" TEXT);
INSERT INTO "Sources" VALUES
  ('All', 'all', 'EXAMPLE values for the KOVA QuickStart, from the U.S. EPA Regional Screening Levels (RSL) tables for a target cancer risk of 1E-06 and a hazard quotient of 1. Check each against the current RSL table before use.'),
  ('Arsenic', 'Residential Soil (mg/kg), Industrial Soil (mg/kg)', 'EPA RSL table, Arsenic, inorganic: residential soil 0.68 mg/kg and industrial soil 3.0 mg/kg (cancer-based).'),
  ('Lead', 'Residential Soil (mg/kg), Industrial Soil (mg/kg)', 'EPA RSL table, Lead and compounds: 400 mg/kg residential (OSWER Directive 9355.4-12, 1994) and 800 mg/kg industrial (Adult Lead Methodology). EPA lowered its residential soil lead guidance in 2024: use the current value.'),
  ('Benzo(a)pyrene', 'Residential Soil (mg/kg), Industrial Soil (mg/kg)', 'EPA RSL table, Benzo[a]pyrene, after the 2017 IRIS assessment: residential soil 0.11 mg/kg and industrial soil 2.1 mg/kg (cancer-based, mutagenic mode of action).');
