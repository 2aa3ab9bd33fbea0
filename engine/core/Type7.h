#pragma once

#include <string>

// The reversible "type 7" form of line, enable and local-user passwords: two decimal digits giving the start
// offset into a fixed key table, then two upper-case hexadecimal digits per character. It only hides a
// password from a casual look.
namespace Util {

// The encoded text of the first 25 characters; false (and `encoded` unchanged) for an empty password.
bool encodeType7Password(const std::string& clear, std::string& encoded);
// The clear password; false (and `clear` unchanged) for a text that is not well formed, including one whose
// pairs would run past the end of the key table.
bool decodeType7Password(const std::string& encoded, std::string& clear);

} // namespace Util
