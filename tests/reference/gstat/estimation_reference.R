# Reference values of the estimation tests, computed with gstat. Run from this folder:
#   Rscript estimation_reference.R
# It writes ../../fixtures/estimation/samples.csv (x, y, v) and
# ../../fixtures/estimation/gstat_grid.csv (block centres and the estimates of each method).
suppressPackageStartupMessages({ library(sp); library(gstat) })
set.seed(20261217)
n <- 80
x <- runif(n, 0, 60) + 0.123
y <- runif(n, 0, 55) + 0.077
v <- exp(1 + 0.02 * x + 0.015 * y + 0.3 * sin(x / 7) + rnorm(n, 0, 0.25))
# Rounded so that the CSV holds exactly the values gstat used.
samples <- data.frame(x = round(x, 6), y = round(y, 6), v = round(v, 6))
write.csv(samples, "../../fixtures/estimation/samples.csv", row.names = FALSE)

# The block centres of a 60 x 55 grid of unit blocks whose south-west corner is (0, 0).
grid <- expand.grid(x = 0.5 + 0:59, y = 0.5 + 0:54)
coordinates(samples) <- ~x + y
coordinates(grid) <- ~x + y

model <- vgm(1.2, "Sph", 30, nugget = 0.3)
ok <- krige(v ~ 1, samples, grid, model = model, nmax = 16, maxdist = 25, debug.level = 0)
logmodel <- vgm(0.15, "Exp", 12, nugget = 0.02)
okln <- krige(log(v) ~ 1, samples, grid, model = logmodel, nmax = 20, maxdist = 30, debug.level = 0)
m <- okln$var1.pred; s2 <- okln$var1.var
idw2 <- idw(v ~ 1, samples, grid, idp = 2, nmax = 12, maxdist = 6, nmin = 3, debug.level = 0)
idw3 <- idw(v ~ 1, samples, grid, idp = 3, nmax = 8, maxdist = 40, debug.level = 0)
nn <- idw(v ~ 1, samples, grid, nmax = 1, debug.level = 0)
# Indicator kriging at one cutoff: ordinary kriging of the indicators, before any order
# correction; the tests compare the probability of exceeding the cutoff, 1 - clip(p, 0, 1).
ik <- krige(I(v <= 9) ~ 1, samples, grid, model = vgm(0.2, "Sph", 20, nugget = 0.05), nmax = 16,
            maxdist = 25, debug.level = 0)

out <- data.frame(x = coordinates(grid)[, 1], y = coordinates(grid)[, 2],
                  ok_pred = ok$var1.pred, ok_var = ok$var1.var,
                  ln_mean = exp(m + s2 / 2), ln_var = exp(2 * m + s2) * (exp(s2) - 1),
                  ln_p80 = exp(m + qnorm(0.8) * sqrt(s2)),
                  idw2 = idw2$var1.pred, idw3 = idw3$var1.pred, nn = nn$var1.pred,
                  ik9_exceed = 1 - pmin(pmax(ik$var1.pred, 0), 1))
options(digits = 15)
write.csv(format(out, digits = 17), "../../fixtures/estimation/gstat_grid.csv", row.names = FALSE, quote = FALSE)
