#pragma once
// The intelligent-alarm information of a channel record. The alarm centre reads nothing of it; the
// analysis factories give it its fields.

namespace tessel
{
struct IntelAlarmInfoStruct
{
};
} // namespace tessel
