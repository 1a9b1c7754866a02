Starter(XAXIS) {
  ; The Mandelbrot set: a formula to copy and change.
  z = pixel:
  z = z*z + pixel
  |z| <= 4
}
