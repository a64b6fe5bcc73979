# Reference values of the Geobayesian update tests, computed with gstat. Run from this folder:
#   Rscript geobayesian_reference.R
# A prior over 10 x 6 blocks of 100 m (one layer): Beta(1, 1) in every block but three, which
# hold Beta(4, 1). Thirty Radium samples, nine of them above the threshold 2.5, are turned into
# indicators (1 above the threshold, 0 otherwise) and kriged by ordinary kriging at the block
# centres with every sample (exponential model, nugget 0.05, contribution 0.15, range 300).
# Each block's kriged indicator m with kriging variance s2 is added to its prior beta shapes
# with the weight w = max(0, 2 (nugget + contribution) / s2 - 1):
#   alpha = a0 + w m, beta = b0 + w (1 - m),
# and the posterior probability alpha / (alpha + beta) and the posterior variance
# alpha beta / ((alpha + beta)^2 (alpha + beta + 1)) are written per block.
# Writes ../../fixtures/producers/geobayesian_samples.csv (x, y, v) and
# ../../fixtures/producers/geobayesian_blocks.csv (block centres, prior, kriging, posterior).
suppressPackageStartupMessages({ library(sp); library(gstat) })
set.seed(20260731)
n <- 30
threshold <- 2.5
x <- round(runif(n, 0, 1000), 1)
y <- round(runif(n, 0, 600), 1)
v <- exp(0.2 + 0.0011 * x + 0.0008 * y + rnorm(n, 0, 0.35))
# Scaled so that exactly nine values lie above the threshold, none on it.
s <- sort(v)
v <- round(v * threshold / ((s[21] + s[22]) / 2), 3)
stopifnot(sum(v > threshold) == 9, all(v != threshold))
samples <- data.frame(x = x, y = y, v = v)
write.csv(samples, "../../fixtures/producers/geobayesian_samples.csv", row.names = FALSE, quote = FALSE)

# Block centres, east fastest: the order of the program's block index.
blocks <- expand.grid(x = 50 + 100 * (0:9), y = 50 + 100 * (0:5))
# No sample sits on a block centre, where the kriging variance would vanish.
for (i in seq_len(n))
  stopifnot(min(abs(blocks$x - x[i]) + abs(blocks$y - y[i])) > 1)
strong <- (blocks$x == 150 & blocks$y == 50) | (blocks$x == 550 & blocks$y == 250) |
  (blocks$x == 850 & blocks$y == 450)
a0 <- ifelse(strong, 4, 1)
b0 <- rep(1, nrow(blocks))
prior_mean <- a0 / (a0 + b0)
prior_var <- a0 * b0 / ((a0 + b0)^2 * (a0 + b0 + 1))

nugget <- 0.05
contribution <- 0.15
indicators <- data.frame(x = x, y = y, i = as.numeric(v > threshold))
coordinates(indicators) <- ~x + y
centres <- blocks
coordinates(centres) <- ~x + y
ok <- krige(i ~ 1, indicators, centres, model = vgm(contribution, "Exp", 300, nugget = nugget),
            debug.level = 0)
m <- ok$var1.pred
s2 <- ok$var1.var
w <- pmax(0, 2 * (nugget + contribution) / s2 - 1)
alpha <- a0 + w * m
beta <- b0 + w * (1 - m)
alpha[alpha <= 0] <- 1e-7
beta[beta <= 0] <- 1e-6
out <- data.frame(x = blocks$x, y = blocks$y, prior_mean = prior_mean, prior_var = prior_var,
                  kriged = m, kriging_var = s2,
                  post_mean = pmax(0, alpha / (alpha + beta)),
                  post_var = pmax(0, alpha * beta / ((alpha + beta)^2 * (alpha + beta + 1))))
write.csv(format(out, digits = 17), "../../fixtures/producers/geobayesian_blocks.csv", row.names = FALSE,
          quote = FALSE)
