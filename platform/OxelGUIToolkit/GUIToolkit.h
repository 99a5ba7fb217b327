#pragma once
// Application target folder and conversions between local 8-bit text and Unicode.

#include <QtCore/QString>

#include <string>

class QTextCodec;

namespace OxelGUIToolkit
{
// The application target folder, ending in '/' (the executable's folder unless pointed elsewhere).
QString GetTargetPath();
// Points the target folder elsewhere (a final '/' is added when missing); empty restores the default.
void SetTargetPath(const QString& path);
// The full path of a file in the target folder; an absolute path comes back unchanged.
QString GetTargetPathFile(const QString& name);

// With no codec the toolkit's local 8-bit encoding, UTF-8, is used.
std::string ConvertFromUnicode(const QString& text, QTextCodec* codec = nullptr);
QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);
} // namespace OxelGUIToolkit
