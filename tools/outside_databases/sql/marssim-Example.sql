-- The worked example of a MARSSIM set-up file, for the QuickStart's soil contaminants, built
-- on the template (marssim.sql). MARSSIM derives guideline levels (DCGLs) for radionuclides;
-- for the chemical contaminants of the QuickStart the example uses as DCGLw the residential
-- soil screening levels of the U.S. EPA Regional Screening Levels (RSL) tables. The other
-- columns belong to the survey design of the site (MARSSIM, NUREG-1575 Rev. 1, chapter 5) and
-- are left empty. The table "Sources" names each value's source. These are EXAMPLE values:
-- replace them with the guideline levels of your site before any real use.
INSERT INTO "MARSSIM" ("Radionuclide", "CAS", "DCGLw") VALUES
  ('Arsenic', '7440-38-2', 0.68),
  ('Lead', '7439-92-1', 400);
CREATE TABLE "Sources" ("Radionuclide" TEXT, "Column" TEXT, "Source" TEXT);
INSERT INTO "Sources" VALUES
  ('All', 'all', 'EXAMPLE values for the KOVA QuickStart. Replace them with the guideline levels that apply to the site.'),
  ('Arsenic', 'DCGLw', 'EPA RSL table, Arsenic, inorganic: residential soil 0.68 mg/kg (target cancer risk 1E-06), used here as the guideline level.'),
  ('Lead', 'DCGLw', 'EPA RSL table, Lead and compounds: residential soil 400 mg/kg (OSWER Directive 9355.4-12, 1994); EPA lowered its residential soil lead guidance in 2024.'),
  ('All', 'DCGLemc, LBGR, Sigma, AF, Alpha, Beta', 'Not filled: these belong to the survey design of the site (MARSSIM, NUREG-1575 Rev. 1, chapter 5): the elevated measurement comparison level from the area factor, the lower bound of the gray region, the standard deviation of the survey unit and the decision error rates.');
