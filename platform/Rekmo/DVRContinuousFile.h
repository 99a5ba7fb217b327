#pragma once
// A recorder's record file (kind 1).

#include <Rekmo/PlaybackFile.h>

namespace Rekmo
{
class CDVRContinuousFile : public CContinuousFile<1>
{
public:
    using CContinuousFile<1>::CContinuousFile;

protected:
    CPlaybackFile* Copy() const override { return new CDVRContinuousFile(*this); }
};
} // namespace Rekmo
