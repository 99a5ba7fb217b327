#pragma once

// A client a test starts takes the toolkit's waits (OxelGUIToolkit::qWait) for at most this long, through the
// stand-in's TESSEL_SIM_LONGEST_WAIT_MS: the splash's three half-second pauses and the searches' half-second poll
// steps shrink, while the shorter steps that count time (the stream server's 50 ms passes, the wheel's 100 ms
// zoom step) keep their lengths. What a client waits for stays the same.
namespace tessel::test
{
inline constexpr const char* kClientWaitVariable = "TESSEL_SIM_LONGEST_WAIT_MS";
inline constexpr const char* kClientLongestWaitMs = "100";
} // namespace tessel::test
