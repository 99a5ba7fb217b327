#pragma once
// Toolkit functions: the application target folder, conversions between local 8-bit text and Unicode, the
// toolkit's codec and locale, text checks of addresses and input, window look-ups and waits.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

class QLocale;
class QMimeData;
class QObject;
class QTextCodec;
class QWidget;

namespace OxelGUIToolkit
{
// The application target folder, ending in '/' (the executable's folder unless pointed elsewhere).
QString GetTargetPath();
// Points the target folder elsewhere (a final '/' is added when missing); empty restores the default.
void SetTargetPath(const QString& path);
// The full path of a file in the target folder; an absolute path comes back unchanged.
QString GetTargetPathFile(const QString& name);

// With no codec the toolkit's codec is used: the one given to InitGuiTextCodec, UTF-8 until then.
std::string ConvertFromUnicode(const QString& text, QTextCodec* codec = nullptr);
QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);

// The codec of the conversions above (null keeps the current one); also Qt's codec for the locale.
void InitGuiTextCodec(QTextCodec* codec);
QTextCodec* GetGuiTextCodec();
// The codec of a device's character encoding type (1 GB2312, 2 GBK, 3 BIG5, 4 Shift_JIS, 5 EUC-KR, 6 UTF-8,
// 7 to 21 ISO-8859-1 to ISO-8859-15); the toolkit's codec for any other type or one this machine lacks.
QTextCodec* GetDeviceCodec(int encodingType);
// The locale of the toolkit's widgets (Qt's default locale).
void InitGuiLocale(const QLocale& locale);

// A dotted IPv4 address: four decimal parts 0 to 255 without leading zeros or spaces ("10.0.0.1").
bool ParseIp4(const QString& text);
// A dotted IPv4 address with every part widened to three digits ("10.0.0.9" gives "010.000.000.009"), so that
// addresses sort as numbers when sorted as text; any other text comes back unchanged.
QString IPToFullString(const QString& text);
// An IPv6 address in the text forms of RFC 4291 ("fe80::1", "::ffff:10.0.0.1"), without brackets, zone or prefix.
bool ParseIpv6(const QString& text);
// An IPv4 network mask: an IPv4 address whose bits are 1 to 32 ones followed by zeros ("255.255.255.0").
bool IsNetMask(const QString& text);
// Text that may be stored and sent as typed: no apostrophe and no control character.
bool IsInputValid(const QString& text);

// The window holding `widget`: the nearest window among the widget and its parents that does not inherit
// `skipClass` (for example "QMenu", to pass over pop-up menus); null when there is none.
QWidget* GetIndependentWindow(QWidget* widget, const char* skipClass = nullptr);
// The window to parent dialogs and notices on: the window of the nearest widget among the object and its
// parents, passing over pop-up menus to the window they were opened from, else the active window; may be null.
QWidget* GetParentWindow(QObject* object);

// The local file paths of dropped data (its "text/uri-list"), in order; empty for none or null data.
QStringList GetDragFiles(const QMimeData* data);

// Waits `ms` milliseconds while processing the calling thread's events.
void qWait(int ms);
// Sleeps the calling thread for `ms` milliseconds.
void qSleep(int ms);

// A size for people: bytes below 1 KB as a whole number ("512 B"), larger sizes in KB, MB, GB or TB (steps of
// 1024) with `decimals` places ("1.50 MB"), followed by `suffix`.
QString GetFileSize(unsigned long long bytes, const QString& suffix, int decimals);
} // namespace OxelGUIToolkit
