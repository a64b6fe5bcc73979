# Reference values of the probability map tests, computed with gstat. Run from this folder:
#   Rscript probability_reference.R
# Same samples, grid, models and searches as estimation_reference.R; writes
# ../../fixtures/producers/gstat_probability.csv with, per block, the probability that the
# true value exceeds the goal g = 8: 1 - pnorm((g - pred) / sqrt(var)) for ordinary kriging
# of v, and 1 - pnorm((log(g) - m) / sqrt(s2)) for ordinary kriging of log(v).
suppressPackageStartupMessages({ library(sp); library(gstat) })
samples <- read.csv("../../fixtures/estimation/samples.csv")
grid <- expand.grid(x = 0.5 + 0:59, y = 0.5 + 0:54)
coordinates(samples) <- ~x + y
coordinates(grid) <- ~x + y
g <- 8
ok <- krige(v ~ 1, samples, grid, model = vgm(1.2, "Sph", 30, nugget = 0.3), nmax = 16, maxdist = 25,
            debug.level = 0)
okln <- krige(log(v) ~ 1, samples, grid, model = vgm(0.15, "Exp", 12, nugget = 0.02), nmax = 20,
              maxdist = 30, debug.level = 0)
out <- data.frame(x = coordinates(grid)[, 1], y = coordinates(grid)[, 2],
                  ok_p8 = 1 - pnorm((g - ok$var1.pred) / sqrt(ok$var1.var)),
                  ln_p8 = 1 - pnorm((log(g) - okln$var1.pred) / sqrt(okln$var1.var)))
write.csv(format(out, digits = 17), "../../fixtures/producers/gstat_probability.csv", row.names = FALSE,
          quote = FALSE)
