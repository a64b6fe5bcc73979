# Reference values for the variography layer, computed with gstat.
# Run from this folder:  Rscript make_reference.R
# (Debian: apt-get install r-base-core r-cran-gstat). Writes samples.csv,
# variograms.csv and fits.csv; the C++ tests read these files, so R is not needed to
# run them.
suppressPackageStartupMessages({
  library(sp)
  library(gstat)
})
options(digits = 17)

set.seed(4242)
n <- 90
x <- runif(n, 0, 100)
y <- runif(n, 0, 100)
z <- runif(n, 0, 20)
# correlated bumps + noise, no trend; all values positive
v <- 20 + 4 * sin(x / 9) * cos(y / 11) + 0.1 * z + rnorm(n, 0, 0.8)
samples <- data.frame(x = x, y = y, z = z, v = v)
write.csv(samples, "samples.csv", row.names = FALSE)

d2 <- samples
coordinates(d2) <- ~x + y
d3 <- samples
coordinates(d3) <- ~x + y + z

nlag <- 10
xlag <- 8
bounds <- c(0, xlag * (0:nlag + 0.5))
cut <- median(v)

one <- function(name, vg) {
  data.frame(case = name, bin = findInterval(vg$dist, bounds), np = vg$np, dist = vg$dist, gamma = vg$gamma)
}
rows <- rbind(
  one("omni", variogram(v ~ 1, d2, boundaries = bounds)),
  one("azimuth30", variogram(v ~ 1, d2, boundaries = bounds, alpha = 30, tol.hor = 22.5)),
  one("azimuth120", variogram(v ~ 1, d2, boundaries = bounds, alpha = 120, tol.hor = 22.5)),
  one("indicator", variogram(I(v <= cut) ~ 1, d2, boundaries = bounds)),
  one("omni3d", variogram(v ~ 1, d3, boundaries = bounds))
)
write.csv(rows, "variograms.csv", row.names = FALSE)
write.csv(data.frame(nlag = nlag, xlag = xlag, cut = cut), "settings.csv", row.names = FALSE)

# Model fits (gstat fit.method 7: weights N / h^2) on the omnidirectional variogram with
# its distances rounded to 3 and its values to 5 decimals, as the program hands them on.
vo <- variogram(v ~ 1, d2, boundaries = bounds)
vo$dist <- round(vo$dist, 3)
vo$gamma <- round(vo$gamma, 5)
wsse <- function(fit) {
  g <- variogramLine(fit, dist_vector = vo$dist)$gamma
  sum(vo$np / vo$dist^2 * (vo$gamma - g)^2)
}
fits <- list()
add <- function(name, model) {
  f <- fit.variogram(vo, model, fit.method = 7)
  nug <- f[f$model == "Nug", ]
  st <- f[f$model != "Nug", ]
  st <- st[order(st$range), ]
  fits[[length(fits) + 1]] <<- data.frame(
    case = name, nugget = if (nrow(nug) > 0) nug$psill[1] else 0,
    model1 = as.character(st$model[1]), psill1 = st$psill[1], range1 = st$range[1],
    model2 = if (nrow(st) > 1) as.character(st$model[2]) else "",
    psill2 = if (nrow(st) > 1) st$psill[2] else 0, range2 = if (nrow(st) > 1) st$range[2] else 0,
    sserr = attr(f, "SSErr"), wsse = wsse(f))
}
add("Sph", vgm(6, "Sph", 30, 1))
add("Exp", vgm(6, "Exp", 10, 1))
add("Gau", vgm(6, "Gau", 15, 1))
add("SphExp", vgm(3, "Sph", 15, add.to = vgm(3, "Exp", 30, 1)))
write.csv(do.call(rbind, fits), "fits.csv", row.names = FALSE)
write.csv(data.frame(bin = findInterval(vo$dist, bounds), np = vo$np, dist = vo$dist, gamma = vo$gamma),
          "fitlags.csv", row.names = FALSE)
