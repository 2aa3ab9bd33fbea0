#pragma once

#include <type_traits>
#include <typeinfo>

namespace Util {

// dynamic_cast for the casts every packet takes at every layer. A hierarchy walk compares type names
// with strcmp; a packet road sees the same few dynamic types over and over, so each thread remembers the
// last two types that were a T and the last two that were not (a protocol's packets take turns: hellos,
// updates, acknowledgements), and answers those by comparing type_info addresses.
// Same dynamic type, same answer: the result is always the one dynamic_cast gives.
struct CSeenTypes
{
    const std::type_info* is[2] = {};
    const std::type_info* isNot[2] = {};
};

// The walk, with the answer remembered: kept out of line, so that the test inlined at every cast stays small.
template <class T, class S>
[[gnu::noinline]] T* typeCastMissed(S* object, const std::type_info* type, CSeenTypes& seen)
{
    T* result = dynamic_cast<T*>(object);
    const std::type_info** kept = result ? seen.is : seen.isNot;
    kept[1] = kept[0];
    kept[0] = type;
    return result;
}

template <class T, class S>
T* typeCast(S* object)
{
    static_assert(std::is_polymorphic_v<S> && std::is_base_of_v<std::remove_cv_t<S>, std::remove_cv_t<T>>,
        "a downcast within one hierarchy");
    if (!object)
        return nullptr;
    static thread_local CSeenTypes seen;
    const std::type_info* type = &typeid(*object);
    if (type == seen.is[0] || type == seen.is[1])
        return static_cast<T*>(object);
    if (type == seen.isNot[0] || type == seen.isNot[1])
        return nullptr;
    return typeCastMissed<T>(object, type, seen);
}

} // namespace Util
