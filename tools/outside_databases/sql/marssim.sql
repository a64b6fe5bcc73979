-- A MARSSIM set-up file for the MARSSIM analysis set-up (Zarn DCGL Screens): the empty
-- template. The set-up imports the table "MARSSIM": one row per radionuclide or contaminant,
-- its name in the first column (matched with the project's contaminants by name) and its CAS
-- number in the second; every other column is one analysis value that the screening compares
-- the representative concentrations with. The MARSSIM windows read the columns "DCGLw",
-- "DCGLemc", "LBGR", "Sigma", "AF" (area factor), "Alpha" and "Beta" by these names, in the
-- units of the samples.
CREATE TABLE "MARSSIM" ("Radionuclide" TEXT, "CAS" TEXT, "DCGLw" REAL, "DCGLemc" REAL, "LBGR" REAL,
  "Sigma" REAL, "AF" REAL, "Alpha" REAL, "Beta" REAL);
