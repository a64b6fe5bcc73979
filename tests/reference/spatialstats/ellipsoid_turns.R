# The share of random turns that take the point (6, 3, 2) into an ellipsoid of semi-axes
# (10, 4, 2) centred at the origin, the turns drawn as the ellipsoid simulation draws them:
# three angles 180 * U(0, 1) degrees (pi as 3.14159265), the point's offset turned about
# the easting axis by a, then the northing axis by b, then the depth axis by c.
set.seed(43107)
n <- 4e6
k <- 3.14159265 / 180
a <- 180 * runif(n) * k; b <- 180 * runif(n) * k; c <- 180 * runif(n) * k
x <- 6; y <- 3; z <- 2
y1 <- y * cos(a) - z * sin(a); z1 <- y * sin(a) + z * cos(a)
x2 <- x * cos(b) + z1 * sin(b); z2 <- -x * sin(b) + z1 * cos(b)
x3 <- x2 * cos(c) - y1 * sin(c); y3 <- x2 * sin(c) + y1 * cos(c)
inside <- (x3 / 10)^2 + (y3 / 4)^2 + (z2 / 2)^2 <= 1
p <- mean(inside)
cat(sprintf("p = %.5f, standard error %.5f\n", p, sqrt(p * (1 - p) / n)))
