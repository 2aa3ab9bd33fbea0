#pragma once

#include <type_traits>
#include <typeinfo>

namespace Util {

// dynamic_cast for the casts every packet takes at every layer. A hierarchy walk compares type names
// with strcmp; a packet road sees the same few dynamic types over and over, so each thread remembers the
// last type that was a T and the last that was not, and answers those by comparing type_info addresses.
// Same dynamic type, same answer: the result is always the one dynamic_cast gives.
template <class T, class S>
T* typeCast(S* object)
{
    static_assert(std::is_polymorphic_v<S> && std::is_base_of_v<std::remove_cv_t<S>, std::remove_cv_t<T>>,
        "a downcast within one hierarchy");
    if (!object)
        return nullptr;
    struct CSeen
    {
        const std::type_info* is = nullptr;
        const std::type_info* isNot = nullptr;
    };
    static thread_local CSeen seen;
    const std::type_info* type = &typeid(*object);
    if (type == seen.is)
        return static_cast<T*>(object);
    if (type == seen.isNot)
        return nullptr;
    T* result = dynamic_cast<T*>(object);
    (result ? seen.is : seen.isNot) = type;
    return result;
}

} // namespace Util
