TakingTurns(ORIGIN) {
  ; Two Julia sets take turns. p1 and p2 move their constants.
  z = pixel, a = (-0.76, 0.1) + p1, b = (-0.76, 0.19) + p2:
  z = z*z + a
  swap = a, a = b, b = swap
  |z| <= 4
}
