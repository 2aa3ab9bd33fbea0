#pragma once

#include <stdexcept>
#include <string>

namespace Util {

// The engine's one exception type: it carries the exact message text that a
// command handler or window shows. Every catch site catches this type.
class CEngineException : public std::runtime_error
{
public:
    explicit CEngineException(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// Thrown by the text conversions when a text is not a value of the asked type.
class CInvalidConversion : public CEngineException
{
public:
    explicit CInvalidConversion(const std::string& message)
        : CEngineException(message)
    {
    }
};

} // namespace Util
