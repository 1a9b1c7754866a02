Headwind(XAXIS) {
  ; Newton's method for z^3 = 1, pushed off course by the pixel.
  z = 1:
  step = (z*z*z - 1) / (3*z*z) - pixel
  z = z - step
  |step| > 1e-4
}
