// plQStr: the one conversion between the program's texts (UTF-8 std::string in plain code) and
// Qt's QString at the edge of the forms. Every Qt unit converts through these two, never through
// QString::fromStdString / toStdString / fromLatin1 of its own.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// A UTF-8 text of plain code as QString.
inline QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A QString as the UTF-8 text plain code works with.
inline std::string S(const QString& s)
{
    return s.toStdString();
}
