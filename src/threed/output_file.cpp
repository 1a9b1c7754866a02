/*
 * Writes a drawing's output through a replacement file and keeps one flag for its health. The
 * first failure is reported and makes later writes and maps do nothing, so the user sees one
 * message and not one for each row. A call to finish must come last, since it does the commit.
 */
#include "threed/output_file.h"

#include "base/file_names.h"

#include <fmt/core.h>

namespace varquin {
namespace {

std::string describe(file_error error, std::string_view name) {
    switch (error) {
    case file_error::cannot_open: return fmt::format("couldn't open  < {} >", name);
    case file_error::write_failed: return fmt::format("ran out of disk space. < {} >", name);
    case file_error::wrong_size: return "image wrong size\n";
    case file_error::wrong_kind: break;
    }
    return "can't handle this type of file.\n";
}

} // namespace

void report_3d_file_error(host& user, std::string_view name, file_error error) {
    user.show_message(message_kind::warning, "OOPS, " + describe(error, name));
}

// Members are initialised in declaration order, so replaces_ is settled before file_ is set up,
// and both read name_ after the move into it.
output_file::output_file(std::string name, host& user)
    : name_(std::move(name)), user_(user), replaces_(file_exists(name_)), file_(name_) {
    check(file_.is_open(), file_error::cannot_open);
}

void output_file::write(std::string_view content) {
    if (good_) {
        file_.write(content);
        check(!file_.has_failed(), file_error::write_failed);
    }
}

std::span<char> output_file::map(std::size_t length) {
    if (!good_)
        return {};
    const std::span<char> content = file_.map(length);
    check(!file_.has_failed(), file_error::write_failed);
    return content;
}

bool output_file::finish(bool drawing_complete) {
    // A stopped drawing that would replace a file is not committed, yet the result stays true
    // because nothing failed.
    if (good_ && (drawing_complete || !replaces_))
        check(file_.commit(), file_error::write_failed);
    return good_;
}

void output_file::check(bool succeeded, file_error error) {
    // Plain assignment cannot hide an earlier failure, as check is reached only while good_ is
    // true.
    good_ = succeeded;
    if (!succeeded)
        report_3d_file_error(user_, name_, error);
}

} // namespace varquin
