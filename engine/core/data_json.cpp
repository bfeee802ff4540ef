/*
 * Text is parsed event by event into a Json tree, and a parse that fails comes back as a failed
 * Result instead of an exception. ReadFile loads the whole file into memory, hands it to Parse and
 * puts the path in front of any error. DeeperThan measures a value that is already built, and
 * Quote serialises one and leaves the cutting to Shorten.
 */
#include "engine/core/data_json.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Builds the tree as the library's own reader does, but stops at the first level too deep
// instead of building it: a file of a million "[" must not take a million levels of anything.
class LimitedReader {
public:
    // With false the tree builder does not throw on a parse error; parse_error below keeps the
    // message. The root is held by reference and must outlive the reader.
    explicit LimitedReader(Json& root) : dom(root, false) {}

    bool null() { return dom.null(); }
    bool boolean(bool v) { return dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return dom.number_float(v, s); }
    bool string(std::string& v) { return dom.string(v); }
    bool binary(Json::binary_t& v) { return dom.binary(v); }
    bool key(std::string& v) { return dom.key(v); }
    bool start_object(std::size_t n) { return Enter() && dom.start_object(n); }
    bool end_object() {
        --depth;
        return dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && dom.start_array(n); }
    bool end_array() {
        --depth;
        return dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

    std::string error;
    bool tooDeep = false;

private:
    // Counts the containers now open. The 128th nested array passes; the 129th returns false,
    // which ends the parse before the builder sees it.
    bool Enter() {
        if (++depth <= DataJson::maxFileDepth) return true;
        tooDeep = true;
        return false;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom;
    int depth = 0;
};

} // namespace

Result<Json> DataJson::Parse(std::string_view text) {
    Json root;
    LimitedReader reader(root);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const std::exception& e) {
        return Result<Json>::Failure(e.what());
    }
    // Tested before the general failure: a refused level stops the parse without a parse_error
    // call, so the error text would be empty.
    if (reader.tooDeep)
        return Result<Json>::Failure(fmt::format("nested deeper than {} levels", maxFileDepth));
    if (!ok) return Result<Json>::Failure(reader.error.empty() ? "not valid JSON" : reader.error);
    return root;
}

Result<Json> DataJson::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<Json>::Failure(fmt::format("'{}' could not be opened", path));
    std::ostringstream text;
    // An empty file gives an empty string, which Parse refuses.
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    if (!parsed)
        return Result<Json>::Failure(fmt::format("'{}' is not valid JSON: {}", path, parsed.Error()));
    return parsed;
}

// Only containers count as levels: [[1]] is deeper than 1 but not deeper than 2, and an empty
// array is deeper than 0. The recursion stops when the levels run out, however deep the value
// goes.
bool DataJson::DeeperThan(const Json& value, int levels) {
    if (!value.is_structured()) return false;
    if (levels <= 0) return true;
    for (const Json& child : value)
        if (DeeperThan(child, levels - 1)) return true;
    return false;
}

// Invalid UTF-8 in a string is replaced; the default handler would throw.
std::string DataJson::Quote(const Json& value, std::size_t limit) {
    return Shorten(value.dump(-1, ' ', false, Json::error_handler_t::replace), limit);
}

// The dots come on top of the limit. With limit 2, "aé" (three bytes) has a continuation byte at
// index 2, so the cut moves back to 1 and gives "a...".
std::string DataJson::Shorten(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    // Never split a UTF-8 sequence: back up to the start of the character at the cut.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

} // namespace engine
