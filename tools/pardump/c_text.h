// Quoting of record texts in listings: C-style escapes out, and back in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pardump {

// The text in double quotes; \n \t \r \\ \" written as such, every other byte below 0x20 or
// from 0x7F on as \xHH (always two hex digits).
std::string quote_text(std::string_view text);

// The inverse for the part between the quotes. The escapes above are accepted, plus \0 for a
// NUL byte (which a record text cannot hold; the caller refuses it). On a bad escape returns
// nothing and sets error.
std::optional<std::string> unquote_text(std::string_view quoted_body, std::string& error);

}  // namespace pardump
