# Reference values of the sign and rank sum test power module, computed with R (stats,
# mvtnorm). Run from this folder:  Rscript make_power_reference.R
# Each CSV holds the arguments and R's value; the tests read them back.
suppressPackageStartupMessages(library(mvtnorm))
# Every number with 17 significant digits, so that the doubles read back exactly.
w <- function(frame, file) {
  frame[] <- lapply(frame, function(v) sprintf("%.17g", v))
  write.csv(frame, file, row.names = FALSE, quote = FALSE)
}

# erf(x) = 2 pnorm(x sqrt 2) - 1, taken from whichever tail keeps its digits.
erf <- function(x) ifelse(x >= 0, 1 - 2 * pnorm(x * sqrt(2), lower.tail = FALSE),
                          2 * pnorm(-x * sqrt(2), lower.tail = FALSE) - 1)
bounds <- c(0.46875, 4, 9.269)
x <- sort(unique(c(seq(-10, 10, by = 0.03125), bounds, -bounds, bounds + 1e-9, bounds - 1e-9,
                   -bounds - 1e-9, -bounds + 1e-9, 1e-17, 3e-10)))
w(data.frame(x = x, erf = erf(x), pnorm = pnorm(x)), "power_erf.csv")

# The upper-right area of a standard bivariate normal pair: P(X > h, Y > k).
grid <- expand.grid(h = c(-3, -1.5, -0.5, 0, 0.5, 1.5, 3), k = c(-3, -1.5, -0.5, 0, 0.5, 1.5, 3),
                    r = c(-0.9, -0.5, 0, 0.5, 0.9, 0.99))
grid$p <- mapply(function(h, k, r) {
  as.numeric(pmvnorm(lower = c(h, k), upper = c(Inf, Inf), corr = matrix(c(1, r, r, 1), 2),
                     algorithm = TVPACK(abseps = 1e-15)))
}, grid$h, grid$k, grid$r)
w(grid, "power_bivnor.csv")

# Rank sum critical values: m(m+1)/2 plus the smallest u with P(U <= u) > 1 - alpha
# (pwilcox, not qwilcox, which takes >=).
alphas <- c(0.001, 0.002, 0.0025, 0.005, 0.01, 0.02, 0.025, 0.05, 0.1, 0.2, 0.25)
wrs <- expand.grid(m = 1:20, n = 1:20, alpha = alphas)
wrs$wc <- mapply(function(m, n, a) m * (m + 1) / 2 + which(pwilcox(0:(m * n), m, n) > 1 - a)[1] - 1,
                 wrs$m, wrs$n, wrs$alpha)
w(wrs, "power_wrs_critical.csv")

# Sign test critical values below 50 pairs: the smallest k with pbinom(k, n, 0.5) > 1 - alpha
# (qbinom(1 - alpha, n, 0.5) but where the distribution reaches 1 - alpha exactly, as at
# alpha 0.25 with two pairs).
sign <- expand.grid(n = 0:49, alpha = c(alphas, 0.0125, 0.0005))
sign$k <- mapply(function(n, a) which(pbinom(0:n, n, 0.5) > 1 - a)[1] - 1, sign$n, sign$alpha)
sign$qbinom <- mapply(function(n, a) qbinom(1 - a, n, 0.5), sign$n, sign$alpha)
w(sign, "power_sign_critical.csv")

# Two-sided rank sum critical values: m(m+1)/2 + qwilcox(1 - alpha / 2, m, n), the smallest
# u with P(U <= u) >= 1 - alpha / 2.
two <- expand.grid(m = 1:20, n = 1:20, alpha = c(0.1, 0.05, 0.025, 0.01, 0.005, 0.001))
two$wc <- mapply(function(m, n, a) m * (m + 1) / 2 + qwilcox(1 - a / 2, m, n), two$m, two$n, two$alpha)
w(two, "power_wrs_two_sided_critical.csv")
