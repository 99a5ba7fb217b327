/*
 * Makes the players for alarm sounds: a factory set through SetFactory is asked first, and without
 * one a QSound plays the file.
 */
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"

#include <QtMultimedia/QSound>

namespace Tessel
{
namespace
{
class CQSoundAlarmSound final : public CAlarmSound
{
public:
    explicit CQSoundAlarmSound(const QString& path) : m_sound(path) {}
    void Play() override { m_sound.play(); }
    void Stop() override { m_sound.stop(); }

private:
    QSound m_sound;
};

CAlarmSound::Factory& CurrentFactory()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static CAlarmSound::Factory factory;
    return factory;
}
} // namespace

CAlarmSound::~CAlarmSound() = default;

std::unique_ptr<CAlarmSound> CAlarmSound::Create(const QString& path)
{
    if (CurrentFactory())
    {
        return CurrentFactory()(path);
    }
    return std::make_unique<CQSoundAlarmSound>(path);
}

void CAlarmSound::SetFactory(Factory factory)
{
    CurrentFactory() = std::move(factory);
}
} // namespace Tessel
