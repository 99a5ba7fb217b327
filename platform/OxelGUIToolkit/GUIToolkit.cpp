/*
 * Free helper functions for the rest of the toolkit: program paths, text conversion, checks of
 * typed addresses, window lookup, waiting and size texts. Two values are shared by the whole
 * process: the target path override, guarded by a mutex, and the GUI codec, an atomic pointer.
 * Text conversions without a codec of their own use the GUI codec, and UTF-8 until
 * InitGuiTextCodec has set one. The IPv4 and net mask checks all go through ParseIp4Value.
 */
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/SimHooks.h>

#include <Tamber/FileUtil.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>

namespace
{
QMutex& TargetMutex()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static QMutex mutex;
    return mutex;
}

QString& TargetOverride()
{
    static QString path;
    return path;
}

std::atomic<QTextCodec*>& GuiCodec()
{
    static std::atomic<QTextCodec*> codec{nullptr};
    return codec;
}

// 0 to 255 as written by people: decimal, no sign, no leading zero.
bool ParseIp4Part(const QString& part, unsigned int& value)
{
    // The limit of three digits also keeps the sum below at 999 or less, so it cannot overflow.
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
    {
        return false;
    }
    value = 0;
    for (const QChar c : part)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        {
            return false;
        }
        value = value * 10 + static_cast<unsigned int>(c.unicode() - '0');
    }
    return value <= 255;
}

bool ParseIp4Value(const QString& text, unsigned int& address)
{
    // Empty parts are kept by the split, so "1..2.3" has four parts and fails on the empty one.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
    {
        return false;
    }
    address = 0;
    for (const QString& part : parts)
    {
        unsigned int value = 0;
        if (!ParseIp4Part(part, value))
        {
            return false;
        }
        address = (address << 8) | value;
    }
    return true;
}

QString WithFinalSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
    {
        path += QLatin1Char('/');
    }
    return path;
}
} // namespace

namespace OxelGUIToolkit
{
QString GetTargetPath()
{
    {
        // The override is copied under the lock; the lock is released before the program's folder
        // is looked up.
        QMutexLocker lock(&TargetMutex());
        if (!TargetOverride().isEmpty())
        {
            return TargetOverride();
        }
    }
    return WithFinalSlash(QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8()));
}

void SetTargetPath(const QString& path)
{
    QMutexLocker lock(&TargetMutex());
    // An empty path removes the override, and GetTargetPath goes back to the program's folder. Any
    // other path gets a final slash, because GetTargetPathFile simply appends the name.
    TargetOverride() = path.isEmpty() ? QString() : WithFinalSlash(path);
}

QString GetTargetPathFile(const QString& name)
{
    if (QDir::isAbsolutePath(name))
    {
        return name;
    }
    return GetTargetPath() + name;
}

std::string ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    // The caller's codec comes first, then the GUI codec, then UTF-8.
    if (codec == nullptr)
    {
        codec = GetGuiTextCodec();
    }
    return (codec != nullptr ? codec->fromUnicode(text) : text.toUtf8()).toStdString();
}

QString ConvertToUnicode(const char* text, QTextCodec* codec)
{
    if (text == nullptr)
    {
        return QString();
    }
    if (codec == nullptr)
    {
        codec = GetGuiTextCodec();
    }
    return codec != nullptr ? codec->toUnicode(text) : QString::fromUtf8(text);
}

void InitGuiTextCodec(QTextCodec* codec)
{
    // Null is ignored, so a codec once set cannot be unset here.
    if (codec == nullptr)
    {
        return;
    }
    GuiCodec().store(codec);
    // This also changes Qt's own local 8-bit conversions, such as QString::toLocal8Bit.
    QTextCodec::setCodecForLocale(codec);
}

QTextCodec* GetGuiTextCodec()
{
    return GuiCodec().load();
}

// Types 1 to 6 pick a name from the table, and 7 to 21 map to ISO-8859-1 to ISO-8859-15, so 9
// gives ISO-8859-3. Any other type, or a name Qt has no codec for, yields the GUI codec, which may
// be null.
QTextCodec* GetDeviceCodec(int encodingType)
{
    static const char* const kNames[] = {"GB2312", "GBK", "Big5", "Shift_JIS", "EUC-KR", "UTF-8"};
    QTextCodec* codec = nullptr;
    if (encodingType >= 1 && encodingType <= 6)
    {
        codec = QTextCodec::codecForName(kNames[encodingType - 1]);
    }
    else if (encodingType >= 7 && encodingType <= 21)
    {
        codec = QTextCodec::codecForName(QByteArray("ISO-8859-") + QByteArray::number(encodingType - 6));
    }
    return codec != nullptr ? codec : GetGuiTextCodec();
}

void InitGuiLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
}

bool ParseIp4(const QString& text)
{
    unsigned int address = 0;
    return ParseIp4Value(text, address);
}

QString IPToFullString(const QString& text)
{
    if (!ParseIp4(text))
    {
        return text;
    }
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString& part : parts)
    {
        part = part.rightJustified(3, QLatin1Char('0'));
    }
    return parts.join(QLatin1Char('.'));
}

bool ParseIpv6(const QString& text)
{
    // inet_pton reads the whole text; a NUL inside it or a non-ASCII character would cut or bend it.
    if (text.isEmpty() || text.size() > 45 || text.contains(QChar(0)))
    {
        return false;
    }
    for (const QChar c : text)
    {
        if (c.unicode() > 0x7f)
        {
            return false;
        }
    }
    in6_addr address{};
    return inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1;
}

bool IsNetMask(const QString& text)
{
    unsigned int mask = 0;
    // A mask of all zeros is refused here, as the bit test below would accept it.
    if (!ParseIp4Value(text, mask) || mask == 0)
    {
        return false;
    }
    // Ones then zeros: the inverted mask plus one is a power of two.
    const unsigned int hostBits = ~mask;
    return (hostBits & (hostBits + 1)) == 0;
}

// Refuses text with a single quote or a control character, which includes tabs and line breaks;
// empty text passes.
bool IsInputValid(const QString& text)
{
    for (const QChar c : text)
    {
        if (c == QLatin1Char('\'') || c.category() == QChar::Other_Control)
        {
            return false;
        }
    }
    return true;
}

// Walks up from the widget itself to the nearest window that is not of the skipped class or
// derived from it; null when there is none.
QWidget* GetIndependentWindow(QWidget* widget, const char* skipClass)
{
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget())
    {
        if (current->isWindow() && (skipClass == nullptr || !current->inherits(skipClass)))
        {
            return current;
        }
    }
    return nullptr;
}

QWidget* GetParentWindow(QObject* object)
{
    // The search starts at the object itself and climbs through plain QObjects until it meets a
    // widget; without one the active window is returned, which may be null.
    for (QObject* current = object; current != nullptr; current = current->parent())
    {
        if (current->isWidgetType())
        {
            // A pop-up menu closes as soon as its dialog opens: the window it was opened from is meant.
            QWidget* window = static_cast<QWidget*>(current)->window();
            // A loop, because a pop-up can itself be opened from another pop-up, as with submenus.
            while (window->windowType() == Qt::Popup && window->parentWidget() != nullptr)
            {
                window = window->parentWidget()->window();
            }
            return window;
        }
    }
    return QApplication::activeWindow();
}

QStringList GetDragFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls())
    {
        return files;
    }
    for (const QUrl& url : data->urls())
    {
        if (url.isLocalFile())
        {
            files << url.toLocalFile();
        }
    }
    return files;
}

// Waits while keeping the GUI alive. On the GUI thread event handlers run inside this call, so the
// caller's state may have changed when it returns.
void qWait(int ms)
{
    const int longest = OxelGUIToolkitSim::Hooks::LongestWait();
    // A positive hook value caps the wait; zero or less leaves it as asked.
    if (longest > 0)
    {
        ms = std::min(ms, longest);
    }
    QDeadlineTimer deadline(ms < 0 ? 0 : ms);
    // The body runs at least once, so even a wait of 0 ms delivers pending events on the GUI
    // thread.
    do
    {
        // Off the GUI thread it only waits: a worker has no events of its own to deliver.
        if (QCoreApplication::instance() != nullptr &&
            QThread::currentThread() == QCoreApplication::instance()->thread())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
        {
            break;
        }
        // Sleeps in slices of at most 10 ms, so events are looked at again soon and the deadline
        // is not overshot by a long sleep.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(remaining, 10)));
    } while (!deadline.hasExpired());
}

// Blocks the thread without handling events and, unlike qWait, is not shortened by the hook.
void qSleep(int ms)
{
    if (ms > 0)
    {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

// Divides by 1024 until the value is below 1024 or the last unit is reached: 1536 with one decimal
// gives "1.5 KB", and sizes past 1024 TB stay in TB. Plain bytes are written without decimals, and
// a negative count of decimals is taken as 0.
QString GetFileSize(unsigned long long bytes, const QString& suffix, int decimals)
{
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    if (bytes < 1024)
    {
        return QString::number(bytes) + QStringLiteral(" B") + suffix;
    }
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < sizeof(kUnits) / sizeof(kUnits[0]))
    {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', std::max(decimals, 0)) + QLatin1Char(' ') + QLatin1String(kUnits[unit]) + suffix;
}
} // namespace OxelGUIToolkit
