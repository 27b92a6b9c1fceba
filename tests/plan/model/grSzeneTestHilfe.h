// The plan view as its stored sections, for comparing a scene before an edit and after its undo,
// and small makers of lines and points.
#pragma once

#include "grObjTestHilfe.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

inline std::vector<TGraphicLst*> GespeicherteListen()
{
    return {BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get(),  TxtLst.get(),
            HlLst.get(), GrLst.get(), SlLst.get(), DistLst.get()};
}

// The nine stored sections of the plan view as the project file holds them.
inline std::vector<std::string> Szene()
{
    std::vector<std::string> z;
    for (TGraphicLst* l : GespeicherteListen())
        for (const std::string& s : Schreibe(*l))
            z.push_back(s);
    return z;
}

// The member blocks of a list, sorted: a list whose members came back in another order.
inline std::vector<std::string> Bloecke(TGraphicLst& L)
{
    std::vector<std::string> b;
    for (int i = 0; i < L.Count(); ++i) {
        std::string s;
        for (const std::string& z : Schreibe(*L.Get(i)))
            s += z + "\n";
        b.push_back(s);
    }
    std::sort(b.begin(), b.end());
    return b;
}

inline bool AlsZahl(std::string s, double& v)
{
    std::replace(s.begin(), s.end(), ',', '.');
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Line by line equal; values that are numbers within Tol of each other.
inline void ErwarteGleich(const std::vector<std::string>& a, const std::vector<std::string>& b, double Tol)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const auto ka = a[i].find(" = ");
        const auto kb = b[i].find(" = ");
        ASSERT_TRUE(ka != std::string::npos && kb != std::string::npos) << a[i] << " | " << b[i];
        ASSERT_EQ(a[i].substr(0, ka), b[i].substr(0, kb));
        double va = 0, vb = 0;
        ASSERT_TRUE(AlsZahl(a[i].substr(ka + 3), va) && AlsZahl(b[i].substr(kb + 3), vb))
            << a[i] << " | " << b[i];
        EXPECT_NEAR(va, vb, Tol) << a[i];
    }
}

template <class T> T* Linie(TGraphicLst& L, double x1, double y1, double x2, double y2, double z)
{
    auto l = std::make_unique<T>();
    l->Init(TVector3(x1, y1, z), TVector3(x2, y2, z));
    T* p = l.get();
    L.Insert(std::move(l));
    return p;
}

template <class T> T* Punkt(TGraphicLst& L, double x, double y, double z, const std::string& Label)
{
    auto p = std::make_unique<T>();
    p->Init(TVector3(x, y, z), Label);
    T* r = p.get();
    L.Insert(std::move(p));
    return r;
}
