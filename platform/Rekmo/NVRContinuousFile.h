#pragma once
// A network recorder's record file (kind 5).

#include <Rekmo/PlaybackFile.h>

namespace Rekmo
{
class CNVRContinuousFile : public CContinuousFile<5>
{
public:
    using CContinuousFile<5>::CContinuousFile;

protected:
    CPlaybackFile* Copy() const override { return new CNVRContinuousFile(*this); }
};
} // namespace Rekmo
