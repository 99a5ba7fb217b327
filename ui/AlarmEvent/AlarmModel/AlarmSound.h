#pragma once
// The one seam through which the alarm list plays a sound file once: the client plays it with QSound, a test
// puts a recorder in its place.

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Tessel
{
class CAlarmSound
{
public:
    using Factory = std::function<std::unique_ptr<CAlarmSound>(const QString& path)>;

    virtual ~CAlarmSound();
    // One pass; an empty path plays nothing.
    virtual void Play() = 0;
    virtual void Stop() = 0;

    static std::unique_ptr<CAlarmSound> Create(const QString& path);
    // An empty factory gives QSound back. GUI thread only.
    static void SetFactory(Factory factory);
};
} // namespace Tessel
