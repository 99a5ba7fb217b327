#pragma once
// A network storage file (kind 4).

#include <Rekmo/PlaybackFile.h>

namespace Rekmo
{
class CNASContinuousFile : public CContinuousFile<4>
{
public:
    using CContinuousFile<4>::CContinuousFile;

protected:
    CPlaybackFile* Copy() const override { return new CNASContinuousFile(*this); }
};
} // namespace Rekmo
