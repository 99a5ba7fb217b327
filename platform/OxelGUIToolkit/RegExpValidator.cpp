/*
 * Picks a pattern and a length limit by one number and judges input against them. The pattern is
 * built once in the constructor; validate checks the length first, then the pattern, and for kind
 * 1000 the address parsers last. Except for kind 1000 and numbers below 1, the limit equals the
 * number.
 */
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>

#include <algorithm>

namespace
{
constexpr int kIp4Kind = 15;
constexpr int kUserKind = 16;
constexpr int kEmailKind = 48;
constexpr int kNameKind = 64;
constexpr int kDeviceIpKind = 1000;
constexpr int kDeviceIpLength = 45; // the longest IPv6 text, with an IPv4 tail

// One number from 0 to 255 without leading zeros: 249 fits the second branch, 7 the last.
const char* const kIp4Part = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])";

QString PatternOf(int number)
{
    switch (number)
    {
    case kIp4Kind:
        return QStringLiteral("(%1\\.){3}%1").arg(QLatin1String(kIp4Part));
    case kUserKind:
        // The two ranges leave out just the apostrophe, which lies between '&' and '('.
        return QStringLiteral("[!-&(-~]*");
    case kEmailKind:
        return QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}");
    case kDeviceIpKind:
        return QStringLiteral("[0-9A-Fa-f.:]*");
    case kNameKind:
        // Names that become file names: no path separators either.
        return QStringLiteral("[^'/\\\\\\x00-\\x1f\\x7f]*");
    default:
        return QStringLiteral("[^'\\x00-\\x1f\\x7f]*");
    }
}

int MaxLengthOf(int number)
{
    switch (number)
    {
    case kIp4Kind:
        return 15;
    case kDeviceIpKind:
        return kDeviceIpLength;
    default:
        return std::max(number, 1);
    }
}
} // namespace

namespace OxelGUIToolkit
{
CRegExpValidator::CRegExpValidator(int number, QObject* parent)
    : QValidator(parent), m_nNumber(number), m_nMaxLength(MaxLengthOf(number)),
      m_pattern(QRegularExpression::anchoredPattern(PatternOf(number)))
{
}

QValidator::State CRegExpValidator::validate(QString& input, int&) const
{
    if (input.size() > m_nMaxLength && !m_bKeepsLongText)
    {
        return Invalid;
    }
    // Empty text is never acceptable, even where the pattern would match it.
    if (input.isEmpty())
    {
        return Intermediate;
    }
    // A complete match wins over a partial one. For kind 15, "192.168." matches partially and is
    // intermediate, while "300" can no longer become an address and is invalid.
    const QRegularExpressionMatch match = m_pattern.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (match.hasPartialMatch())
    {
        return Intermediate;
    }
    if (!match.hasMatch())
    {
        return Invalid;
    }
    if (m_nNumber == 1000)
    {
        return ParseIp4(input) || ParseIpv6(input) ? Acceptable : Intermediate;
    }
    return Acceptable;
}
} // namespace OxelGUIToolkit
