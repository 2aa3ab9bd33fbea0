/*
 * Builds the errors for failed conversions: both throwing functions put the readable type name
 * from typeName into a Util::CInvalidConversion, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/Conversions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ConversionDetail {

std::string typeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled)
        return demangled.get();
    return type.name();
}

void throwToStringFailure(const std::type_info& type)
{
    throw Util::CInvalidConversion("toString(" + typeName(type) + ")");
}

void throwFromStringFailure(const std::type_info& type, const std::string& text)
{
    throw Util::CInvalidConversion("fromString<" + typeName(type) + ">(" + text + ")");
}

} // namespace ConversionDetail
