# Reference rose tables of the estimation test samples, computed with gstat.
# Run from this folder: Rscript rose_reference.R
# Each azimuth d = 0..N (180 d / N degrees clockwise from north, tolerance 22.5) gets
# gstat's directional variogram with the program's lags: lag length 4, 10 lags, lag
# tolerance 2, i.e. boundaries 0, 4 * (0:10 + 0.5); gstat has no bandwidth, so the program
# runs these with an unlimited one. The lags of every azimuth are then resampled as the
# rose does: 75 steps up to the largest mean lag distance of all azimuths, linear from
# the origin through the lags, -1 beyond an azimuth's largest lag, 0 for an azimuth
# without lags. Values are written unrounded; the test allows the table's rounding.
# Column indicator: 0 for the rose of the values, 1 for the indicator rose of v <= 9.
suppressPackageStartupMessages({ library(sp); library(gstat) })
samples <- read.csv("../../fixtures/estimation/samples.csv")
coordinates(samples) <- ~x + y
n <- 12
b <- c(0, 4 * (0:10 + 0.5))

at_lag <- function(h, dist, gamma) {
  if (length(dist) == 0) return(0)
  i <- which(dist >= h)
  if (length(i) == 0) return(-1)
  i <- i[1]
  l0 <- if (i == 1) 0 else dist[i - 1]
  v0 <- if (i == 1) 0 else gamma[i - 1]
  gamma[i] + (h - dist[i]) * (gamma[i] - v0) / (dist[i] - l0)
}

rose <- function(formula) {
  lags <- lapply(0:n, function(d) {
    v <- variogram(formula, samples, boundaries = b, cutoff = max(b), alpha = 180 * d / n, tol.hor = 22.5)
    v <- v[v$np > 0 & (v$dist > 0 | v$gamma > 0), ]
    list(dist = v$dist, gamma = v$gamma)
  })
  largest <- max(unlist(lapply(lags, function(l) l$dist)))
  step <- largest / 75
  rows <- list()
  for (d in 0:n)
    for (k in 1:75)
      rows[[length(rows) + 1]] <- data.frame(azimuth = d, column = k,
                                             value = at_lag(k * step, lags[[d + 1]]$dist, lags[[d + 1]]$gamma))
  do.call(rbind, rows)
}

out <- rbind(cbind(indicator = 0, rose(v ~ 1)), cbind(indicator = 1, rose(I(v <= 9) ~ 1)))
write.csv(format(out, digits = 17), "../../fixtures/producers/gstat_rose.csv", row.names = FALSE, quote = FALSE)
