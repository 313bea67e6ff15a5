#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

struct ParticipantReport;
class QIODevice;
struct WriteFault;

// Draws a participant report into a PDF: vector plots with titled axes, in black,
// white and greys only, so that it reads the same printed in black and white.
namespace ReportWriter {

// A text as drawn, in points from the top left corner of its page: the room it was
// given and the box its letters take.
struct DrawnText
{
    int page = 0; // from 0
    QRectF room;
    QRectF box;
    QString text;
};

// Writes the report to `path` whole or not at all; false with `error` set when the
// file could not be written. `fault` is a test seam (OutputFile).
bool write(const ParticipantReport &report, const QString &path, QString *error,
           WriteFault *fault = nullptr);

// Draws the report as a PDF into an open device; `texts`, when given, receives every
// text drawn, for checking the layout.
bool draw(const ParticipantReport &report, QIODevice *device, QVector<DrawnText> *texts = nullptr);

// The size of a report page, in points.
QSizeF pageSize();

} // namespace ReportWriter
