# Reference cells of the quantile test's lookup tables (the r largest pooled values looked
# at, and the count k of survey values among them that rejects), computed with R's phyper.
# Run from this folder:  Rscript make_quantile_reference.R
#
# The rule, for m survey and n reference values and the level alpha:
#   for each r = 1 .. m + n, k(r) is the smallest k with P(X >= k) <= alpha, X the number of
#   survey values among the r largest under the null hypothesis (hypergeometric), and c(r)
#   that chance; the cell is the smallest r whose c(r) reaches 90 % of alpha, or, when no r
#   reaches it, the smallest r of the largest c(r). Chances are compared with a relative
#   tolerance of 1e-9, so exact ties (the same fraction in different forms) are ties.
# Writes quantile_cells.csv (every stored cell: the four levels, m and n from 5 to 100 by 5)
# and prints the power of a few cells against 20 % of the survey shifted by 2 sd.
w <- function(frame, file) {
  frame[] <- lapply(frame, function(v) sprintf("%.17g", v))
  write.csv(frame, file, row.names = FALSE, quote = FALSE)
}

tolerance <- 1e-9
fraction <- 0.1

candidates <- function(m, n, a) {
  out <- NULL
  for (r in 1:(m + n)) {
    ks <- 1:min(r, m)
    chance <- phyper(ks - 1, m, n, r, lower.tail = FALSE)
    ok <- which(chance <= a * (1 + tolerance))
    if (length(ok)) out <- rbind(out, c(r, ks[ok[1]], chance[ok[1]]))
  }
  out
}

cell <- function(m, n, a) {
  cd <- candidates(m, n, a)
  if (is.null(cd)) return(c(0, 0, 0))
  target <- min((1 - fraction) * a, max(cd[, 3]))
  cd[which(cd[, 3] >= target * (1 - tolerance))[1], ]
}

grid <- expand.grid(n = seq(5, 100, 5), m = seq(5, 100, 5), alpha = c(0.01, 0.025, 0.05, 0.1))
picked <- t(mapply(cell, grid$m, grid$n, grid$alpha))
cells <- data.frame(alpha = grid$alpha, m = grid$m, n = grid$n, r = picked[, 1], k = picked[, 2],
                    chance = picked[, 3])
w(cells, "quantile_cells.csv")

# Power by simulation: round(0.2 m) survey values shifted by 2 standard deviations.
power <- function(m, n, r, k, reps = 20000) {
  shifted <- round(0.2 * m)
  hits <- 0
  for (i in 1:reps) {
    x <- rnorm(m)
    x[seq_len(shifted)] <- x[seq_len(shifted)] + 2
    survey <- c(rep(1, m), rep(0, n))[order(c(x, rnorm(n)), decreasing = TRUE)]
    hits <- hits + (sum(survey[seq_len(min(r, m + n))]) >= k)
  }
  hits / reps
}
set.seed(20240601)
for (c in list(c(10, 10, 0.01), c(50, 50, 0.1), c(100, 100, 0.01), c(100, 100, 0.025), c(100, 50, 0.01))) {
  p <- cells[cells$m == c[1] & cells$n == c[2] & cells$alpha == c[3], ]
  cat(sprintf("m %d n %d alpha %g: r %d k %d chance %.6f power %.3f\n", c[1], c[2], c[3], p$r, p$k,
              p$chance, power(c[1], c[2], p$r, p$k)))
}
