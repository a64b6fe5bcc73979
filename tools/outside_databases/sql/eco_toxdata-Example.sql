-- The worked example of the ecological parameters database, for the QuickStart's contaminants
-- (Arsenic and Lead of QuickStartSamples.csv, and benzo(a)pyrene as an organic), built on the
-- template (eco_toxdata.sql). The table "Sources" names where each value comes from; a cell
-- is left empty where no value could be named with confidence, and "Sources" says so. The
-- example covers the benchmark screening and gives four terrestrial receptors with the
-- exposure factors of the U.S. EPA Eco-SSL surrogate species (the "SSL" table), so that the
-- species editor has species to show, and the body weights of the four, so that the daily
-- dose window shows their soil ingestion doses; the terrestrial dose model's contaminant
-- parameters and the soil TRVs are not filled. These are EXAMPLE values: replace them with
-- current ones before use.
UPDATE "Ecological Benchmark Version" SET "Date" = '2026-12-29', "Note" = 'EXAMPLE FILE: published benchmarks for the KOVA QuickStart, with their sources in the table Sources. Replace them with current values before real use.';

UPDATE "Ecological Physical Parameters" SET "Value" = 0, "Source" = 'Site choice: 0 when the water data are total concentrations, 1 when they are dissolved.' WHERE "Parameter" = 'Water Type';
UPDATE "Ecological Physical Parameters" SET "Value" = 100, "Source" = 'The hardness at which the U.S. EPA National Recommended Water Quality Criteria tables state hardness-dependent criteria; replace it with the site''s hardness.' WHERE "Parameter" = 'Hardness';
UPDATE "Ecological Physical Parameters" SET "Value" = 7.8, "Source" = 'Site-specific: KOVA''s default pH, which it also takes when the value is missing; replace it with the site''s pH.' WHERE "Parameter" = 'pH';
UPDATE "Ecological Physical Parameters" SET "Value" = 0.01, "Source" = 'Site-specific: KOVA''s default organic carbon fraction (1 %), which it also takes when the value is missing; replace it with the site''s.' WHERE "Parameter" IN ('Sediment Organic Carbon content', 'Soil Organic Carbon content');

INSERT INTO "Ecological SO Benchmarks" ("Analyte", "casnum", "Eco-SSL Plants", "Eco-SSL Inverts", "Eco-SSL Avian", "Eco-SSL Mammalian") VALUES
  ('Arsenic', '7440-38-2', 18, NULL, 43, 46),
  ('Lead', '7439-92-1', 120, 1700, 11, 56),
  ('Benzo(a)pyrene', '50-32-8', NULL, 18, NULL, 1.1);

INSERT INTO "Ecological SW Benchmarks" ("Analyte", "casnum", "NAWQC- Acute", "NAWQC- Chronic") VALUES
  ('Arsenic', '7440-38-2', 0.34, 0.15),
  ('Lead', '7439-92-1', 0.065, 0.0025),
  ('Benzo(a)pyrene', '50-32-8', NULL, NULL);

INSERT INTO "Ecological SW Conversion Factors" ("Analyte", "CF Hardness Dependent", "Benchmark Hardness Dependent",
    "Acute CF b", "Acute CF m", "Chronic CF b", "Chronic CF m",
    "NAWQC Acute Hardness m", "NAWQC Acute Hardness b", "NAWQC Chronic Hardness m", "NAWQC Chronic Hardness b") VALUES
  ('Lead', 1, 1, 1.46203, 0.145712, 1.46203, 0.145712, 1.273, -1.460, 1.273, -4.705);

INSERT INTO "Ecological SD Benchmarks" ("Analyte", "casnum", "Organics", "Consensus TEC", "Consensus PEC") VALUES
  ('Arsenic', '7440-38-2', 0, 9.79, 33.0),
  ('Lead', '7439-92-1', 0, 35.8, 128),
  ('Benzo(a)pyrene', '50-32-8', 1, 0.150, 1.45);

-- The terrestrial receptors: the list the species editor offers, one name per row, and a row
-- of each in the four exposure tables. The Eco-SSL surrogate species' food ingestion rates,
-- diets and soil ingestion (as a fraction of the diet) fill the "SSL" table, with the body
-- weights of the four species (the dose model reads a body weight for every pathway); the sex
-- and age tables hold the species with their values left to the analyst.
UPDATE "Ecological Benchmark Hierarchies" SET "Terrestrial Receptors" = 'Meadow vole' WHERE rowid = 1;
UPDATE "Ecological Benchmark Hierarchies" SET "Terrestrial Receptors" = 'Short-tailed shrew' WHERE rowid = 2;
UPDATE "Ecological Benchmark Hierarchies" SET "Terrestrial Receptors" = 'Mourning dove' WHERE rowid = 3;
UPDATE "Ecological Benchmark Hierarchies" SET "Terrestrial Receptors" = 'American woodcock' WHERE rowid = 4;

INSERT INTO "Ecological Terrestrial Exposure Parameters SSL" ("CommonName", "Scientific Name",
    "Food Ingestion Rate (kg dw/kg BW day)", "Foliage Fraction", "Seed Fraction", "Earthworm Fraction",
    "Mammal Fraction", "Soil Fraction", "Area Usage Factor", "Body Weight (kg)") VALUES
  ('Meadow vole', 'Microtus pennsylvanicus', 0.0875, 1, 0, 0, 0, 0.032, 1, 0.044),
  ('Short-tailed shrew', 'Blarina brevicauda', 0.209, 0, 0, 1, 0, 0.030, 1, 0.015),
  ('Mourning dove', 'Zenaida macroura', 0.190, 0, 1, 0, 0, 0.139, 1, 0.126),
  ('American woodcock', 'Scolopax minor', 0.214, 0, 0, 1, 0, 0.164, 1, 0.191);
INSERT INTO "Ecological Terrestrial Exposure Parameters Female" ("CommonName", "Scientific Name")
  SELECT "CommonName", "Scientific Name" FROM "Ecological Terrestrial Exposure Parameters SSL";
INSERT INTO "Ecological Terrestrial Exposure Parameters Juvenile" ("CommonName", "Scientific Name")
  SELECT "CommonName", "Scientific Name" FROM "Ecological Terrestrial Exposure Parameters SSL";
INSERT INTO "Ecological Terrestrial Exposure Parameters Male" ("CommonName", "Scientific Name")
  SELECT "CommonName", "Scientific Name" FROM "Ecological Terrestrial Exposure Parameters SSL";

INSERT INTO "Ecological BIO Benchmarks" ("Analyte", "casnum") VALUES
  ('Arsenic', '7440-38-2'),
  ('Lead', '7439-92-1'),
  ('Benzo(a)pyrene', '50-32-8');

CREATE TABLE "Sources" ("Table" TEXT, "Analyte" TEXT, "Fields" TEXT, "Source" TEXT);
INSERT INTO "Sources" VALUES
  ('All', 'All', 'every value', 'EXAMPLE values for the KOVA QuickStart. Check each against the current publication before use.'),
  ('Ecological SO Benchmarks', 'Arsenic', 'Eco-SSL Plants, Eco-SSL Avian, Eco-SSL Mammalian', 'U.S. EPA Ecological Soil Screening Levels for Arsenic (OSWER Directive 9285.7-62, 2005): plants 18, birds 43, mammals 46 mg/kg dry weight. No soil invertebrate Eco-SSL was derived: the cell is empty.'),
  ('Ecological SO Benchmarks', 'Lead', 'Eco-SSL Plants, Eco-SSL Inverts, Eco-SSL Avian, Eco-SSL Mammalian', 'U.S. EPA Ecological Soil Screening Levels for Lead (OSWER Directive 9285.7-70, 2005): plants 120, soil invertebrates 1700, birds 11, mammals 56 mg/kg dry weight.'),
  ('Ecological SO Benchmarks', 'Benzo(a)pyrene', 'Eco-SSL Inverts, Eco-SSL Mammalian', 'U.S. EPA Ecological Soil Screening Levels for Polycyclic Aromatic Hydrocarbons (OSWER Directive 9285.7-78, 2007), the high molecular weight PAHs to which benzo(a)pyrene belongs: soil invertebrates 18, mammals 1.1 mg/kg dry weight. No plant or bird Eco-SSL was derived: those cells are empty.'),
  ('Ecological SO Benchmarks', 'All', 'dose model parameters and TRVs', 'Not filled: the terrestrial dose model''s parameters and the soil TRVs are left to the analyst.'),
  ('Ecological Terrestrial Exposure Parameters SSL', 'All', 'Food Ingestion Rate (kg dw/kg BW day), Foliage Fraction, Seed Fraction, Earthworm Fraction, Mammal Fraction, Soil Fraction, Area Usage Factor', 'U.S. EPA Guidance for Developing Ecological Soil Screening Levels (OSWER Directive 9285.7-55, revised 2005), Table 4.1, the surrogate species of the wildlife Eco-SSLs: meadow vole (herbivore) 0.0875 kg dw/kg BW/day, 100 % plants, soil 3.2 % of the diet; short-tailed shrew (insectivore) 0.209, 100 % earthworms, soil 3.0 %; mourning dove (granivore) 0.190, 100 % seeds, soil 13.9 %; American woodcock (insectivore) 0.214, 100 % earthworms, soil 16.4 %. The Eco-SSLs take the whole diet from the site: area usage factor 1.'),
  ('Ecological Terrestrial Exposure Parameters SSL', 'Meadow vole, Short-tailed shrew', 'Body Weight (kg)', 'Sample, B.E., D.M. Opresko and G.W. Suter II (1996), Toxicological Benchmarks for Wildlife: 1996 Revision, ES/ER/TM-86/R3, Oak Ridge National Laboratory, the body weights of its wildlife species: meadow vole 0.044 kg, short-tailed shrew 0.015 kg. The Eco-SSLs use no body weight (their food ingestion rates are per kg body weight), but KOVA''s dose model reads one for every pathway: without it no dose of the species can be computed.'),
  ('Ecological Terrestrial Exposure Parameters SSL', 'Mourning dove', 'Body Weight (kg)', 'Baskett, T.S., M.W. Sayre, R.E. Tomlinson and R.E. Mirarchi (eds.) (1993), Ecology and Management of the Mourning Dove, Stackpole Books, p. 139 (after Nelson and Martin 1953 and Jenkins 1955): adult males average 4.6 oz (0.130 kg) and adult females 4.3 oz (0.122 kg) over the year; the example takes the mean of the two, 0.126 kg.'),
  ('Ecological Terrestrial Exposure Parameters SSL', 'American woodcock', 'Body Weight (kg)', 'Keppie, D.M. and R.M. Whiting Jr. (1994), American Woodcock (Scolopax minor), The Birds of North America No. 100: adult males weigh 116 to 219 g and adult females 151 to 279 g; the example takes the mean of the middles of the two ranges, 0.191 kg.'),
  ('Ecological Terrestrial Exposure Parameters SSL', 'All', 'Range, Prey fractions, Adherence Factor, Inhalation Rate (m3/d), Surface Area (cm2)', 'Not filled: the Eco-SSLs give no range and use no dermal or inhalation factor; none of these species eats mammals, so the prey diet is not used.'),
  ('Ecological Terrestrial Exposure Parameters Female, Juvenile, Male', 'All', 'every value', 'Not filled: the sex and age tables name the same species; their values are site-specific (the U.S. EPA Wildlife Exposure Factors Handbook, EPA/600/R-93/187, 1993, gives them by sex and age).'),
  ('Ecological SW Benchmarks', 'Arsenic', 'NAWQC- Acute, NAWQC- Chronic', 'U.S. EPA National Recommended Water Quality Criteria, aquatic life, freshwater: arsenic CMC 340 ug/L and CCC 150 ug/L (dissolved), entered in mg/L.'),
  ('Ecological SW Benchmarks', 'Lead', 'NAWQC- Acute, NAWQC- Chronic', 'U.S. EPA National Recommended Water Quality Criteria, freshwater: lead CMC 65 ug/L and CCC 2.5 ug/L (dissolved) at a hardness of 100 mg/L, entered in mg/L; KOVA adjusts them to the site''s hardness with the equations of the conversion factors table.'),
  ('Ecological SW Benchmarks', 'Benzo(a)pyrene', 'NAWQC- Acute, NAWQC- Chronic', 'Empty: the national recommended criteria give no aquatic life criterion for benzo(a)pyrene.'),
  ('Ecological SW Conversion Factors', 'Lead', 'all', 'U.S. EPA National Recommended Water Quality Criteria, Appendix B: lead CMC = exp(1.273 ln(hardness) - 1.460) x CF, CCC = exp(1.273 ln(hardness) - 4.705) x CF, CF = 1.46203 - 0.145712 ln(hardness) for both.'),
  ('Ecological SD Benchmarks', 'All', 'Consensus TEC, Consensus PEC', 'MacDonald, Ingersoll and Berger (2000), Development and evaluation of consensus-based sediment quality guidelines for freshwater ecosystems, Archives of Environmental Contamination and Toxicology 39:20-31: threshold and probable effect concentrations in mg/kg dry weight (arsenic 9.79 and 33.0, lead 35.8 and 128, benzo(a)pyrene 0.150 and 1.45).'),
  ('Ecological BIO Benchmarks', 'All', 'benchmarks', 'Not filled: no tissue residue benchmark is named for this example.'),
  ('Ecological Physical Parameters', 'All', 'Value', 'See the table itself: the water type and the hardness are choices for the example, the pH and the organic carbon fractions are KOVA''s defaults; all are site-specific.'),
  ('All', 'All', 'casnum', 'CAS numbers are written with hyphens, as QuickStartSamples.csv writes them; KOVA then matches by name and offers the contaminants as Partial Match.');
