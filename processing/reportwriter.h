#pragma once

#include <QString>

struct ParticipantReport;
class QIODevice;
struct WriteFault;

// Draws a participant report into a PDF: vector plots with titled axes, in black,
// white and greys only, so that it reads the same printed in black and white.
namespace ReportWriter {

// Writes the report to `path` whole or not at all; false with `error` set when the
// file could not be written. `fault` is a test seam (OutputFile).
bool write(const ParticipantReport &report, const QString &path, QString *error,
           WriteFault *fault = nullptr);

// Draws the report as a PDF into an open device.
bool draw(const ParticipantReport &report, QIODevice *device);

} // namespace ReportWriter
