// Objects of the inspector tests, made and handed to their list in one step.
#pragma once

#include "grObj.h"

#include <memory>

// A point object at (x, y, z) appended to L (without Update).
template <class T> T* NeuerPunkt(TGraphicLst& L, double x, double y, double z)
{
    auto o = std::make_unique<T>();
    o->P1 = TVector3(x, y, z);
    T* p = o.get();
    L.Insert(std::move(o));
    return p;
}

// A line from a to b appended to L (without Update).
template <class T> T* NeueLinie(TGraphicLst& L, const TVector3& a, const TVector3& b)
{
    auto o = std::make_unique<T>();
    o->Init(a, b);
    T* p = o.get();
    L.Insert(std::move(o));
    return p;
}
