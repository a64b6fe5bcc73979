# Times gstat's krige on the block grid of the library's benchmark and compares the
# estimates with the library's (run by gstat_compare.sh).
#   Rscript gstat_compare.R make <n> <samples.csv>
#   Rscript gstat_compare.R compare <samples.csv> <library estimates.csv> <library seconds>
#           <library processor seconds> <nmax> <maxdist>
# and the program's whole chain (chain_gstat_compare.sh: 32 neighbours, no distance limit),
# each path's processor seconds per map and its estimates and variances (x,y,est,var):
#   Rscript gstat_compare.R chain <name> <samples.csv> <estimates through the work files.csv>
#           <processor seconds> <estimates in process.csv> <processor seconds>
suppressPackageStartupMessages(library(gstat))
args <- commandArgs(trailingOnly = TRUE)
grid <- expand.grid(x = 5 + 10 * (0:199), y = 5 + 10 * (0:199))
if (args[1] == "make") {
  set.seed(7)
  n <- as.integer(args[2])
  d <- data.frame(x = runif(n, 0, 2000), y = runif(n, 0, 2000))
  d$v <- 10 + 3 * sin(d$x / 300) * cos(d$y / 400) + rnorm(n, 0, 0.3)
  write.csv(data.frame(x = sprintf("%.17g", d$x), y = sprintf("%.17g", d$y), v = sprintf("%.17g", d$v)),
            args[3], row.names = FALSE, quote = FALSE)
} else if (args[1] == "chain") {
  d <- read.csv(args[3])
  m <- vgm(1, "Sph", 500, nugget = 0.1)
  t <- system.time(k <- krige(v ~ 1, ~x + y, d, grid, m, nmax = 32, debug.level = 0))
  gstat_cpu <- t[["user.self"]] + t[["sys.self"]]
  cat(sprintf("%s, %d samples: gstat's krige %.3f s of processor time (%.3f s elapsed)\n", args[2], nrow(d),
              gstat_cpu, t[["elapsed"]]))
  for (path in list(list("through the work files", args[4], args[5]), list("in process", args[6], args[7]))) {
    ours <- read.csv(path[[2]])
    ours$est[ours$est == -999] <- NA
    ours$var[ours$var == -999] <- NA
    cpu <- as.numeric(path[[3]])
    cat(sprintf(paste0("  %s: %.3f s of processor time per map, %.3f of gstat's (gstat / library %.1f);",
                       " max |difference| estimate %.3g, variance %.3g; missing gstat %d / library %d\n"),
                path[[1]], cpu, cpu / gstat_cpu, gstat_cpu / cpu,
                max(abs(k$var1.pred - ours$est), na.rm = TRUE), max(abs(k$var1.var - ours$var), na.rm = TRUE),
                sum(is.na(k$var1.pred)), sum(is.na(ours$est))))
  }
} else {
  d <- read.csv(args[2])
  ours <- read.csv(args[3])$est
  ours[ours == -999] <- NA
  nmax <- as.integer(args[6]); maxdist <- as.numeric(args[7])
  m <- vgm(1, "Sph", 500, nugget = 0.1)
  t <- system.time(k <- krige(v ~ 1, ~x + y, d, grid, m, nmax = nmax, maxdist = maxdist, debug.level = 0))
  gstat_s <- t[["elapsed"]]
  gstat_cpu <- t[["user.self"]] + t[["sys.self"]]
  ours_s <- as.numeric(args[4])
  ours_cpu <- as.numeric(args[5])
  diff <- max(abs(k$var1.pred - ours), na.rm = TRUE)
  cat(sprintf(paste0("samples %d, nmax %d, maxdist %g: gstat %.3f s (processor %.3f s), library %.3f s",
                     " (processor %.3f s), ratio %.1f (processor %.1f; library's processor time",
                     " %.2f of gstat's), max |difference| %.3g, missing gstat %d / library %d\n"),
              nrow(d), nmax, maxdist, gstat_s, gstat_cpu, ours_s, ours_cpu, gstat_s / ours_s,
              gstat_cpu / ours_cpu, ours_cpu / gstat_cpu, diff,
              sum(is.na(k$var1.pred)), sum(is.na(ours))))
}
