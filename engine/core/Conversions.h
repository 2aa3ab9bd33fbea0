#pragma once

#include "engine/core/Exception.h"

#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ConversionDetail {

// The readable name of a type for conversion error messages.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwToStringFailure(const std::type_info& type);
[[noreturn]] void throwFromStringFailure(const std::type_info& type, const std::string& text);

// Integers that are read and written as numbers. Plain char stays a character;
// signed and unsigned char are 8-bit numbers (octets), so "65" is 65, not '6'.
template <typename T>
inline constexpr bool kIsNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>
    && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t>
    && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

} // namespace ConversionDetail

// The value as text, written with the stream operator and default formatting.
// Throws Util::CInvalidConversion when the stream fails.
template <typename T>
std::string toString(const T& value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic()); // no digit grouping, whatever the global locale says
    if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>)
        out << static_cast<int>(value);
    else
        out << value;
    if (!out)
        ConversionDetail::throwToStringFailure(typeid(T));
    return out.str();
}

// Reads one T from the text in decimal. With wholeText, nothing may follow the
// value, not even white space. Unsigned types take digits only: no sign and no
// leading white space. A number outside T's range is an error, never wrapped.
// Throws Util::CInvalidConversion on any failure.
template <typename T>
T fromString(const std::string& text, bool wholeText = true)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());

    T result {};
    if constexpr (ConversionDetail::kIsNumber<T>) {
        // The stream would accept "-1" for an unsigned type and wrap it.
        if constexpr (std::is_unsigned_v<T>) {
            if (text.empty() || text[0] < '0' || text[0] > '9')
                ConversionDetail::throwFromStringFailure(typeid(T), text);
        }
        // Read wide, then range-check: the stream's own checks differ per type.
        using Wide = std::conditional_t<std::is_unsigned_v<T>, unsigned long long, long long>;
        Wide wide {};
        if (!(in >> wide))
            ConversionDetail::throwFromStringFailure(typeid(T), text);
        if (!std::in_range<T>(wide))
            ConversionDetail::throwFromStringFailure(typeid(T), text);
        result = static_cast<T>(wide);
    } else {
        if (!(in >> result))
            ConversionDetail::throwFromStringFailure(typeid(T), text);
    }

    if (wholeText) {
        char next;
        if (in.get(next))
            ConversionDetail::throwFromStringFailure(typeid(T), text);
    }
    return result;
}
