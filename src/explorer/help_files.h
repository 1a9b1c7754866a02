// The help texts: one plain file for each topic number, and an index of their titles.
#pragma once

#include "image/host.h"

#include <optional>
#include <string>
#include <vector>

namespace varquin {

// Line k of the index file is the title of topic k.
struct help_index {
    std::vector<std::string> titles;

    // Both are sorted.
    std::vector<std::string> general_titles() const;
    std::vector<std::string> formula_titles() const;

    std::optional<int> topic_of(const std::string& title) const;
};

// A file that is not in `helpdir` is looked for in `shipped_helpdir`. Every failure is reported to the user.
struct help_files {
    std::string helpdir;
    std::string shipped_helpdir;
    host& user;

    std::optional<std::string> read_topic(int topic) const;
    std::optional<help_index> read_index() const;
};

} // namespace varquin
