# Reference cells of the quantile test's lookup tables (the r largest pooled values looked
# at, and the count k of survey values among them that rejects), computed with R's phyper
# and pbinom. Run from this folder:  Rscript make_quantile_reference.R
#
# The rule, for m survey and n reference values and the level alpha:
#   for each r = 1 .. m + n, k(r) is the smallest k with P(X >= k) <= alpha, X the number of
#   survey values among the r largest under the null hypothesis (hypergeometric); chances
#   are compared with a relative tolerance of 1e-9. Among these candidates the cell is the
#   one of the largest power against round(m / 5) survey values raised by 2 standard
#   deviations, all values normal; powers within 1e-9 of the largest are ties, and a tie goes
#   to the smallest r.
# The power is computed here another way than in the program: with J the number of raised
# values among the r largest, P(J >= j) is the chance that the j-th largest raised value lies
# above the (r - j + 1)-th largest of the other N0 = m - s + n values (an integral over the
# raised order statistic of pbinom), and given J = j the other r - j are a hypergeometric
# draw of the unraised survey and the reference values:
#   power(r, k) = sum_j P(J = j) P(Hyper(m - s, n, r - j) >= k - j).
# Writes quantile_cells.csv (every stored cell: the four levels, m and n from 5 to 100 by 5,
# with its chance and power), quantile_off_table_cells.csv (sizes the tables do not hold)
# and quantile_powers.csv (the power of every candidate with r <= 30 of a few cells), and
# prints a simulation of the cells the old rule chose.
w <- function(frame, file) {
  frame[] <- lapply(frame, function(v) sprintf("%.17g", v))
  write.csv(frame, file, row.names = FALSE, quote = FALSE)
}

tolerance <- 1e-9
grid.w <- seq(-9, 13, by = 0.004)
trap <- rep(grid.w[2] - grid.w[1], length(grid.w))
trap[c(1, length(trap))] <- trap[1] / 2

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

# Q[j, c + 1] = P(j-th largest of s raised values > (c + 1)-th largest of N0 others).
raisedAbove <- function(s, N0) {
  up <- pnorm(grid.w - 2, lower.tail = FALSE)
  lo <- pnorm(grid.w - 2)
  G <- sapply(1:s, function(j) exp(log(s) + lchoose(s - 1, j - 1) + (j - 1) * log(up) + (s - j) * log(lo) +
                                   dnorm(grid.w - 2, log = TRUE)) * trap)
  p0 <- pnorm(grid.w, lower.tail = FALSE)
  F <- sapply(0:N0, function(c) pbinom(c, N0, p0))
  t(G) %*% F
}

powers <- function(m, n, r, k) {
  s <- round(m / 5)
  N0 <- m - s + n
  if (s == 0) return(phyper(k - 1, m, n, r, lower.tail = FALSE))
  Q <- raisedAbove(s, N0)
  mapply(function(r, k) {
    js <- max(0, r - N0):min(s, r) # at least r - N0 of the r largest are raised
    atLeast <- sapply(js, function(j) if (j == js[1]) 1 else Q[j, r - j + 1])
    exactly <- atLeast - c(atLeast[-1], 0)
    sum(exactly * phyper(k - js - 1, m - s, n, r - js, lower.tail = FALSE))
  }, r, k)
}

cell <- function(m, n, a) {
  cd <- candidates(m, n, a)
  if (is.null(cd)) return(c(0, 0, 0, 0))
  p <- powers(m, n, cd[, 1], cd[, 2])
  i <- which(p >= max(p) - tolerance)[1]
  c(cd[i, ], p[i])
}

table.cells <- function(grid) {
  picked <- t(mapply(cell, grid$m, grid$n, grid$alpha))
  data.frame(alpha = grid$alpha, m = grid$m, n = grid$n, r = picked[, 1], k = picked[, 2],
             chance = picked[, 3], power = picked[, 4])
}

levels <- c(0.01, 0.025, 0.05, 0.1)
cells <- table.cells(expand.grid(n = seq(5, 100, 5), m = seq(5, 100, 5), alpha = levels))
w(cells, "quantile_cells.csv")

off <- data.frame(m = c(300, 7, 12, 150, 1, 2, 3), n = c(40, 13, 101, 150, 9, 3, 20))
off.grid <- merge(off, data.frame(alpha = levels))
w(table.cells(off.grid[order(off.grid$alpha, off.grid$m), c("n", "m", "alpha")]), "quantile_off_table_cells.csv")

# Every candidate with r <= 30 of a few cells, with its power: the program's cell is compared
# with each of them.
few <- list(c(30, 35, 0.025), c(80, 20, 0.01), c(45, 45, 0.01), c(60, 60, 0.025), c(5, 30, 0.025),
            c(100, 50, 0.01), c(10, 10, 0.05), c(20, 95, 0.1))
rows <- NULL
for (f in few) {
  cd <- candidates(f[1], f[2], f[3])
  cd <- cd[cd[, 1] <= 30, , drop = FALSE]
  rows <- rbind(rows, data.frame(alpha = f[3], m = f[1], n = f[2], r = cd[, 1], k = cd[, 2], chance = cd[, 3],
                                 power = powers(f[1], f[2], cd[, 1], cd[, 2])))
}
w(rows, "quantile_powers.csv")

# The simulation the power stands for, on cells the former rule (the smallest r whose chance
# reaches 90 % of alpha) chose and on the cells chosen now.
simulate <- function(m, n, r, k, reps = 20000) {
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
for (c in list(c(30, 35, 0.025, 53, 28), c(80, 20, 0.01, 74, 64), c(45, 45, 0.01, 38, 25),
               c(60, 60, 0.025, 37, 24), c(5, 30, 0.025, 17, 5))) {
  now <- cells[cells$m == c[1] & cells$n == c[2] & cells$alpha == c[3], ]
  cat(sprintf("m %d n %d alpha %g: former %d/%d power %.4f (simulated %.3f), now %d/%d chance %.5f power %.4f (simulated %.3f)\n",
              c[1], c[2], c[3], c[4], c[5], powers(c[1], c[2], c[4], c[5]), simulate(c[1], c[2], c[4], c[5]),
              now$r, now$k, now$chance, now$power, simulate(c[1], c[2], now$r, now$k)))
}
