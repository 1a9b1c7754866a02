// The rectangles of the image that are still to be calculated.
#pragma once

#include "base/bytes.h"
#include "image/geometry.h"
#include "settings/fractal_settings.h"

#include <optional>
#include <span>
#include <vector>

namespace varquin {

// What the symmetry selection has done with an entry.
enum split_flag { rows_mirrored = 0x01, columns_mirrored = 0x02, x_split_tried = 0x10, y_split_tried = 0x20 };

// All bounds are inclusive.
struct work_list_entry {
    int xstart = 0;
    int xstop = 0;
    int ystart = 0;
    int ystop = 0;
    int ybegin = 0; // the row at which the calculation resumes
    int sym = 0;    // of `split_flag`
    int pass = 0;   // the scan's own progress code

    bool operator==(const work_list_entry&) const = default;
};

constexpr work_list_entry new_work(int xstart, int xstop, int ystart, int ystop) {
    return {xstart, xstop, ystart, ystop, ystart};
}

// Lets one routine serve an entry's rows and its columns.
struct entry_axis {
    int work_list_entry::*start;
    int work_list_entry::*stop;
    split_flag mirrored;
    split_flag tried;
};
constexpr entry_axis entry_rows{&work_list_entry::ystart, &work_list_entry::ystop, rows_mirrored,
                                x_split_tried};
constexpr entry_axis entry_columns{&work_list_entry::xstart, &work_list_entry::xstop, columns_mirrored,
                                   y_split_tried};

struct work_list {
    // The resume record has room for no more.
    static constexpr std::size_t capacity = 12;

    std::vector<work_list_entry> entries;

    // False, with nothing changed, when the list is full.
    bool add_worklist_entry(const work_list_entry& entry);

    // Merges the unstarted entries that share a whole edge, and puts earlier passes first.
    void order_work_list();

    work_list_entry take_first();

    bytes to_resume_data() const;

    // Nothing unless the data describes work that a scan of this mode could have left in such an image.
    static std::optional<work_list> from_resume_data(std::span<const std::uint8_t> data, extent image_size,
                                                     scan_mode mode);
};

} // namespace varquin
