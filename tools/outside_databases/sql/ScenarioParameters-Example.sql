-- The worked example of the exposure scenario parameters database: the U.S. EPA standard
-- default exposure factors for the residential and the industrial (composite worker)
-- receptor, in the units the pathway models compute with, built on the template
-- (ScenarioParameters.sql). The "Source" of each row names where its value comes from. Rows
-- that no standard default covers are left empty and say so: the recreational, excavation and
-- agricultural scenarios, sediment, food and farming are site-specific. These are EXAMPLE
-- values: replace them with the values of your site and the current guidance before real use.
UPDATE "ScenarioVersion" SET "Note" = 'EXAMPLE FILE: U.S. EPA standard default exposure factors for the KOVA QuickStart, each row naming its source. Replace them with site-specific and current values before real use.';

-- Residential soil: the resident of the 2014 update of the standard default exposure factors
-- (child 0-6 years and adult), as the EPA Regional Screening Levels (RSL) use them.
UPDATE "Residential Soil" SET "Value" = CASE "TableIndexer"
    WHEN 1 THEN 0.07 WHEN 2 THEN 80 WHEN 3 THEN 20 WHEN 4 THEN 100 WHEN 5 THEN 0.6032
    WHEN 6 THEN 15 WHEN 7 THEN 6 WHEN 8 THEN 200 WHEN 9 THEN 350 WHEN 10 THEN 1
    WHEN 13 THEN 20 WHEN 14 THEN 70 WHEN 15 THEN 26 END,
  "Source" = CASE "TableIndexer"
    WHEN 1 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014), standard default exposure factors: adult resident soil adherence factor 0.07 mg/cm2 (KOVA''s dermal model takes the adult receptor).'
    WHEN 2 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult body weight 80 kg.'
    WHEN 3 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident exposure duration 20 years.'
    WHEN 4 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident soil ingestion rate 100 mg/day.'
    WHEN 5 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident skin surface area exposed to soil 6032 cm2, entered in m2.'
    WHEN 6 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): child body weight 15 kg.'
    WHEN 7 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): child resident exposure duration 6 years.'
    WHEN 8 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): child resident soil ingestion rate 200 mg/day.'
    WHEN 9 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): resident exposure frequency 350 days/year.'
    WHEN 10 THEN 'U.S. EPA RAGS Part A (EPA/540/1-89/002, 1989), soil ingestion intake: fraction ingested from the contaminated source, 1 (all of it).'
    WHEN 11 THEN 'Not filled: radionuclides only; no standard default is named for this example.'
    WHEN 12 THEN 'Not filled: radionuclides only; no standard default is named for this example.'
    WHEN 13 THEN 'U.S. EPA OSWER Directive 9285.6-03 (1991), standard default exposure factors: residential inhalation rate 20 m3/day (used by the radionuclide inhalation model).'
    WHEN 14 THEN 'U.S. EPA RAGS Part A (1989): averaging time for carcinogens, a lifetime of 70 years (kept by the 2014 update).'
    WHEN 15 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): resident exposure duration 26 years (child 6 and adult 20), used by inhalation, dermal contact and external gamma.'
  END;

-- Industrial soil: the composite worker of the 2014 update. A worker has no child years, so
-- rows 6 to 8 are empty and add nothing to the soil ingestion intake.
UPDATE "Industrial Soil" SET "Value" = CASE "TableIndexer"
    WHEN 1 THEN 0.12 WHEN 2 THEN 80 WHEN 3 THEN 25 WHEN 4 THEN 100 WHEN 5 THEN 0.3527
    WHEN 9 THEN 250 WHEN 10 THEN 1 WHEN 13 THEN 20 WHEN 14 THEN 70 WHEN 15 THEN 25 END,
  "Source" = CASE "TableIndexer"
    WHEN 1 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker soil adherence factor 0.12 mg/cm2.'
    WHEN 2 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): worker body weight 80 kg.'
    WHEN 3 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker exposure duration 25 years.'
    WHEN 4 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker soil ingestion rate 100 mg/day.'
    WHEN 5 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker skin surface area exposed to soil 3527 cm2, entered in m2.'
    WHEN 6 THEN 'Empty: a worker has no child years.'
    WHEN 7 THEN 'Empty: a worker has no child years.'
    WHEN 8 THEN 'Empty: a worker has no child years.'
    WHEN 9 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker exposure frequency 250 days/year.'
    WHEN 10 THEN 'U.S. EPA RAGS Part A (1989): fraction ingested from the contaminated source, 1.'
    WHEN 11 THEN 'Not filled: radionuclides only; no standard default is named for this example.'
    WHEN 12 THEN 'Not filled: radionuclides only; no standard default is named for this example.'
    WHEN 13 THEN 'U.S. EPA OSWER Directive 9285.6-03 (1991): worker inhalation rate 20 m3/workday.'
    WHEN 14 THEN 'U.S. EPA RAGS Part A (1989): averaging time for carcinogens, 70 years.'
    WHEN 15 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): composite worker exposure duration 25 years.'
  END;

-- Residential water used as tap water (groundwater and surface water alike): the adult
-- resident of the 2014 update. KOVA's water pathways take one receptor.
UPDATE "Residential Groundwater" SET "Value" = CASE "TableIndexer"
    WHEN 1 THEN 80 WHEN 2 THEN 1.9652 WHEN 3 THEN 70 WHEN 4 THEN 20 WHEN 5 THEN 350
    WHEN 6 THEN 0.71 WHEN 9 THEN 20 WHEN 10 THEN 2.5 END,
  "Source" = CASE "TableIndexer"
    WHEN 1 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult body weight 80 kg.'
    WHEN 2 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident skin surface area exposed to water 19652 cm2, entered in m2.'
    WHEN 3 THEN 'U.S. EPA RAGS Part A (1989): averaging time for carcinogens, 70 years.'
    WHEN 4 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident exposure duration 20 years.'
    WHEN 5 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): resident exposure frequency 350 days/year.'
    WHEN 6 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult shower and bath event time 0.71 hour/event, one event a day.'
    WHEN 7 THEN 'Not filled: fish ingestion is site-specific.'
    WHEN 8 THEN 'Not filled: fish ingestion is site-specific.'
    WHEN 9 THEN 'U.S. EPA OSWER Directive 9285.6-03 (1991): residential inhalation rate 20 m3/day (used by the radionuclide inhalation model).'
    WHEN 10 THEN 'U.S. EPA OSWER Directive 9200.1-120 (2014): adult resident drinking water ingestion rate 2.5 L/day.'
    WHEN 11 THEN 'Not filled: fish ingestion is site-specific.'
  END;
UPDATE "Residential Surfacewater" SET ("Value", "Source") =
  (SELECT g."Value", g."Source" FROM "Residential Groundwater" AS g WHERE g."TableIndexer" = "Residential Surfacewater"."TableIndexer");

-- The tables no standard default covers say so in every row.
UPDATE "Food Ingestion" SET "Source" = 'Not filled: produce, milk and beef intake are site-specific (see the U.S. EPA Exposure Factors Handbook, 2011).';
UPDATE "Residential Sediment" SET "Source" = 'Not filled: no standard default exposure factors cover sediment; set site-specific values.';
UPDATE "Industrial Sediment" SET "Source" = 'Not filled: no standard default exposure factors cover sediment; set site-specific values.';
UPDATE "Industrial Surfacewater" SET "Source" = 'Not filled: no standard default is named for a worker drinking water in this example.';
UPDATE "Industrial Groundwater" SET "Source" = 'Not filled: no standard default is named for a worker drinking water in this example.';
UPDATE "Recreational Soil" SET "Source" = 'Not filled: the recreational scenario is site-specific.';
UPDATE "Recreational Sediment" SET "Source" = 'Not filled: the recreational scenario is site-specific.';
UPDATE "Recreational Surfacewater" SET "Source" = 'Not filled: the recreational scenario is site-specific.';
UPDATE "Recreational Groundwater" SET "Source" = 'Not filled: the recreational scenario is site-specific.';
UPDATE "Excavation Soil" SET "Source" = 'Not filled: the excavation (construction worker) scenario is site-specific (see U.S. EPA OSWER 9355.4-24, 2002).';
UPDATE "Excavation Sediment" SET "Source" = 'Not filled: the excavation scenario is site-specific.';
UPDATE "Excavation Surfacewater" SET "Source" = 'Not filled: the excavation scenario is site-specific.';
UPDATE "Excavation Groundwater" SET "Source" = 'Not filled: the excavation scenario is site-specific.';
UPDATE "Agricultural Soil" SET "Source" = 'Not filled: the agricultural scenario is site-specific.';
UPDATE "Agricultural Sediment" SET "Source" = 'Not filled: the agricultural scenario is site-specific.';
UPDATE "Agricultural Surfacewater" SET "Source" = 'Not filled: the agricultural scenario is site-specific.';
UPDATE "Agricultural Groundwater" SET "Source" = 'Not filled: the agricultural scenario is site-specific.';
UPDATE "Residential Farming Soil" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Residential Farming Sediment" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Residential Farming Surfacewater" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Residential Farming Groundwater" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Agricultural Farming Soil" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Agricultural Farming Sediment" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Agricultural Farming Surfacewater" SET "Source" = 'Not filled: farming parameters are site-specific.';
UPDATE "Agricultural Farming Groundwater" SET "Source" = 'Not filled: farming parameters are site-specific.';
