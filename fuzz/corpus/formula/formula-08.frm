AnyFunction {
  ; The parameter plane of c * fn1(z), for any of the functions.
  z = 1.5707963 + p1, c = 2*pixel:
  z = c * fn1(z)
  |z| <= 2500
}
