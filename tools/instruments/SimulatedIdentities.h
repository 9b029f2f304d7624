#pragma once

#include <QByteArray>

// Who the simulated instruments are: the phone that the phone tool plays and the firmware that the instruments
// run. The sample data is written from the same values, so that its fault codes cover the phone's panic and
// its firmware files find the instruments up to date.

namespace SimulatedPhone {

// The phone's board code, in capitals as a phone prints it in its boot log.
inline constexpr char BoardCode[] = "D321AP";
// The panic it restarts with, over and over.
inline constexpr char Panic[] = "pmu: PMU_VBAT undervoltage event";
// The two texts that a fault code finds in order in that panic's normalised line (small letters and digits).
inline constexpr char PanicMatch[] = "pmu vbat";
inline constexpr char PanicMatch2[] = "undervoltage";

} // namespace SimulatedPhone

namespace SimulatedFirmware {

// The version every simulated instrument runs, and the one of an image a step newer.
inline constexpr char Version[] = "V1.0.3";
inline constexpr char NextVersion[] = "V1.0.4";

// An instrument's answer to the version question, which a firmware image may carry whole as its version text.
inline QByteArray versionReply(const QByteArray &model, const QByteArray &version)
{
    return "KOLV_" + model + "_Version_" + version;
}

} // namespace SimulatedFirmware
