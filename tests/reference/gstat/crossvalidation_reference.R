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
# Indicator kriging at three cutoffs, the first and the last with one model: each cutoff's
# indicators I(v <= cutoff) cross-validated by krige.cv, the order relations corrected
# (clipped to [0, 1], then the mean of the upward and the downward correction), and the
# local distribution (linear between the smallest and the largest of the other samples
# and the cutoffs) reduced to its mean and its median.
cuts <- c(5.2, 7.8, 11.1)
models <- list(vgm(0.2, "Sph", 20, nugget = 0.05), vgm(0.15, "Exp", 15, nugget = 0.05),
               vgm(0.2, "Sph", 20, nugget = 0.05))
F <- sapply(seq_along(cuts), function(k) {
  samples$ind <- as.numeric(samples$v <= cuts[k])
  krige.cv(ind ~ 1, samples, model = models[[k]], nmax = 16, maxdist = 25, nfold = n,
           verbose = FALSE)$var1.pred
})
correct <- function(f) {
  f <- pmin(pmax(f, 0), 1)
  (cummax(f) + rev(cummin(rev(f)))) / 2
}
reduce <- function(i) {
  if (any(is.na(F[i, ]))) return(c(NA, NA))
  others <- samples$v[-i]
  z <- c(min(min(others), cuts[1]), cuts, max(max(others), cuts[length(cuts)]))
  f <- c(0, correct(F[i, ]), 1)
  mean <- sum(diff(f) * (z[-1] + z[-length(z)]) / 2)
  j <- which(f >= 0.5)[1]
  median <- z[j - 1] + (z[j] - z[j - 1]) * (0.5 - f[j - 1]) / (f[j] - f[j - 1])
  c(mean, median)
}
ik <- t(sapply(seq_len(n), reduce))
m <- okln$var1.pred; s2 <- okln$var1.var
out <- data.frame(ok_error = -ok$residual,
                  ln_error = exp(m + s2 / 2) - samples$v,
                  idw2_error = -idw2$residual,
                  ok10_error = -ok10$residual,
                  ik_mean_error = ik[, 1] - samples$v,
                  ik_median_error = ik[, 2] - samples$v)
options(digits = 15)
write.csv(format(out, digits = 17), "../../fixtures/estimation/gstat_crossvalidation.csv", row.names = FALSE,
          quote = FALSE)
