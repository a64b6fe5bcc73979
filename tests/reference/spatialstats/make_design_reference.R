# The picks of the spatial-statistic sample designs, by a transcription of their greedy
# loops in base R (statistics from their closed forms, R's round() rounds half to even),
# for the library's design tests.
#
#   Rscript tests/reference/spatialstats/make_design_reference.R tests/reference/spatialstats
args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) > 0) args[1] else "."
set.seed(4310)
fmt <- function(v) sprintf("%.17g", v)
axis <- function(begin, res, n) { v <- numeric(n); v[1] <- begin; if (n > 1) for (i in 2:n) v[i] <- v[i - 1] + res; v }
cells <- function(nx, ny, xb, yb, xr, yr, depths) {
  X <- axis(xb, xr, nx); Y <- axis(yb, yr, ny)
  g <- expand.grid(c = 1:nx, r = 1:ny, l = seq_along(depths))
  data.frame(x = X[g$c], y = Y[g$r], z = depths[g$l])
}
dist3 <- function(g, i, s, d3) {
  dx <- s$x - g$x[i]; dy <- s$y - g$y[i]
  if (d3) sqrt(dx^2 + dy^2 + (s$z - g$z[i])^2) else sqrt(dx^2 + dy^2)
}
geary <- function(s, g, r, d3) sapply(seq_len(nrow(g)), function(i) {
  m <- which(dist3(g, i, s, d3) <= r)
  if (length(m) < 2 || var(s$v) == 0) NA else var(s$v[m]) / var(s$v)
})
moran <- function(s, g, r, d3) sapply(seq_len(nrow(g)), function(i) {
  m <- which(dist3(g, i, s, d3) <= r); k <- length(m); v <- mean((s$v - mean(s$v))^2)
  if (k < 2 || v == 0) NA else ((mean(s$v[m]) - mean(s$v))^2 - var(s$v[m]) / k) / v
})
ripley <- function(s, g, r, d3) {
  cnt <- sapply(seq_len(nrow(g)), function(i) sum(dist3(g, i, s, d3) <= r))
  gc <- sapply(seq_len(nrow(g)), function(i) sum(dist3(g, i, g, d3) <= r))
  cnt / (gc / max(gc))
}
centre <- function(g, d3) c((round(min(g$x)) + round(max(g$x))) / 2, (round(min(g$y)) + round(max(g$y))) / 2,
                            if (d3) (round(min(g$z)) + round(max(g$z))) / 2 else 0)
design <- function(kind, s, g, u, r, constraint, picks, largest, product, d3, perLayer = 0, core = FALSE,
                   includes = rep(TRUE, nrow(g))) {
  ctr <- centre(g, d3); chosen <- c(); newx <- c(); newy <- c(); newz <- c()
  for (p in seq_len(picks)) {
    stat <- switch(kind, geary = geary(s, g, r, d3), moran = moran(s, g, r, d3), ripley = ripley(s, g, r, d3))
    blocked <- sapply(seq_len(nrow(g)), function(i) {
      d <- dist3(g, i, s, d3)
      if (kind == "ripley") any(d <= constraint) else any(round(d) <= constraint)
    })
    score <- if (product) u * stat else stat
    estimated <- if (is.null(u)) rep(TRUE, nrow(g)) else !is.na(u)
    ok <- !blocked & !is.na(score) & estimated
    if (!any(ok)) break
    best <- if (largest) max(score[ok]) else min(score[ok])
    tied <- which(ok & score == best)
    dc <- sapply(tied, function(i) sqrt((g$x[i] - ctr[1])^2 + (g$y[i] - ctr[2])^2 + (if (d3) (g$z[i] - ctr[3])^2 else 0)))
    w <- tied[which(dc == min(dc))[1]]
    chosen <- c(chosen, w)
    take <- w
    if (core) {
      q <- (w - 1) %% perLayer + 1
      companions <- q + perLayer * (seq_len(nrow(g) / perLayer) - 1)
      take <- c(w, companions[companions != w & includes[companions] & estimated[companions]])
    }
    for (c in take) {
      s <- rbind(s, data.frame(x = g$x[c], y = g$y[c], z = if (d3) g$z[c] else 0, v = if (is.null(u)) 0 else u[c]))
    }
    newx <- c(newx, g$x[take]); newy <- c(newy, g$y[take]); newz <- c(newz, if (d3) g$z[take] else 0 * take)
  }
  list(winners = chosen, x = newx, y = newy, z = newz)
}
write_design <- function(name, d) {
  write.csv(data.frame(winner = fmt(d$winners)), file.path(out, paste0(name, "_winners.csv")), row.names = FALSE,
            quote = FALSE)
  write.csv(data.frame(x = fmt(d$x), y = fmt(d$y), z = fmt(d$z)), file.path(out, paste0(name, "_new.csv")),
            row.names = FALSE, quote = FALSE)
}

# 2D: 10 x 8 cells of 1.5 from (0.25, 0.5), 25 samples, radius 3.5, constraint 2, 5 picks.
s2 <- data.frame(x = runif(25, 0, 14), y = runif(25, 0, 11), z = 0, v = rlnorm(25, 1, 0.8))
g2 <- cells(10, 8, 0.25, 0.5, 1.5, 1.5, 0)
u2 <- round(runif(nrow(g2), 0.5, 20), 2); u2[c(12, 33, 47)] <- NA
write.csv(data.frame(x = fmt(s2$x), y = fmt(s2$y), v = fmt(s2$v)), file.path(out, "design2d_samples.csv"),
          row.names = FALSE, quote = FALSE)
write.csv(data.frame(u = ifelse(is.na(u2), "NA", fmt(u2))), file.path(out, "design2d_estimates.csv"),
          row.names = FALSE, quote = FALSE)
write_design("gearyproduct2d", design("geary", s2, g2, u2, 3.5, 2, 5, TRUE, TRUE, FALSE))
write_design("moran2d", design("moran", s2, g2, u2, 3.5, 2, 5, FALSE, FALSE, FALSE))
write_design("ripley2d", design("ripley", s2, g2, NULL, 3.5, 2, 5, FALSE, FALSE, FALSE))

# 3D: 5 x 4 cells of 2 from (0, 0), depths 1, 3, 5; 30 samples, radius 3, constraint 1,
# 4 picks with core sampling; the cells 7, 28 and 50 are not included.
s3 <- data.frame(x = runif(30, 0, 9), y = runif(30, 0, 7), z = runif(30, 0, 6), v = rgamma(30, 3, 0.5))
g3 <- cells(5, 4, 0, 0, 2, 2, c(1, 3, 5))
u3 <- round(runif(nrow(g3), 1, 30), 2); u3[c(9, 44)] <- NA
inc3 <- rep(TRUE, nrow(g3)); inc3[c(7, 28, 50)] <- FALSE
write.csv(data.frame(x = fmt(s3$x), y = fmt(s3$y), z = fmt(s3$z), v = fmt(s3$v)),
          file.path(out, "design3d_samples.csv"), row.names = FALSE, quote = FALSE)
write.csv(data.frame(u = ifelse(is.na(u3), "NA", fmt(u3))), file.path(out, "design3d_estimates.csv"),
          row.names = FALSE, quote = FALSE)
write_design("moranproduct3d", design("moran", s3, g3, u3, 3, 1, 4, FALSE, TRUE, TRUE, 20, TRUE, inc3))
write_design("geary3d", design("geary", s3, g3, u3, 3, 1, 4, TRUE, FALSE, TRUE, 20, TRUE, inc3))
write_design("ripley3d", design("ripley", s3, g3, NULL, 3, 1, 4, FALSE, FALSE, TRUE, 20, TRUE, inc3))
