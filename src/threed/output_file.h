// A file that the 3-D transform writes while it draws, and the messages about such files.
#pragma once

#include "base/files.h"
#include "image/host.h"

namespace varquin {

enum class file_error { cannot_open, write_failed, wrong_size, wrong_kind };

void report_3d_file_error(host& user, std::string_view name, file_error error);

// Every failure is reported to the user. Nothing appears under the name before `finish`.
class output_file {
public:
    output_file(std::string name, host& user);

    // False when the file could not be created, or a write has failed.
    bool is_good() const { return good_; }

    void write(std::string_view content);

    // The whole content, to be filled in place; empty after a failure.
    std::span<char> map(std::size_t length);

    // The output of an unfinished drawing is kept too, unless it would replace a file.
    bool finish(bool drawing_complete);

private:
    void check(bool succeeded, file_error error);

    std::string name_;
    host& user_;
    bool replaces_;
    file_replacement file_;
    bool good_ = true;
};

} // namespace varquin
