// tsDezimal: the decimal separator for one scope.
#pragma once

#include "cmString.h"

// Sets the decimal separator for one test (or block) and restores the previous one.
class TSepScope {
  public:
    explicit TSepScope(char sep) : FOld(DecimalSeparator()) { SetDecimalSeparator(sep); }
    ~TSepScope() { SetDecimalSeparator(FOld); }
    TSepScope(const TSepScope&) = delete;
    TSepScope& operator=(const TSepScope&) = delete;

  private:
    char FOld;
};
