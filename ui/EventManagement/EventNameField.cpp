/*
 * Converts between Qt text and fixed 32-byte GBK name fields, which need no terminating NUL when
 * full.
 */
#include "ui/EventManagement/EventNameField.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QTextCodec>

#include <algorithm>
#include <cstring>
#include <string>

namespace EventPage
{
namespace
{
QTextCodec* Gbk()
{
    return QTextCodec::codecForName("GBK");
}
} // namespace

QString StoredName(const std::uint8_t* field)
{
    // The extra zero byte ends the string even when all 32 field bytes are used.
    char name[kNameFieldBytes + 1] = {};
    std::memcpy(name, field, kNameFieldBytes);
    return OxelGUIToolkit::ConvertToUnicode(name, Gbk());
}

void StoreName(const QString& text, std::uint8_t* field)
{
    std::string bytes;
    // Tries ever shorter prefixes until one fits. 17 Chinese characters of two bytes each need 34
    // bytes, so the next try keeps 16, exactly 32 bytes.
    for (int length = text.size(); length > 0; --length)
    {
        // A cut here would split a surrogate pair.
        if (text.at(length - 1).isHighSurrogate())
        {
            continue;
        }
        bytes = OxelGUIToolkit::ConvertFromUnicode(text.left(length), Gbk());
        if (bytes.size() <= kNameFieldBytes)
        {
            break;
        }
        // Forgets the oversized try, so that text with no fitting prefix leaves an all-zero field.
        bytes.clear();
    }
    std::memset(field, 0, kNameFieldBytes);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), kNameFieldBytes));
}
} // namespace EventPage
