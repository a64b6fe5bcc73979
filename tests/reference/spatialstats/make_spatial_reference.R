# Reference values of the local indicators and Ripley's counts for the library's tests,
# computed with spdep and base R from the definitions, never from the library's code.
#
#   Rscript tests/reference/spatialstats/make_spatial_reference.R tests/reference/spatialstats
#
# Grids (cell coordinates built by repeated addition of the resolution, columns fastest,
# then rows, then layers):
#   2D: nx 9, ny 7, begin (0.5, 1.25), resolution (2.5, 2.75), radius 5.2
#   3D: nx 6, ny 5, begin (0, 0), resolution (3, 3.5), depths 1, 3.5, 6, radius 4.5
# For a cell with neighbour set N (k = |N| samples within the radius), the cell's local
# Moran's I and Geary's C are spdep's global statistics over a listw in which only the
# members of N are linked, as a clique with binary weights:
#   moran(z, lw, n = n, S0 = Szero(lw), zero.policy = TRUE)$I
#   geary(z, lw, n = n, n1 = n - 1, S0 = Szero(lw), zero.policy = TRUE)$C
# checked against sum(localmoran(z, lw, mlvar = TRUE)[N, "Ii"]) / (k (k - 1)),
# sum(localC(z, lw)[N]) / (2 k (k - 1)) and the closed forms var(z[N]) / var(z) and
# ((mean(z[N]) - mean(z))^2 - var(z[N]) / k) / mean((z - mean(z))^2).
# Moran's I product / u = moran(z[N], clique(k), n = k, S0 = k (k - 1))$I = -1 / (k - 1).
suppressPackageStartupMessages(library(spdep))
args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) > 0) args[1] else "."
set.seed(2026)

axis <- function(begin, res, n) {
  v <- numeric(n); v[1] <- begin
  if (n > 1) for (i in 2:n) v[i] <- v[i - 1] + res
  v
}
cells <- function(nx, ny, xb, yb, xr, yr, depths) {
  X <- axis(xb, xr, nx); Y <- axis(yb, yr, ny)
  g <- expand.grid(c = 1:nx, r = 1:ny, l = seq_along(depths))
  data.frame(x = X[g$c], y = Y[g$r], z = depths[g$l])
}
fmt <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
clique_lw <- function(n, members) {
  nb <- vector("list", n)
  for (i in seq_len(n)) nb[[i]] <- 0L
  for (i in members) nb[[i]] <- as.integer(setdiff(members, i))
  class(nb) <- "nb"
  attr(nb, "region.id") <- as.character(seq_len(n))
  nb2listw(nb, style = "B", zero.policy = TRUE)
}
local_stats <- function(z, members) {
  n <- length(z); k <- length(members)
  if (k < 2) return(c(NA, NA, NA))
  lw <- clique_lw(n, members)
  I <- moran(z, lw, n = n, S0 = Szero(lw), zero.policy = TRUE)$I
  C <- geary(z, lw, n = n, n1 = n - 1, S0 = Szero(lw), zero.policy = TRUE)$C
  Isum <- sum(localmoran(z, lw, zero.policy = TRUE, mlvar = TRUE)[members, "Ii"]) / (k * (k - 1))
  Csum <- sum(localC(z, lw, zero.policy = TRUE)[members]) / (2 * k * (k - 1))
  Iclosed <- ((mean(z[members]) - mean(z))^2 - var(z[members]) / k) / mean((z - mean(z))^2)
  Cclosed <- var(z[members]) / var(z)
  stopifnot(isTRUE(all.equal(I, Isum, tolerance = 1e-12)), isTRUE(all.equal(I, Iclosed, tolerance = 1e-12)),
            isTRUE(all.equal(C, Csum, tolerance = 1e-12)), isTRUE(all.equal(C, Cclosed, tolerance = 1e-12)))
  own <- if (length(unique(z[members])) > 1) {
    nbk <- lapply(seq_len(k), function(i) as.integer(setdiff(seq_len(k), i)))
    class(nbk) <- "nb"; attr(nbk, "region.id") <- as.character(seq_len(k))
    lwk <- nb2listw(nbk, style = "B")
    moran(z[members], lwk, n = k, S0 = k * (k - 1))$I
  } else NA
  c(I, C, own)
}

run <- function(name, samples, grid, radius, estimates) {
  d3 <- "z" %in% names(samples)
  res <- t(sapply(seq_len(nrow(grid)), function(i) {
    dx <- samples$x - grid$x[i]; dy <- samples$y - grid$y[i]
    d <- if (d3) sqrt(dx^2 + dy^2 + (samples$z - grid$z[i])^2) else sqrt(dx^2 + dy^2)
    members <- which(d <= radius)
    s <- local_stats(samples$v, members)
    c(length(members), s)
  }))
  u <- estimates
  moranProduct <- ifelse(is.na(res[, 4]) | is.na(u), NA, u * res[, 4])
  gearyProduct <- ifelse(is.na(res[, 3]) | is.na(u), NA, u * res[, 3])
  write.csv(data.frame(cell = seq_len(nrow(grid)), neighbours = res[, 1], moran = fmt(res[, 2]),
                       geary = fmt(res[, 3]), moranProduct = fmt(moranProduct), gearyProduct = fmt(gearyProduct)),
            file.path(out, paste0(name, "_expected.csv")), row.names = FALSE, quote = FALSE)
}

# ---- two dimensions
s2 <- data.frame(x = runif(45, 0, 22), y = runif(45, 0, 20), v = rlnorm(45, 2, 1))
s2$v[c(5, 17, 30)] <- s2$v[9] # a few equal values
g2 <- cells(9, 7, 0.5, 1.25, 2.5, 2.75, 0)[, c("x", "y")]
u2 <- round(runif(nrow(g2), 0, 10), 3); u2[seq(7, length(u2), 7)] <- NA
write.csv(data.frame(x = fmt(s2$x), y = fmt(s2$y), v = fmt(s2$v)), file.path(out, "lisa2d_samples.csv"),
          row.names = FALSE, quote = FALSE)
write.csv(data.frame(u = fmt(u2)), file.path(out, "lisa2d_estimates.csv"), row.names = FALSE, quote = FALSE)
run("lisa2d", s2, g2, 5.2, u2)

# ---- three dimensions
s3 <- data.frame(x = runif(70, 0, 16), y = runif(70, 0, 15), z = runif(70, 0, 7), v = rgamma(70, 2, 0.1))
g3 <- cells(6, 5, 0, 0, 3, 3.5, c(1, 3.5, 6))
u3 <- round(runif(nrow(g3), -5, 10), 3); u3[seq(5, length(u3), 5)] <- NA
write.csv(data.frame(x = fmt(s3$x), y = fmt(s3$y), z = fmt(s3$z), v = fmt(s3$v)),
          file.path(out, "lisa3d_samples.csv"), row.names = FALSE, quote = FALSE)
write.csv(data.frame(u = fmt(u3)), file.path(out, "lisa3d_estimates.csv"), row.names = FALSE, quote = FALSE)
run("lisa3d", s3, g3, 4.5, u3)

# ---- Ripley's K and L: s = samples within r, g = grid cells within r (the cell itself
# included), K = s / (g / max g), L = sqrt(K / 3.14159265358979).
within <- function(ax, ay, az, bx, by, bz, r, axis = FALSE)
  sapply(seq_along(ax), function(i) {
    dx <- bx - ax[i]; dy <- by - ay[i]; dz <- bz - az[i]
    ok <- sqrt(dx^2 + dy^2 + dz^2) <= r
    if (axis) ok <- ok & abs(dx) <= r & abs(dy) <= r & abs(dz) <= r
    sum(ok)
  })
s2d <- within(g2$x, g2$y, 0 * g2$x, s2$x, s2$y, 0 * s2$x, 5.2)
g2d <- within(g2$x, g2$y, 0 * g2$x, g2$x, g2$y, 0 * g2$x, 5.2)
K2 <- s2d / (g2d / max(g2d))
write.csv(data.frame(cell = seq_along(K2), s = s2d, g = g2d, K = fmt(K2), L = fmt(sqrt(K2 / 3.14159265358979))),
          file.path(out, "ripley2d_expected.csv"), row.names = FALSE, quote = FALSE)
layer <- 2; per <- 30; inLayer <- (layer - 1) * per + 1:per
include3 <- rep(TRUE, nrow(g3)); include3[seq(4, nrow(g3), 4)] <- FALSE
s3d <- within(g3$x[inLayer], g3$y[inLayer], g3$z[inLayer], s3$x, s3$y, s3$z, 4.5)
g3d <- within(g3$x[inLayer], g3$y[inLayer], g3$z[inLayer], g3$x, g3$y, g3$z, 4.5, axis = TRUE)
inc <- include3[inLayer]
Kplain <- ifelse(inc, s3d, NA)
Kedge <- ifelse(inc, s3d / (g3d / max(g3d[inc])), NA)
write.csv(data.frame(cell = 1:per, s = s3d, g = g3d, K = fmt(Kplain), Kedge = fmt(Kedge)),
          file.path(out, "ripley3d_expected.csv"), row.names = FALSE, quote = FALSE)
