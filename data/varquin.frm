; Sample formulas for Varquin. Choose the type "formula" to draw one.
;
; What stands before the colon runs once for each pixel. The rest is repeated for as long as the last
; statement is true. |z| is the squared length of z. Each formula draws with its parameters at 0.

Starter(XAXIS) {
  ; The Mandelbrot set: a formula to copy and change.
  z = pixel:
  z = z*z + pixel
  |z| <= 4
}

Folded {
  ; The plane is folded along both axes before each step.
  z = 0, c = conj(pixel):
  z = sqr(abs(z)) + c
  |z| <= 4
}

ThreeCorners(XAXIS) {
  ; A reflection in each step gives the set three equal arms.
  z = pixel:
  z = sqr(conj(z)) + pixel
  |z| <= 4
}

Overshoot {
  ; Newton's method for z^5 = 1, with steps that are too long
  ; and turned a little. p1 changes them further.
  z = pixel, stride = (1.3, 0.35) + p1:
  z4 = sqr(sqr(z))
  step = (z4*z - 1) / (5*z4)
  z = z - stride*step
  |step| > 1e-6
}

Headwind(XAXIS) {
  ; Newton's method for z^3 = 1, pushed off course by the pixel.
  z = 1:
  step = (z*z*z - 1) / (3*z*z) - pixel
  z = z - step
  |step| > 1e-4
}

Lace(ORIGIN) {
  ; A pole at 0 punches holes into the disc of z^3. p1 moves its weight.
  z = pixel, weight = (0, 0.125) + p1:
  cube = z*z*z
  z = cube + weight/cube
  |z| <= 100
}

TakingTurns(ORIGIN) {
  ; Two Julia sets take turns. p1 and p2 move their constants.
  z = pixel, a = (-0.76, 0.1) + p1, b = (-0.76, 0.19) + p2:
  z = z*z + a
  swap = a, a = b, b = swap
  |z| <= 4
}

Echo {
  ; Each step hears the one before it again, more softly.
  z = flip(pixel), before = 0, c = 0.56 + p1, echo = -0.52 + p2:
  next = z*z + c + echo*before
  before = z, z = next
  |z| <= 4
}

AnyFunction {
  ; The parameter plane of c * fn1(z), for any of the functions.
  z = 1.5707963 + p1, c = 2*pixel:
  z = c * fn1(z)
  |z| <= 2500
}

Beads(ORIGIN) {
  ; The orbit stops where it comes near one of two points.
  z = pixel, c = (-0.7, 0.3) + p1, bead = (0.45, 0.45) + p2:
  z = z*z + c
  |z| <= 4 && |z - bead| > 0.03 && |z + bead| > 0.03
}

Switchback {
  ; A comparison is 1 or 0, so it can choose between two values.
  z = pixel, turn = (0.62, 1.08) + p1:
  side = (real(z) >= 0)
  z = (z - 2*side + 1) * turn
  |z| <= 4
}

Frost {
  ; A Julia set whose constant trembles. p1 chooses the noise.
  srand(p1 + 1.37), z = pixel, c = (-0.12, 0.74):
  z = z*z + c + (rand - (0.5, 0.5)) / 12
  |z| <= 4
}
