/*
 * Loads the chosen formula and turns it into the plan for an image. load_formula reads the file,
 * finds the entry and compiles it, and the first step that fails sends back its message in place
 * of a formula. run_formula shows that message, so its callers learn of a failure only as an empty
 * result, which formula_per_image turns into an aborted plan.
 */
#include "formula/formula_type.h"

#include "base/file_names.h"
#include "base/files.h"
#include "formula/formula_compiler.h"
#include "formula/formula_orbit.h"

#include <fmt/core.h>

namespace varquin {
namespace {

void ask_for_file(std::string_view name, host& user) {
    const std::string question = fmt::format("No formula file specified in the saved image.\n"
                                             "Select the formula file containing the \"{}\" formula,\n"
                                             "then re-load this saved image.",
                                             name);
    // Whatever the answer, run_formula then returns nothing, which is why the text asks the user
    // to load the image again.
    if (user.ask(question, answer::ok) == answer::ok)
        user.open_dialog(dialog_request::formula_file);
}

std::variant<loaded_formula, formula_failure> load_formula(const user_settings& settings) {
    const std::string path = resolve_file_path(settings.formula.file, settings.program.fractdir);
    const std::optional<std::string> text = read_file(path);
    if (!text)
        return formula_failure{fmt::format("Unable to open {}", path)};

    const auto found = find_formula(*text, settings.formula.name);
    if (const auto* failure = std::get_if<formula_failure>(&found))
        return *failure;
    const formula_source& source = std::get<formula_source>(found);

    const auto compiled = compile_formula(source.formula_text, settings.iteration.fn_index);
    if (const auto* failure = std::get_if<formula_failure>(&compiled))
        return *failure;
    return loaded_formula{std::get<formula_program>(compiled), source.symmetry};
}

} // namespace

std::optional<loaded_formula> run_formula(user_settings& settings, host& user) {
    // Having no name is not reported: nothing is shown.
    if (settings.formula.name.empty())
        return std::nullopt;
    if (settings.formula.file.empty()) {
        ask_for_file(settings.formula.name, user);
        return std::nullopt;
    }
    const auto loaded = load_formula(settings);
    if (const auto* failure = std::get_if<formula_failure>(&loaded)) {
        user.show_message(message_kind::caution, failure->message);
        return std::nullopt;
    }
    const loaded_formula& formula = std::get<loaded_formula>(loaded);
    // Reached only after a successful load, so a failed one leaves the former number in place.
    settings.iteration.formula_max_fn = formula.program.formula_max_fn;
    return formula;
}

image_plan formula_per_image(calculation& calc) {
    std::optional<loaded_formula> formula = run_formula(calc.settings, calc.user);
    if (!formula)
        return {.formula_abort = true};
    // Only the program is moved out of the loaded formula; its symmetry is copied before that.
    return {.calc_symmetry = formula->symmetry,
            .routine = make_formula_orbit(std::move(formula->program), calc.image, calc.settings.options)};
}

} // namespace varquin
