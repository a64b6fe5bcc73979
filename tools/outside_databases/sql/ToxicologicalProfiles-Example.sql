-- The worked example of the toxicological profiles database, for the QuickStart's
-- contaminants: Arsenic and Lead (the samples of QuickStartSamples.csv) and benzo(a)pyrene as
-- an organic. Built on the template (ToxicologicalProfiles.sql). Every value is a published
-- value whose source the table "Sources" names; a cell is left empty where no value could be
-- named with confidence, and "Sources" says so. These are EXAMPLE values: toxicity values are
-- revised, so replace them with the current ones before any real use.
UPDATE "Version" SET "Note" = 'EXAMPLE FILE: published values for the KOVA QuickStart, with their sources in the table Sources. Replace them with current values before real use.';

-- Units are those the pathway models compute with (see "Field Descriptions"): an inhalation
-- unit risk is entered per mg/m3 (the published value per ug/m3 times 1000).
INSERT INTO "ToxicologicalProfiles"
  ("TableIndexer", "Names", "CAS", "ANATYPE", "VOL_ORG", "Type",
   "Oral RfD Water", "Oral SF Water", "Oral RfD Soil", "Oral SF Soil", "Oral RfD Diet", "Oral SF Diet",
   "Inhalation RfC Water", "Inhalation UR/SF Water", "Inhalation RfC Soil", "Inhalation UR/SF Soil",
   "Dermal RfD Water", "Dermal SF Water", "Dermal RfD Soil", "Dermal SF Soil",
   "PEF", "ABS", "KP")
VALUES
  (1, 'Arsenic', '7440-38-2', 'Inorganics', 'No', 'Both',
   3E-4, 1.5, 3E-4, 1.5, 3E-4, 1.5,
   1.5E-5, 4.3, 1.5E-5, 4.3,
   3E-4, 1.5, 3E-4, 1.5,
   1.359344E+9, 0.03, 1E-3),
  (2, 'Lead', '7439-92-1', 'Inorganics', 'No', 'Both',
   NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL,
   1.359344E+9, NULL, NULL),
  (3, 'Benzo(a)pyrene', '50-32-8', 'Organics', 'No', 'Both',
   3E-4, 1, 3E-4, 1, 3E-4, 1,
   2E-6, 0.6, 2E-6, 0.6,
   3E-4, 1, 3E-4, 1,
   1.359344E+9, 0.13, NULL);

CREATE TABLE "Sources" ("Contaminant" TEXT, "Fields" TEXT, "Value" TEXT, "Source" TEXT);
INSERT INTO "Sources" VALUES
  ('All', 'every value', '', 'EXAMPLE values for the KOVA QuickStart. Toxicity values are revised from time to time: check each against the current U.S. EPA Regional Screening Levels (RSL) tables and IRIS before use.'),
  ('Arsenic', 'Oral RfD Water, Oral RfD Soil, Oral RfD Diet', '3E-4 mg/kg-day', 'U.S. EPA Integrated Risk Information System (IRIS), Arsenic, inorganic (CASRN 7440-38-2), chronic oral reference dose, as listed in the EPA RSL tables. IRIS has since reassessed inorganic arsenic: use the current value.'),
  ('Arsenic', 'Oral SF Water, Oral SF Soil, Oral SF Diet', '1.5 (mg/kg-day)^-1', 'U.S. EPA IRIS, Arsenic, inorganic, oral slope factor, as listed in the EPA RSL tables (the RSL soil ingestion levels further apply the default relative bioavailability of 0.6, which this example does not). IRIS has since reassessed inorganic arsenic: use the current value.'),
  ('Arsenic', 'Inhalation UR/SF Water, Inhalation UR/SF Soil', '4.3 (mg/m3)^-1', 'U.S. EPA IRIS inhalation unit risk 4.3E-3 per ug/m3, times 1000, as listed in the EPA RSL tables.'),
  ('Arsenic', 'Inhalation RfC Water, Inhalation RfC Soil', '1.5E-5 mg/m3', 'California EPA chronic reference exposure level (0.015 ug/m3), the inhalation value of the EPA RSL tables.'),
  ('Arsenic', 'Dermal RfD Water, Dermal RfD Soil, Dermal SF Water, Dermal SF Soil', 'the oral values', 'U.S. EPA RAGS Part E (EPA/540/R/99/005, 2004), Exhibit 4-1: gastrointestinal absorption of arsenic is high, so the oral values are used unadjusted (GIABS 1).'),
  ('Arsenic', 'ABS', '0.03', 'U.S. EPA RAGS Part E (2004), Exhibit 3-4: dermal absorption fraction from soil for arsenic.'),
  ('Arsenic', 'KP', '1E-3 cm/hr', 'U.S. EPA RAGS Part E (2004): the permeability constant recommended for inorganics.'),
  ('Arsenic', 'Wet BV, Dry BV, Milk BTF, Beef BTF, Fish BTF', 'empty', 'Not filled: no single published value could be named with confidence for this example; supply site-specific or literature values.'),
  ('Arsenic', 'VF, CSAT, HalfLife, External SF Soil, IEF, subchronic values', 'empty', 'Not applicable (arsenic is not volatile and not a radionuclide), or not filled: no subchronic value is named here.'),
  ('Lead', 'every toxicity value', 'empty', 'U.S. EPA derives no reference dose or slope factor for lead: lead is assessed with blood-lead models (IEUBK for children, the Adult Lead Methodology). The EPA RSL tables list soil screening levels from those models (400 mg/kg residential, 800 mg/kg industrial at the time of the 1994 and 1996 guidance; EPA lowered its residential soil lead guidance in 2024). The PRG table therefore shows NA for lead.'),
  ('Benzo(a)pyrene', 'Oral RfD Water, Oral RfD Soil, Oral RfD Diet', '3E-4 mg/kg-day', 'U.S. EPA IRIS, Benzo[a]pyrene (CASRN 50-32-8), 2017 assessment, chronic oral reference dose.'),
  ('Benzo(a)pyrene', 'Oral SF Water, Oral SF Soil, Oral SF Diet', '1 (mg/kg-day)^-1', 'U.S. EPA IRIS, Benzo[a]pyrene, 2017 assessment, oral slope factor. Benzo(a)pyrene acts by a mutagenic mode of action; the age-dependent adjustment factors the RSL tables apply are not part of this example.'),
  ('Benzo(a)pyrene', 'Inhalation UR/SF Water, Inhalation UR/SF Soil', '0.6 (mg/m3)^-1', 'U.S. EPA IRIS, Benzo[a]pyrene, 2017 assessment: inhalation unit risk 6E-4 per ug/m3, times 1000.'),
  ('Benzo(a)pyrene', 'Inhalation RfC Water, Inhalation RfC Soil', '2E-6 mg/m3', 'U.S. EPA IRIS, Benzo[a]pyrene, 2017 assessment, reference concentration.'),
  ('Benzo(a)pyrene', 'Dermal RfD Water, Dermal RfD Soil, Dermal SF Water, Dermal SF Soil', 'the oral values', 'U.S. EPA RAGS Part E (2004): the oral values used unadjusted (GIABS 1), as the EPA RSL tables do for this chemical.'),
  ('Benzo(a)pyrene', 'ABS', '0.13', 'U.S. EPA RAGS Part E (2004), Exhibit 3-4: dermal absorption fraction from soil for benzo(a)pyrene and other PAHs.'),
  ('Benzo(a)pyrene', 'KP, Wet BV, Dry BV, Milk BTF, Beef BTF, Fish BTF, CSAT', 'empty', 'Not filled: no single published value could be named with confidence for this example.'),
  ('Benzo(a)pyrene', 'VF', 'empty', 'Not volatile by the definition of the EPA RSL tables: no volatilization factor.'),
  ('All', 'PEF', '1.359344E+9 m3/kg', 'U.S. EPA RSL User''s Guide: the default particulate emission factor.'),
  ('All', 'CAS', 'with hyphens', 'CAS numbers are written with hyphens, as QuickStartSamples.csv and laboratories write them. KOVA then matches by name and offers the contaminants as Partial Match (see the help of the set-up).');
