# Reference values of the test of nodes on a sample far from the coordinates' origin
# (a site near x = 500,000, y = 4,200,000), computed with gstat. Run from this folder:
#   Rscript coincidence_far_from_origin.R
# It prints, for a node at a sample's own place and for a node 1 mm east of it, the
# estimate and variance of ordinary kriging with a nugget; the test holds the printed
# values. At the sample's place kriging gives the sample's value and no variance; 1 mm off
# the nugget makes the estimate a weighted mean of the neighbours.
suppressPackageStartupMessages(library(gstat))
samples <- data.frame(x = c(500010, 500040, 500025, 500060, 500005),
                      y = c(4200020, 4200030, 4200060, 4200055, 4200070),
                      v = c(7, 9, 5, 8, 6))
nodes <- data.frame(x = c(500010, 500010.001), y = c(4200020, 4200020))
k <- krige(v ~ 1, locations = ~x + y, data = samples, newdata = nodes,
           model = vgm(1, "Sph", 60, nugget = 0.5), nmax = 16, maxdist = 500, debug.level = 0)
cat(sprintf("%.17g %.17g\n", k$var1.pred, k$var1.var), sep = "")
