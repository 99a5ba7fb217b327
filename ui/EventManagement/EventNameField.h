#pragma once
// The 32-byte GBK name fields of the device records the event pages edit.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace EventPage
{
constexpr std::size_t kNameFieldBytes = 32;

// The field's text up to its first NUL, or all 32 bytes without one.
QString StoredName(const std::uint8_t* field);
// The longest run of whole characters whose GBK bytes fit the field, zero-filled: the device never gets half a
// character.
void StoreName(const QString& text, std::uint8_t* field);
} // namespace EventPage
