#pragma once
// Error values for engine operations that can fail (loading, parsing, files): they report a
// failure to their caller instead of throwing.

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Success, or a failure with a message meant for a log line.
class Status {
public:
    static Status Success() { return Status(); }
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool Ok() const { return !failed; }
    explicit operator bool() const { return !failed; }
    const std::string& Error() const { return message; }

private:
    Status() = default;
    explicit Status(std::string text) : failed(true), message(std::move(text)) {}

    bool failed = false;
    std::string message;
};

// A value, or a failure with a message.
template <typename T> class Result {
public:
    Result(T v) : content(std::move(v)) {}
    Result(Status failure) : message(failure.Error()) {}
    static Result Failure(std::string message) { return Result(Status::Failure(std::move(message))); }

    bool Ok() const { return content.has_value(); }
    explicit operator bool() const { return content.has_value(); }
    const std::string& Error() const { return message; }

    // Only on success.
    T& Value() & { return *content; }
    const T& Value() const& { return *content; }
    T&& Value() && { return std::move(*content); }
    T ValueOr(T fallback) const { return content ? *content : std::move(fallback); }

private:
    std::optional<T> content;
    std::string message;
};

} // namespace engine
