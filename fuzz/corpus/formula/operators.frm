ops { z=(1,-2)*p1, a=b=c^-2: z=fn1(z)^|z|+sin(-(z-1))/rand && srand(z) || (z!=0)
 |z|<=4 }
