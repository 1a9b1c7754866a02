/*
 * Grows a cluster by diffusion-limited aggregation: a walker starts some way off, moves at random
 * until it touches the cluster, sticks there, and the next one starts. `cluster` keeps the canvas
 * and a map of the touching pixels in step, while `aggregation` launches and moves the walkers and
 * fits the launch box to the growth. The resume data holds just the box, since the cluster can be
 * read back from the canvas. The canvas must therefore be cleared or accepted before a `cluster`
 * is made from it.
 */
#include "fractals/diffusion.h"

#include "engine/random_numbers.h"

#include <algorithm>
#include <numbers>

namespace varquin {
namespace {

// The values are those of the second type parameter. A central cluster grows outwards from one
// pixel, a falling one upwards from the bottom row, and the cavity fills inwards from four walls.
enum class diffusion_mode { central = 0, falling = 1, square_cavity = 2 };

// Where walkers start. It follows the cluster, so that they do not have far to go.
struct launch_box {
    std::int32_t x_high = 0;
    std::int32_t x_low = 0;
    std::int32_t y_high = 0;
    std::int32_t y_low = 0;
    float radius = 0; // in the cavity; it is really the diameter of the circle
};

// The cluster on the canvas, and for each pixel whether a walker there would touch it.
class cluster {
public:
    // Any pixel that is not colour 0 counts as part of the cluster, which is how a resumed image
    // gets its cluster back.
    explicit cluster(pixel_canvas& canvas)
        : canvas_(canvas), image_{0, 0, canvas.image_width(), canvas.image_height()},
          touching_(static_cast<std::size_t>(image_.width) * image_.height) {
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                if (const int color = canvas.get_color(x, y); color != 0)
                    add({x, y}, color);
            }
        }
    }

    // False outside the image, so a walker that has strayed there simply goes on walking.
    bool touches(point at) const { return image_.contains(at) && touching_[index_of(at)]; }

    // Marks up to eight neighbours, but not the pixel itself. A pixel in a corner of the image
    // marks three.
    void add(point at, int color) {
        if (!image_.contains(at))
            return;
        canvas_.put_color(at.x, at.y, color);
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            for (int x = at.x - 1; x <= at.x + 1; ++x) {
                if (point{x, y} != at && image_.contains({x, y}))
                    touching_[index_of({x, y})] = true;
            }
        }
    }

private:
    // The cast comes before the product, so a large image does not overflow an int. The point must
    // lie inside the image.
    std::size_t index_of(point at) const { return static_cast<std::size_t>(at.y) * image_.width + at.x; }

    pixel_canvas& canvas_;
    // Has to stay ahead of `touching_`, whose size the constructor takes from it.
    rectangle image_;
    std::vector<bool> touching_;
};

class aggregation {
public:
    // With 320 by 200 pixels and a border of 10, the box spans x 150 to 170 and y 90 to 110. A
    // falling cluster has its `y_low` at 180 instead, and the cavity starts with a `radius` of
    // 195.
    aggregation(diffusion_mode mode, int border, const image_constants& image, random_sequence& random)
        : random_(random), mode_(mode), border_(border), width_(image.image_width),
          height_(image.image_height), centre_{width_ / 2, height_ / 2},
          num_colors_(image.num_colors), box_{centre_.x + border, centre_.x - border, centre_.y + border,
                                              mode == diffusion_mode::falling ? height_ - 20
                                                                              : centre_.y - border,
                                              static_cast<float>(std::min(width_, height_) - 5)} {}

    // `resume` has to load the same members in the same order, and the mode decides whether the
    // last is `radius` or `y_low`.
    bytes to_resume_data() const {
        return mode_ == diffusion_mode::square_cavity
                   ? save_resume_data(box_.x_high, box_.x_low, box_.y_high, box_.radius)
                   : save_resume_data(box_.x_high, box_.x_low, box_.y_high, box_.y_low);
    }

    // False, with nothing changed, unless the data holds a box that this one can have grown into.
    bool resume(const bytes& data) {
        // Loading into a copy leaves `box_` untouched if the data is refused, and the member that
        // this mode does not store keeps its first value.
        launch_box saved = box_;
        const bool read = mode_ == diffusion_mode::square_cavity
                              ? load_resume_data(data, saved.x_high, saved.x_low, saved.y_high, saved.radius)
                              : load_resume_data(data, saved.x_high, saved.x_low, saved.y_high, saved.y_low);
        if (!read || !can_grow_into(saved))
            return false;
        box_ = saved;
        return true;
    }

    // After a resume this draws the seed over itself; the centre pixel then gets a new random
    // colour.
    void plant_seed(cluster& grown) const {
        switch (mode_) {
        case diffusion_mode::central: return grown.add(centre_, random_color());
        case diffusion_mode::falling: return draw_wall({0, height_ - 1}, {width_ - 1, height_ - 1}, grown);
        case diffusion_mode::square_cavity: return draw_cavity(grown);
        }
    }

    // False when a key stopped it.
    bool grow(cluster& grown, keyboard& keys) {
        for (bool finished = box_fills_image(); !finished;) {
            point walker = launch();
            while (!keys.key_pressed_after(1) && !grown.touches(walker))
                walk(walker);
            // The loop above ends on a key or on contact, and this tells the two apart. After a
            // key the walker on its way is dropped, so the canvas and the box still agree.
            if (keys.peek_key() != no_key)
                return false;
            grown.add(walker, random_color());
            finished = follow_cluster(walker);
        }
        return true;
    }

private:
    // From 1 to `num_colors_ - 1`. Colour 0 has to stay out, because it marks an empty pixel.
    int random_color() const { return random_.next() % (num_colors_ - 1) + 1; }

    bool can_grow_into(const launch_box& saved) const {
        // The central box grows by one on both sides at once, so its low side must have moved as
        // far as its high side. From 150 to 170, a saved 140 to 180 is possible and 140 to 175 is
        // not. A low of 1 or less would already have ended the growth.
        const auto widens = [](int low, int high, int first_low, int first_high) {
            return low > 1 && low <= first_low && high == first_high + (first_low - low);
        };
        switch (mode_) {
        case diffusion_mode::central:
            return widens(saved.x_low, saved.x_high, box_.x_low, box_.x_high) &&
                   widens(saved.y_low, saved.y_high, box_.y_low, box_.y_high);
        case diffusion_mode::falling:
            return saved.x_low == box_.x_low && saved.x_high == box_.x_high && saved.y_low > 1 &&
                   saved.y_low <= box_.y_low;
        // The launch circle of the cavity can only shrink.
        default: return saved.radius > 0 && saved.radius <= box_.radius;
        }
    }

    // Walls go through `add`, so walkers stick to them as to the rest of the cluster.
    void draw_wall(point from, point to, cluster& grown) const {
        draw_line(from, to, [&](int x, int y) { grown.add({x, y}, num_colors_ - 1); });
    }

    // The largest square in the middle of the image.
    void draw_cavity(cluster& grown) const {
        const int half = std::min(width_, height_) / 2;
        const point low{centre_.x - half, centre_.y - half};
        // With an even size the far side would fall just outside: 200 rows give 100 + 100 = 200,
        // which is cut to 199.
        const point high{std::min(centre_.x + half, width_ - 1), std::min(centre_.y + half, height_ - 1)};
        draw_wall(low, {high.x, low.y}, grown);
        draw_wall(low, {low.x, high.y}, grown);
        draw_wall({high.x, low.y}, high, grown);
        draw_wall({low.x, high.y}, high, grown);
    }

    point launch() const {
        // Starts in a strip in the middle of the top edge of the box. In 320 columns, a border of
        // 10 gives x from 150 to 169.
        if (mode_ == diffusion_mode::falling)
            return {random_.next() % (box_.x_high - box_.x_low) + (box_.x_low + width_ - box_.x_high) / 2,
                    box_.y_low};
        const double angle = random_.next() * 2.0 * std::numbers::pi / 32767;
        // Halving the sum of box width and image width puts the circle round the image centre: (20
        // cos + 320) / 2 runs from 150 to 170.
        if (mode_ == diffusion_mode::central)
            return {saturate(std::cos(angle) * (box_.x_high - box_.x_low) + width_) / 2,
                    saturate(std::sin(angle) * (box_.y_high - box_.y_low) + height_) / 2};
        // `radius` is halved along with the image size. In 200 rows, a value of 195 puts y between
        // 2 and 197, inside the walls at 0 and 199.
        const auto on_circle = [&](double part, int side) {
            return saturate(static_cast<float>(part) * box_.radius + static_cast<float>(side)) / 2;
        };
        return {on_circle(std::cos(angle), width_), on_circle(std::sin(angle), height_)};
    }

    // The limits apply before the step, one pixel inside the box, so that the step cannot leave
    // it. `std::clamp` needs its low limit at or below the high one, which a border of at least 1
    // ensures. Walkers in the cavity have no limits here.
    void walk(point& walker) const {
        if (mode_ == diffusion_mode::central) {
            walker.x = std::clamp(walker.x, box_.x_low + 1, box_.x_high - 1);
            walker.y = std::clamp(walker.y, box_.y_low + 1, box_.y_high - 1);
        } else if (mode_ == diffusion_mode::falling) {
            walker.x = std::clamp(walker.x, 1, width_ - 2);
            walker.y = std::max(walker.y, box_.y_low);
        }
        walker.x += random_.next() % 3 - 1;
        walker.y += random_.next() % 3 - 1;
    }

    bool box_fills_image() const {
        return mode_ == diffusion_mode::central && std::min(box_.x_low, box_.y_low) <= 1;
    }

    // Moves the box away from where a walker has stuck. True when there is no more room.
    bool follow_cluster(point stuck) {
        if (mode_ == diffusion_mode::central) {
            // The box grows as soon as a walker sticks less than `border_` from one of its sides.
            // With x from 150 to 170 and a border of 10, sticking at 161 gives 171 > 170, and all
            // four sides move out by one.
            if (stuck.x + border_ > box_.x_high || stuck.x - border_ < box_.x_low ||
                stuck.y + border_ > box_.y_high || stuck.y - border_ < box_.y_low)
                box_ = {box_.x_high + 1, box_.x_low - 1, box_.y_high + 1, box_.y_low - 1};
            return box_fills_image();
        }
        if (mode_ == diffusion_mode::falling) {
            // Keeps the launch row at least 5 above the highest pixel that has stuck; it never
            // moves back down.
            box_.y_low = std::min(box_.y_low, stuck.y - 5);
            return box_.y_low < 2;
        }
        const int dx = stuck.x - centre_.x;
        const int dy = stuck.y - centre_.y;
        // The cavity counts as full once a walker sticks within 4 pixels of the centre in both
        // directions.
        if (std::abs(dx) < 5 && std::abs(dy) < 5)
            return true;
        // Shrinks the circle to pass through the stuck pixel at most: an offset of 30 and 40 is a
        // distance of 50, so the diameter becomes 100 if it was larger.
        box_.radius = std::min(box_.radius, 2 * float_sqrt(static_cast<float>(dx * dx + dy * dy)));
        return false;
    }

    random_sequence& random_;
    diffusion_mode mode_;
    int border_;
    int width_;
    int height_;
    point centre_;
    int num_colors_;
    // Stays last, since its first value is worked out from the size and centre above, and members
    // are initialised in this order.
    launch_box box_;
};

} // namespace

image_status diffusion_calc(calculation& calc) {
    constexpr int max_border = 1 << 20; // far beyond any image, and the box still fits its numbers
    const type_params& params = calc.settings.iteration.params;
    // A border below 1 is replaced by 10.
    const int border = params[0] >= 1 ? std::min(saturate(params[0]), max_border) : 10;
    const int mode = saturate(params[1]);
    random_sequence random(seed_random_numbers(calc.settings.options));
    aggregation walkers(mode >= 0 && mode <= 2 ? diffusion_mode{mode} : diffusion_mode::central, border,
                        calc.image, random);
    // Refused or absent resume data means a new image, and old pixels left on the canvas would be
    // taken for a cluster.
    if (!walkers.resume(calc.resume_data))
        calc.canvas.clear_image();

    cluster grown(calc.canvas);
    walkers.plant_seed(grown);
    if (walkers.grow(grown, calc.keys))
        return image_status::complete;
    calc.progress.resume_data = walkers.to_resume_data();
    return image_status::resumable;
}

} // namespace varquin
