// Reads back the points that "orbitsave" has written.
#pragma once

#include "support/harness.h"
#include "threed/matrix.h"

#include <sstream>

namespace varquin {

// Fails the test unless the file is one header and whole lines of points.
inline std::vector<vector3> saved_points() {
    std::istringstream text(text_of("orbits.raw"));
    std::string header;
    std::getline(text, header);
    EXPECT_EQ(header, "pointlist x y z color");
    std::vector<vector3> points;
    vector3 p;
    for (int color = 0; text >> p.x >> p.y >> p.z >> color && color == 15;)
        points.push_back(p);
    EXPECT_TRUE(text.eof()) << "after " << points.size() << " points";
    return points;
}

inline int drawn_pixels(const picture& image) {
    return static_cast<int>(image.pixels.size()) - image.count(0);
}

// The smallest rectangle round what is drawn.
inline rectangle drawn_area(const picture& image) {
    point low{INT_MAX, INT_MAX};
    point high{-1, -1};
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image(x, y) != 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        }
    }
    return high.x < 0 ? rectangle{} : rectangle{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

} // namespace varquin
