bad(XAXIS) { z=pixel: z=z*z+pixel), |z|<= }
