Switchback {
  ; A comparison is 1 or 0, so it can choose between two values.
  z = pixel, turn = (0.62, 1.08) + p1:
  side = (real(z) >= 0)
  z = (z - 2*side + 1) * turn
  |z| <= 4
}
