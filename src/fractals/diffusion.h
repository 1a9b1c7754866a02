// The type "diffusion": random walkers that stick where they touch the cluster.
#pragma once

#include "engine/calculation.h"

namespace varquin {

image_status diffusion_calc(calculation& calc);

} // namespace varquin
