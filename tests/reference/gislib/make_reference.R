# Reference values for the estimation library's tests, computed with gstat.
# Run from this folder: Rscript make_reference.R  (needs r-cran-gstat; see
# scripts/install-reference-tools.sh). Writes the sample sets and one CSV per case;
# the C++ tests drive the library through its work files with the same samples,
# model and neighbourhood and compare with these values.
suppressPackageStartupMessages(library(gstat))

fmt <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
write_csv <- function(df, file) {
  out <- as.data.frame(lapply(df, fmt))
  write.table(out, file, sep = ",", quote = FALSE, row.names = FALSE)
}

set.seed(20261216)
n <- 60
d2 <- data.frame(x = runif(n, 0, 100), y = runif(n, 0, 100))
d2$z <- 0
d2$v <- 10 + 5 * sin(d2$x / 20) * cos(d2$y / 25) + rnorm(n, 0, 0.5)
# A corner without samples, so that local neighbourhoods leave nodes unestimated.
d2 <- d2[!(d2$x > 75 & d2$y > 75), ]
write_csv(d2, "samples2d.csv")

n3 <- 80
d3 <- data.frame(x = runif(n3, 0, 100), y = runif(n3, 0, 100), z = runif(n3, 0, 20))
d3$v <- 5 + 0.05 * d3$x + 2 * cos(d3$y / 15) + 0.2 * d3$z + rnorm(n3, 0, 0.3)
write_csv(d3, "samples3d.csv")

# Nodes: first centre and spacing as a parameter file gives them.
grid2 <- expand.grid(x = 5 + 11.5 * (0:8), y = 3 + 12.7 * (0:7))
grid2 <- grid2[, c("x", "y")]
grid2$z <- 0
grid3 <- grid2
grid3$z <- 7.5

ok <- function(data, grid, model, locs, ...) {
  k <- krige(v ~ 1, locations = locs, data = data, newdata = grid, model = model, debug.level = 0, ...)
  data.frame(x = grid$x, y = grid$y, z = grid$z, est = k$var1.pred, var = k$var1.var)
}
big <- 1e6

m1 <- vgm(10, "Sph", 40, nugget = 1)
write_csv(ok(d2, grid2, m1, ~x + y), "ok2d_global.csv")
write_csv(ok(d2, grid2, m1, ~x + y, nmax = 12, maxdist = 35, nmin = 3), "ok2d_local.csv")
# Maximum per octant: gstat's omax drops samples from the nmax nearest, while the
# library follows the sequential rule (nearest first, a sample of a full octant is
# skipped and the next one taken, until nmax are taken). The neighbours are chosen by
# that rule here, then gstat kriges each node with exactly those samples.
octant_rule <- function(data, node, nmax, maxdist, omax) {
  dx <- data$x - node$x; dy <- data$y - node$y; dz <- data$z - node$z
  dist <- sqrt(dx^2 + dy^2 + dz^2)
  quad <- ifelse(dx <= 0 & dy > 0, 1, ifelse(dx > 0 & dy >= 0, 2, ifelse(dx < 0 & dy <= 0, 3, 4)))
  oct <- quad + ifelse(dz >= 0, 0, 4)
  taken <- c(); count <- rep(0, 8)
  for (i in order(dist)) {
    if (dist[i] > maxdist || length(taken) >= nmax) break
    if (count[oct[i]] < omax) { count[oct[i]] <- count[oct[i]] + 1; taken <- c(taken, i) }
  }
  taken
}
oct <- do.call(rbind, lapply(seq_len(nrow(grid2)), function(i) {
  node <- grid2[i, ]
  s <- octant_rule(d2, node, 10, 45, 2)
  ok(d2[s, ], node, m1, ~x + y)
}))
write_csv(oct, "ok2d_octant.csv")

m2 <- vgm(8, "Exp", 30, anis = c(30, 0.5), nugget = 0.5)
m2 <- vgm(4, "Sph", 60, anis = c(120, 0.7), add.to = m2)
write_csv(ok(d2, grid2, m2, ~x + y), "ok2d_aniso.csv")

# Anisotropic search ellipsoid: major axis at azimuth 30 (clockwise from north), minor
# radius 0.4 times the major one (50); the 12 nearest by that ellipsoid distance are
# chosen here and gstat kriges each node with exactly those samples.
ellipse_rule <- function(data, node, nmax, radius, azimuth, ratio) {
  a <- azimuth * pi / 180
  dx <- data$x - node$x; dy <- data$y - node$y
  along <- dx * sin(a) + dy * cos(a)
  across <- dx * cos(a) - dy * sin(a)
  dist <- sqrt(along^2 + (across / ratio)^2)
  o <- order(dist)
  o <- o[dist[o] <= radius]
  head(o, nmax)
}
ell <- do.call(rbind, lapply(seq_len(nrow(grid2)), function(i) {
  node <- grid2[i, ]
  s <- ellipse_rule(d2, node, 12, 50, 30, 0.4)
  if (length(s) == 0) return(data.frame(x = node$x, y = node$y, z = node$z, est = NA, var = NA))
  ok(d2[s, ], node, m2, ~x + y)
}))
write_csv(ell, "ok2d_aniso_search.csv")

m3 <- vgm(3, "Sph", 50, anis = c(60, 0, 0, 0.6, 0.3), nugget = 0.2)
m3 <- vgm(1.5, "Gau", 25, add.to = m3)
write_csv(ok(d3, grid3, m3, ~x + y + z, nmax = 16, maxdist = 60), "ok3d_local.csv")
write_csv(ok(d3, grid3, m3, ~x + y + z), "ok3d_global.csv")

idw_case <- function(data, grid, locs, p, ...) {
  k <- idw(v ~ 1, locations = locs, data = data, newdata = grid, idp = p, debug.level = 0, ...)
  data.frame(x = grid$x, y = grid$y, z = grid$z, est = k$var1.pred)
}
write_csv(idw_case(d2, grid2, ~x + y, 2), "idw2d_p2_global.csv")
write_csv(idw_case(d2, grid2, ~x + y, 3, nmax = 8, maxdist = 30, nmin = 2), "idw2d_p3_local.csv")
write_csv(idw_case(d3, grid3, ~x + y + z, 2, nmax = 10), "idw3d_p2_nmax.csv")
write_csv(idw_case(d3, grid3, ~x + y + z, 2, nmax = 1), "nn3d.csv")

ik_cut <- 10
mi <- vgm(0.15, "Sph", 35, nugget = 0.05)
k <- krige(I(v <= ik_cut) ~ 1, locations = ~x + y, data = d2, newdata = grid2, model = mi,
           nmax = 10, maxdist = 40, debug.level = 0)
write_csv(data.frame(x = grid2$x, y = grid2$y, z = grid2$z, est = k$var1.pred), "ik2d_cut10.csv")
