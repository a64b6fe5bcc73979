-- A file of custom screening values for the custom analysis set-up: the empty template. The
-- set-up imports one table of the file, chosen by the analyst: here "Screening Values". Each
-- row is one contaminant; the analyst says which column holds the names and which the CAS
-- numbers, and every other column is one screening value, named as the analysis shows it.
-- Units are those of the samples (mg/kg for soil). Column names hold no periods, asterisks,
-- exclamation points, double quotation marks, accents grave or square brackets (round ones are
-- allowed, as below), and do not begin with a digit; "TableIndexer" and "kovaCasNumbers" are
-- KOVA's own and are left out of the import.
CREATE TABLE "Screening Values" ("Contaminant" TEXT, "CAS" TEXT, "Residential Soil (mg/kg)" REAL,
  "Industrial Soil (mg/kg)" REAL);
