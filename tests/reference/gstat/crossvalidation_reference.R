# Reference leave-one-out cross validation of the estimation test samples, computed with
# gstat. Run from this folder: Rscript crossvalidation_reference.R
# The program's error is the estimate minus the sample value, i.e. minus gstat's residual.
suppressPackageStartupMessages({ library(sp); library(gstat) })
samples <- read.csv("../../fixtures/estimation/samples.csv")
coordinates(samples) <- ~x + y
n <- nrow(samples)
ok <- krige.cv(v ~ 1, samples, model = vgm(1.2, "Sph", 30, nugget = 0.3), nmax = 16, maxdist = 25,
               nfold = n, verbose = FALSE)
okln <- krige.cv(log(v) ~ 1, samples, model = vgm(0.15, "Exp", 12, nugget = 0.02), nmax = 20,
                 maxdist = 30, nfold = n, verbose = FALSE)
# A search radius well inside the data's extent (the estimate sees only nearby samples).
ok10 <- krige.cv(v ~ 1, samples, model = vgm(1.2, "Sph", 30, nugget = 0.3), nmax = 16, maxdist = 10,
                 nfold = n, verbose = FALSE)
idw2 <- krige.cv(v ~ 1, samples, set = list(idp = 2), nmax = 12, maxdist = 40, nfold = n, verbose = FALSE)
m <- okln$var1.pred; s2 <- okln$var1.var
out <- data.frame(ok_error = -ok$residual,
                  ln_error = exp(m + s2 / 2) - samples$v,
                  idw2_error = -idw2$residual,
                  ok10_error = -ok10$residual)
options(digits = 15)
write.csv(format(out, digits = 17), "../../fixtures/estimation/gstat_crossvalidation.csv", row.names = FALSE,
          quote = FALSE)
