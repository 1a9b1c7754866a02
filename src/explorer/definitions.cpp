#include "explorer/definitions.h"

#include "base/file_names.h"
#include "base/text.h"
#include "explorer/choose_type.h"
#include "formula/formula_file.h"
#include "formula/formula_type.h"
#include "orbits/ifs_file.h"
#include "orbits/lsystem_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace varquin {
namespace {

// Holds the cautions back, since in the box each would replace the one before it.
class caution_collector final : public host {
public:
    // The host is held by reference and has to outlive the collector.
    explicit caution_collector(host& user) : user_(user) {}

    std::string cautions; // each followed by an empty line

    void show_message(message_kind kind, std::string_view text) override {
        // Trailing line feeds are cut before the empty line is added, so "Bad entry\n" and "Bad
        // entry" are stored alike. A text of nothing but line feeds is cut to nothing, as npos + 1
        // wraps to 0.
        if (kind == message_kind::caution)
            cautions.append(text.substr(0, text.find_last_not_of('\n') + 1)).append("\n\n");
        else
            user_.show_message(kind, text);
    }

    // Everything but cautions goes straight to the real host, so questions still get their answer
    // during a load.
    keysym poll_key() override { return user_.poll_key(); }
    void acknowledge(std::string_view text) override { user_.acknowledge(text); }
    answer ask(std::string_view question, answer usual) override { return user_.ask(question, usual); }
    void open_dialog(dialog_request dialog) override { user_.open_dialog(dialog); }
    void show_picture() override { user_.show_picture(); }
    void store_palette() override { user_.store_palette(); }
    void set_busy(bool busy) override { user_.set_busy(busy); }
    void ring_bell() override { user_.ring_bell(); }

private:
    host& user_;
};

// Only success matters here, and what the loaders return is dropped.
bool can_be_loaded(user_settings& settings, definition_kind kind, host& user) {
    switch (kind) {
    case definition_kind::formula: return run_formula(settings, user).has_value();
    case definition_kind::ifs: return load_ifs(settings, user).has_value();
    case definition_kind::lsystem: break;
    }
    return load_lsystem(settings, user).has_value();
}

// The text between two marks, or to the end if the second is missing.
std::string_view text_between(std::string_view text, char open, char close) {
    // Without the opening mark the result is empty. Without the closing one, find gives npos and
    // substr keeps the rest.
    const std::size_t start = text.find(open);
    text = start == std::string_view::npos ? "" : text.substr(start + 1);
    return text.substr(0, text.find(close));
}

// Every line without its indentation, and ended by a line feed. The first is padded, so that the dialog keeps
// its width from one entry to the next.
std::string body_for_display(std::string_view entry, std::size_t max_length) {
    // A carriage return ends a line, alone or with a line feed after it.
    std::string body;
    // The limit counts characters of the file after the "{", so a carriage return with its line
    // feed uses up two.
    for (const char c : text_between(entry, '{', '}').substr(0, max_length)) {
        // The line feed of a pair is dropped here and the carriage return turned into a line feed
        // below: "a\r\nb\rc\n" becomes "a\nb\nc\n".
        if (c != '\n' || !body.ends_with('\r'))
            body += c;
    }
    std::ranges::replace(body, '\r', '\n');
    std::ranges::replace(body, '\t', ' ');
    // The character after the "{" is normally the end of the name line, but a comment there is kept.
    if (!body.starts_with(';'))
        body.erase(0, 1);

    // The lines are views into body, which must not change from here on.
    std::vector<std::string_view> lines = split(body, '\n');
    // A line feed just before the "}" leaves an empty last line, which is not shown.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    std::string shown;
    for (std::string_view line : lines) {
        // A blank line has no other character, so find gives npos and the minimum removes the
        // whole line.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        shown += fmt::format("{:{}}\n", line, shown.empty() ? 79 : 0);
    }
    return shown;
}

} // namespace

// Without an exception all three kinds are cleared. Only the flags go, and the file and name stay
// in the settings.
void forget_given_definitions(user_settings& settings, std::optional<definition_kind> except) {
    for (const definition_kind kind :
         {definition_kind::formula, definition_kind::ifs, definition_kind::lsystem}) {
        definition_choice& choice = definition_of(settings, kind);
        if (kind != except)
            choice.file_given = choice.name_given = false;
    }
}

bool load_definition(explorer& state, definition_kind kind) {
    caution_collector collector(state.user);
    if (can_be_loaded(state.settings, kind, collector))
        return true;
    state.user.show_message(message_kind::caution,
                            fmt::format("{}Error loading entry \"{}\".", collector.cautions,
                                        definition_of(state.settings, kind).name));
    return false;
}

void set_definition_file(explorer& state, definition_kind kind, const std::string& path) {
    std::string& file = definition_of(state.settings, kind).file;
    // The comparison needs the old path, so it comes before the assignment.
    if (file != path)
        flag_parameters_changed(state);
    file = path;
}

std::optional<entry_list> open_definition_file(explorer& state, definition_kind kind,
                                               const std::string& path) {
    std::optional<entry_list> entries =
        list_entries_to_load(resolve_file_path(path, state.settings.program.fractdir), state.user);
    if (entries) {
        // The path is stored as it was given, not as resolved. If the entries cannot be listed,
        // the settings stay as they are.
        set_definition_file(state, kind, path);
        definition_of(state.settings, kind).file_given = true;
    }
    return entries;
}

bool choose_definition(explorer& state, definition_kind kind, const std::string& name) {
    definition_choice& choice = definition_of(state.settings, kind);
    if (choice.name != name)
        flag_parameters_changed(state);
    // The name has to be stored before loading, which finds the entry through the settings. It
    // stays there even if loading fails.
    choice.name = name;
    const bool loaded = load_definition(state, kind);
    choice.file_given = choice.name_given = loaded;
    if (loaded && kind == definition_kind::ifs) {
        // Whether an IFS is 3-D is known only once it has loaded, and the defaults depend on the
        // type set just before them. Wrapping both lets the image be flagged only if the outcome
        // differs.
        flag_if_changed(state, [&] {
            state.settings.iteration.fractal_type =
                ifs_is_3d(state.settings) ? fractal_id::ifs3d : fractal_id::ifs;
            set_type_defaults(state);
        });
    }
    return loaded;
}

std::string describe_definition(definition_kind kind, std::string_view name, std::string_view entry) {
    // Only the part before the "{" is searched, so parentheses in the body are not mistaken for
    // the keyword: "Name(XAXIS) { z=(pixel)" gives "XAXIS".
    const std::string_view keyword = text_between(entry.substr(0, entry.find('{')), '(', ')');
    if (kind == definition_kind::ifs)
        return fmt::format("IFS name: {}\n\n3D: {}\n\nIFS definition:\n\n{}", name,
                           equal_ignoring_case(keyword, "3d") ? "Yes" : "No", body_for_display(entry, 2048));
    const std::string body = body_for_display(entry, 1024);
    if (kind == definition_kind::lsystem)
        return fmt::format("L-System name: {}\n\nL-System definition:\n\n{}", name, body);
    // The result is null when the keyword is not found, and the text then says "None".
    const symmetry_keyword* symmetry = find_symmetry_keyword(keyword);
    return fmt::format("Formula name: {}\n\nSymmetry: {}\n\nFormula definition:\n\n{}", name,
                       symmetry ? symmetry->name : "None", body);
}

} // namespace varquin
