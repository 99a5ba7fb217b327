#pragma once
// Chart texts are kept as UTF-8, up to the first zero byte as a C string would be.

#include <QtCore/QString>

#include <string>

namespace Express
{
inline std::string ToChartText(const QString& text)
{
    return std::string(text.toUtf8().constData());
}
} // namespace Express
