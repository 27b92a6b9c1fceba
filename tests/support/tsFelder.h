// tsFelder: "Init restores every field", checked through a record's field list Felder() (the
// list the change tests use) instead of tables that repeat every default: every field is set to
// another value, Init runs again, and the record must equal one that was only initialised.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tsFelder {

template <class T> struct istArray : std::false_type {
};
template <class T, std::size_t N> struct istArray<std::array<T, N>> : std::true_type {
};
template <class T> struct istVector : std::false_type {
};
template <class T> struct istVector<std::vector<T>> : std::true_type {
};
template <class T> struct istOptional : std::false_type {
};
template <class T> struct istOptional<std::optional<T>> : std::true_type {
};
template <class T> struct istSharedPtr : std::false_type {
};
template <class T> struct istSharedPtr<std::shared_ptr<T>> : std::true_type {
};

// Calls f(field, index) for every entry of r.Felder() (the list hands out const references to
// the record's own members; the record itself is not const).
template <class T, class F> void JedesFeld(T& r, F&& f)
{
    auto felder = std::as_const(r).Felder();
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (f(const_cast<std::remove_cvref_t<std::tuple_element_t<I, decltype(felder)>>&>(std::get<I>(felder)),
           I),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(felder)>>{});
}

// Gives every field another value than it holds (nested records and arrays field by field;
// pointers and optional values between empty and set).
template <class T> void Verstelle(T& f)
{
    if constexpr (std::is_same_v<T, bool>)
        f = !f;
    else if constexpr (std::is_floating_point_v<T>)
        f = f == 4711.25 ? 0.5 : 4711.25;
    else if constexpr (std::is_enum_v<T>)
        f = static_cast<T>(static_cast<std::underlying_type_t<T>>(f) + 1);
    else if constexpr (std::is_arithmetic_v<T>)
        f = static_cast<T>(f + 1);
    else if constexpr (std::is_pointer_v<T>) {
        // Only compared, never followed: any address other than nullptr will do.
        alignas(std::max_align_t) static unsigned char Platzhalter[16];
        f = f == nullptr ? reinterpret_cast<T>(Platzhalter) : nullptr;
    }
    else if constexpr (istOptional<T>::value) {
        if (f)
            f.reset();
        else
            f.emplace();
    }
    else if constexpr (istSharedPtr<T>::value) {
        if (f)
            f.reset();
        else
            f = std::make_shared<std::remove_const_t<typename T::element_type>>();
    }
    else if constexpr (istArray<T>::value)
        for (auto& e : f)
            Verstelle(e);
    else if constexpr (istVector<T>::value)
        f.emplace_back();
    else if constexpr (requires { f.Felder(); })
        JedesFeld(f, [](auto& x, std::size_t) { Verstelle(x); });
    else if constexpr (requires { f.empty(); })
        f = f.empty() ? T("x") : T();
    else
        static_assert(sizeof(T) == 0, "field type without a rule");
}

// The paths ("4.2" = field 4 of the record, in it field 2) of the fields that differ, floats by
// bit pattern, pointers by address; alle counts every field compared.
template <class T>
void Abweichungen(const T& a, const T& b, const std::string& pfad, std::vector<std::string>& aus, int& alle)
{
    if constexpr (istArray<T>::value) {
        for (std::size_t i = 0; i < a.size(); ++i)
            Abweichungen(a[i], b[i], pfad + "[" + std::to_string(i) + "]", aus, alle);
    }
    else if constexpr (requires { a.Felder(); }) {
        auto fa = a.Felder();
        auto fb = b.Felder();
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (Abweichungen(std::get<I>(fa), std::get<I>(fb),
                          pfad + (pfad.empty() ? "" : ".") + std::to_string(I), aus, alle),
             ...);
        }
        (std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
    }
    else {
        ++alle;
        bool gleich;
        if constexpr (std::is_floating_point_v<T>)
            gleich = std::bit_cast<std::uint64_t>(static_cast<double>(a)) ==
                     std::bit_cast<std::uint64_t>(static_cast<double>(b));
        else
            gleich = a == b;
        if (!gleich) aus.push_back(pfad);
    }
}

// The paths of the fields in which a and b differ (empty: equal in every field).
template <class T> std::vector<std::string> Abweichend(const T& a, const T& b)
{
    std::vector<std::string> r;
    int alle = 0;
    Abweichungen(a, b, "", r, alle);
    return r;
}

// Initialises a record, moves every field, initialises it again: the paths of the fields that
// did not come back to the value of a record that was only initialised (empty: Init restores
// every field). verstellt tells whether moving reached every field (it must).
template <class T, class FInit> std::vector<std::string> NichtZurueck(FInit init, bool& verstellt)
{
    T soll{};
    init(soll);
    T ist{};
    init(ist);
    Verstelle(ist);
    std::vector<std::string> bewegt;
    int alle = 0;
    Abweichungen(soll, ist, "", bewegt, alle);
    verstellt = static_cast<int>(bewegt.size()) == alle;
    init(ist);
    std::vector<std::string> r;
    alle = 0;
    Abweichungen(soll, ist, "", r, alle);
    return r;
}

} // namespace tsFelder
