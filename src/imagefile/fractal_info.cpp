/*
 * Converts a fractal_info to and from a binary record of 502 bytes. The order and width of the
 * fields are written down once, in convert_fractal_info, which walks them and calls a converter
 * for each: field_writer appends them to the record, limit_checker tests whether the unsigned
 * 16-bit ones fit, and field_reader fills a fractal_info. The converters are passed by value, so
 * they hold references to what they produce. On reading, the record's own version, met early in
 * the walk, decides which later members are taken from it.
 */
#include "imagefile/fractal_info.h"

#include <cmath>
#include <limits>
#include <utility>

namespace varquin {
namespace {

// The encodings. Each constant is there for its type.
constexpr std::uint8_t u8{};
constexpr std::int16_t i16{};
constexpr std::uint16_t u16{};
constexpr std::int32_t i32{};
constexpr float f32{};
constexpr double f64{};

constexpr int video_dot_mode = 19;
constexpr int reserved_words = 50;

// The layout after the signature, for both directions. `field(version, encoding, members...)` converts
// members that the record has had since that version, and `field.constant` stands for words that nobody
// reads.
// clang-format off
template <class Info, class Converter>
void convert_fractal_info(Info& info, Converter field) {
    auto& view = info.settings.view;
    auto& iteration = info.settings.iteration;
    auto& params = iteration.params;
    auto& coloring = info.settings.coloring;
    auto& three_d = info.settings.three_d;
    auto& julibrot = info.settings.julibrot;
    auto& options = info.settings.options;

    field(0, u16, iteration.maxiter);
    field(0, i16, iteration.fractal_type);
    field(0, f64, view.corner_xmin, view.corner_xmax, view.corner_ymin, view.corner_ymax, params[0], params[1]);
    field.constant(0, 4);
    field.constant(video_dot_mode, 1);
    field(0, u16, info.canvas_size.width, info.canvas_size.height, info.num_colors);
    // Until this line has read the record's number, field_reader compares with the default
    // version, 9. A field that only later versions have must therefore stay below it.
    field(0, i16, info.version);

    field(1, f32, info.params2_single, info.params3_single);
    field(1, f32, coloring.potential_max_color, coloring.potential_slope, coloring.potential_bailout);
    field(1, i16, options.rseed, options.rseed_given, coloring.biomorph, coloring.inside, coloring.logmap);
    field(1, f32, iteration.invert_radius, iteration.invert_center_x, iteration.invert_center_y);
    field(1, i16, coloring.decomp, coloring.decomp_bailout, iteration.symmetry);

    field(2, i16, three_d.sphere, three_d.x_rotation, three_d.y_rotation, three_d.z_rotation, three_d.x_scale,
                  three_d.y_scale, three_d.roughness, three_d.waterline, three_d.filltype, three_d.perspective,
                  three_d.x_shift, three_d.y_shift, three_d.light_x, three_d.light_y, three_d.light_z,
                  three_d.smoothing, three_d.coarse, three_d.x_trans, three_d.y_trans, three_d.red_crop_left,
                  three_d.red_crop_right, three_d.blue_crop_left, three_d.blue_crop_right, three_d.red_bright,
                  three_d.blue_bright, three_d.converge, three_d.interocular, three_d.stereo);

    field(3, i16, coloring.outside);

    field(4, f64, view.corner_x3rd, view.corner_y3rd);
    field(4, u8,  iteration.passes, iteration.use_initorbit);
    field(4, i16, info.calc_state);
    field(4, i32, info.extension_length);
    field(4, i16, coloring.distest, info.use_float);
    field(4, u16, iteration.bailout);
    field(4, i32, info.calc_time);
    field(4, u8,  iteration.fn_index[0], iteration.fn_index[1], iteration.fn_index[2], iteration.fn_index[3]);
    field(4, i16, iteration.finattract);
    field(4, f64, iteration.initial_orbit_point.x, iteration.initial_orbit_point.y);
    field(4, i16, iteration.periodicity);

    field(5, i16, coloring.potential_16bit);
    field(5, f32, info.final_aspect_ratio);
    field(5, i16, options.system_code, options.release, info.image_3d_mode, three_d.transparent,
                  three_d.transparent_high, three_d.ambient, three_d.haze, three_d.randomize);

    field(6, i16, info.settings.cycling.cyclerange, info.settings.cycling.cyclerange_high, coloring.distest_width);
    // A record of version 1 to 6 leaves these two as `base` had them, and its own values arrive in
    // `params2_single` and `params3_single`.
    field(7, f64, params[2], params[3]);
    field(8, i16, coloring.fillcolor);

    field(9, f64, julibrot.julibrot_x_from, julibrot.julibrot_x_to, julibrot.julibrot_y_from, julibrot.julibrot_y_to);
    field(9, i16, julibrot.julibrot_z_pixels);
    field(9, f32, julibrot.julibrot_origin, julibrot.julibrot_depth, julibrot.julibrot_height,
                  julibrot.julibrot_width, julibrot.julibrot_dist, julibrot.julibrot_eyes);
    field(9, i16, julibrot.julibrot_orbit_type, options.julibrot_3d_mode, iteration.formula_max_fn);
    field(9, u8,  options.miim_side, options.miim_traversal);
    field(9, f64, params[4], params[5], params[6], params[7], params[8], params[9]);
    // The signature and the fields above take 8 + 394 bytes, and these 50 words of 2 bytes fill
    // the record up to 502. Adding a field means taking its size from here.
    field.constant(0, reserved_words);
}
// clang-format on

// A signed field takes the low bits. The others hold limits and reals, and take the nearest value.
template <class Stored, class Value>
Stored stored_form(Value value) {
    if constexpr (std::is_floating_point_v<Stored> || std::is_same_v<Stored, std::uint16_t>) {
        using limits = std::numeric_limits<Stored>;
        // A limit of 100000 is stored as 65535 and one of -5 as 0. A negative zero equals 0 too,
        // so it is stored as plain zero.
        return value == 0 ? 0
                          : static_cast<Stored>(std::clamp<Value>(value, limits::lowest(), limits::max()));
    } else {
        // The 8-bit fields come here as well. In 16 bits 40000 becomes -25536, and in 8 bits 256
        // becomes 0.
        return static_cast<Stored>(value);
    }
}

struct field_writer {
    bytes& out;

    template <class Stored, class... Members>
    void operator()(int, Stored, const Members&... members) {
        (append_number(out, stored_form<Stored>(members)), ...);
    }

    void constant(std::int16_t word, int count) {
        for (int i = 0; i < count; ++i)
            append_number(out, word);
    }
};

// A limit is held as it is only if it fits its field.
struct limit_checker {
    bool& fits;

    template <class Stored, class... Members>
    void operator()(int, Stored, const Members&... members) {
        // 65535 passes and 65536 does not. The other encodings leave `fits` as it was.
        if constexpr (std::is_same_v<Stored, std::uint16_t>)
            fits = fits && (std::in_range<Stored>(members) && ...);
    }

    void constant(std::int16_t, int) {}
};

struct field_reader {
    byte_reader& in;
    const int& version; // which is itself read on the way

    template <class Stored, class... Members>
    void operator()(int since_version, Stored, Members&... members) {
        const auto read_into = [&]<class Member>(Member& member) {
            // The bytes are consumed even if the version does not have the member, since every
            // later field is found only by its distance from the start.
            const auto value = in.read<Stored>();
            if (since_version == 0 || version >= since_version)
                member = static_cast<Member>(std::isfinite(value) ? value : Stored{});
        };
        (read_into(members), ...);
    }

    // The words are skipped without comparing them, so their values matter only to field_writer.
    void constant(std::int16_t word, int count) { in.take(count * sizeof word); }
};

} // namespace

// All fields are written whatever `info.version` says, but that number goes into the record. With
// a 4 in it, from_file_form would ignore the members that came with version 5 and later.
bytes to_file_form(const fractal_info& info) {
    bytes record(fractal_info_signature.begin(), fractal_info_signature.end());
    convert_fractal_info(info, field_writer{record});
    return record;
}

bool holds_limits(const fractal_info& info) {
    bool fits = true;
    convert_fractal_info(info, limit_checker{fits});
    return fits;
}

fractal_info from_file_form(byte_span record, const user_settings& base) {
    fractal_info info{.settings = base};
    byte_reader reader(record);
    // Skipped, not compared: the caller has to know already that this is such a record.
    reader.take(fractal_info_signature.size());
    convert_fractal_info(info, field_reader{reader, info.version});
    return info;
}

} // namespace varquin
