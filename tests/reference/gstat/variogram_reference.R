# Reference experimental variograms of the estimation test samples, computed with gstat.
# Run from this folder: Rscript variogram_reference.R
# Lag l = 2 .. nlag + 2 of the program is gstat's bin l - 1 with boundaries
# xlag * (0:nlag + 0.5) prefixed by 0 (lag tolerance = half a lag).
suppressPackageStartupMessages({ library(sp); library(gstat) })
samples <- read.csv("../../fixtures/estimation/samples.csv")
coordinates(samples) <- ~x + y
b <- c(0, 4 * (0:10 + 0.5))
omni <- variogram(v ~ 1, samples, boundaries = b)
dir <- variogram(v ~ 1, samples, boundaries = b, alpha = 30, tol.hor = 22.5)
ind <- variogram(I(v <= 9) ~ 1, samples, boundaries = b)
out <- rbind(data.frame(kind = "omni", np = omni$np, dist = omni$dist, gamma = omni$gamma),
             data.frame(kind = "dir30", np = dir$np, dist = dir$dist, gamma = dir$gamma),
             data.frame(kind = "ind9", np = ind$np, dist = ind$dist, gamma = ind$gamma))
options(digits = 15)
write.csv(format(out, digits = 17), "../../fixtures/estimation/gstat_variograms.csv", row.names = FALSE, quote = FALSE)
