/*
 * Keeps the pending rectangles few and in order, and turns them into a resume record and back.
 * Adding an entry appends it, joins neighbours until no two fit together, and sorts, so that the
 * front entry is the next to calculate. Entries read from a record are tested against the image
 * size and the scan mode before a list is returned.
 */
#include "engine/work_list.h"

#include "engine/calc_progress.h"
#include "engine/scans.h"

#include <algorithm>
#include <tuple>

namespace varquin {
namespace {

using entry = work_list_entry;

// Writing and reading both walk this table, so its order is the layout of the record.
constexpr int entry::*stored_fields[] = {&entry::xstart, &entry::xstop, &entry::ystart, &entry::ystop,
                                         &entry::ybegin, &entry::sym,   &entry::pass};

// Extends `a` over `b` when the two meet along `axis` and are level along `other`.
bool absorb(entry& a, const entry& b, const entry_axis& axis, const entry_axis& other) {
    const bool level = a.*other.start == b.*other.start && a.*other.stop == b.*other.stop;
    // Bounds are inclusive, so neighbours differ by one: rows 0 to 9 and 10 to 19 over the same
    // columns become 0 to 19, whichever of the two is `a`.
    if (!level || (a.*axis.stop + 1 != b.*axis.start && b.*axis.stop + 1 != a.*axis.start))
        return false;
    a.*axis.start = std::min(a.*axis.start, b.*axis.start);
    a.*axis.stop = std::max(a.*axis.stop, b.*axis.stop);
    // `ystart` may just have dropped to that of `b`, and an unstarted entry resumes at its first
    // row.
    a.ybegin = a.ystart;
    return true;
}

bool merge_work_list_entries(std::vector<entry>& entries) {
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        for (auto b = a + 1; b != entries.end(); ++b) {
            const bool alike =
                a->ybegin == a->ystart && b->ybegin == b->ystart && a->sym == b->sym && a->pass == b->pass;
            if (alike &&
                (absorb(*a, *b, entry_rows, entry_columns) || absorb(*a, *b, entry_columns, entry_rows))) {
                // This invalidates `b`, and the grown `a` may now meet an entry already passed, so
                // the search ends here and the caller starts it anew.
                entries.erase(b);
                return true;
            }
        }
    }
    return false;
}

bool is_sound(const entry& work, extent size, scan_mode mode) {
    const auto ordered = [](int low, int middle, int high) { return low <= middle && middle <= high; };
    if (!ordered(0, work.xstart, work.xstop) || work.xstop >= size.width ||
        !ordered(0, work.ystart, work.ystop) || work.ystop >= size.height)
        return false;
    if (mode == scan_mode::tesseral && work.pass != 0)
        return is_tesseral_progress(work);

    const int passes = mode == scan_mode::solid_guessing ? solid_guess_passes(size)
                       : mode == scan_mode::two_pass     ? 2
                                                         : 1;
    // Two passes allow the codes 0 and 1; a single pass allows only 0, as does a tesseral entry
    // that gets this far.
    return ordered(work.ystart, work.ybegin, work.ystop) && ordered(0, work.pass, passes - 1);
}

} // namespace

bool work_list::add_worklist_entry(const work_list_entry& entry) {
    if (entries.size() >= capacity)
        return false;
    entries.push_back(entry);
    order_work_list();
    return true;
}

void work_list::order_work_list() {
    while (merge_work_list_entries(entries)) {
    }
    std::ranges::sort(entries, {},
                      [](const entry& work) { return std::tie(work.pass, work.ystart, work.xstart); });
}

work_list_entry work_list::take_first() {
    // The list must not be empty.
    const entry first = entries.front();
    entries.erase(entries.begin());
    return first;
}

bytes work_list::to_resume_data() const {
    bytes data = save_resume_data(static_cast<std::int32_t>(entries.size()));
    // Unused slots are written as zeros, so twelve entries are stored whatever the count.
    for (std::size_t i = 0; i < capacity; ++i) {
        for (int entry::*field : stored_fields)
            append_number<std::int32_t>(data, i < entries.size() ? entries[i].*field : 0);
    }
    return data;
}

std::optional<work_list> work_list::from_resume_data(std::span<const std::uint8_t> data, extent image_size,
                                                     scan_mode mode) {
    byte_reader reader(data);
    const auto version = reader.read<std::int32_t>();
    // Read as unsigned, so that a negative count turns into a huge one and fails the capacity test
    // below.
    const auto count = reader.read<std::uint32_t>();
    work_list list{std::vector<entry>(capacity)};
    for (entry& work : list.entries) {
        for (int entry::*field : stored_fields)
            work.*field = reader.read<std::int32_t>();
    }
    if (reader.failed() || version != resume_data_version || count > capacity)
        return std::nullopt;

    list.entries.resize(count);
    const auto sound = [&](const entry& work) { return is_sound(work, image_size, mode); };
    return std::ranges::all_of(list.entries, sound) ? std::optional(list) : std::nullopt;
}

} // namespace varquin
