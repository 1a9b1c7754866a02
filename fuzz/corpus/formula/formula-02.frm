ThreeCorners(XAXIS) {
  ; A reflection in each step gives the set three equal arms.
  z = pixel:
  z = sqr(conj(z)) + pixel
  |z| <= 4
}
