# Reference verdicts of the two-sided sign and rank sum tests, computed with R's
# binom.test and wilcox.test. Run from this folder:  Rscript make_verdict_reference.R
# A verdict rejects when R's p-value is at most the level.
w <- function(frame, file) {
  frame[] <- lapply(frame, function(v) sprintf("%.17g", v))
  write.csv(frame, file, row.names = FALSE, quote = FALSE)
}

# Sign test: n untied pairs, plus of them with the first value above the second.
sign <- expand.grid(plus = 0:49, n = 1:49, alpha = c(0.1, 0.05, 0.02, 0.01, 0.005, 0.002))
sign <- sign[sign$plus <= sign$n, ]
sign$reject <- mapply(function(x, n, a) as.numeric(binom.test(x, n, 0.5)$p.value <= a),
                      sign$plus, sign$n, sign$alpha)
w(sign, "sign_two_sided_verdicts.csv")

# Rank sum test of m against n values without ties: wilcox.test's exact two-sided p-value
# for each count U of pairs with the first value above the second. The rejected counts are
# the two tails U <= lo and U >= hi (lo = -1, hi = m n + 1 when a tail is empty).
p.two.sided <- function(u, m, n) {
  p <- if (u > m * n / 2) pwilcox(u - 1, m, n, lower.tail = FALSE) else pwilcox(u, m, n)
  min(2 * p, 1)
}
rows <- list()
for (m in 1:20) for (n in 1:20) for (a in c(0.1, 0.05, 0.025, 0.01, 0.005, 0.001)) {
  u <- 0:(m * n)
  reject <- sapply(u, p.two.sided, m = m, n = n) <= a
  lo <- if (any(reject & u <= m * n / 2)) max(u[reject & u <= m * n / 2]) else -1
  hi <- if (any(reject & u > m * n / 2)) min(u[reject & u > m * n / 2]) else m * n + 1
  stopifnot(all(reject == (u <= lo | u >= hi)))
  rows[[length(rows) + 1]] <- c(m, n, a, lo, hi)
}
wrs <- as.data.frame(do.call(rbind, rows))
names(wrs) <- c("m", "n", "alpha", "lo", "hi")
w(wrs, "wrs_two_sided_verdicts.csv")

# The formula above is wilcox.test's own exact p-value: checked on data that give each U.
for (m in c(1, 3, 7)) for (n in c(2, 5, 9)) for (u in 0:(m * n)) {
  y <- seq_len(n)
  below <- rep(0, m); left <- u
  for (i in seq_len(m)) { below[i] <- min(n, left); left <- left - below[i] }
  x <- below + 0.5 + seq_len(m) / 1000
  stopifnot(abs(wilcox.test(x, y, exact = TRUE)$p.value - p.two.sided(u, m, n)) < 1e-12)
}
