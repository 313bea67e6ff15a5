#include "processing/reportwriter.h"

#include "processing/outputfile.h"
#include "processing/reportmodel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The page is laid out in points: the writer's resolution makes one unit one point.
constexpr int PointsPerInch = 72;
constexpr double Margin = 42;
constexpr double ChartHeight = 200;
constexpr double ChartGap = 12;

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportWriter", text);
}

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Hinting would snap widths to whole points; the PDF keeps exact outlines.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters for searching and copying the text out of the
    // PDF (the Latin texts here need no other shaping).
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Steps of 1, 2 or 5 times a power of ten, about `count` of them up to `top`.
double niceStep(double top, int count)
{
    if (top <= 0)
        return 1;
    const double rough = top / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

QString tickText(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step)));
    return QLocale::c().toString(value, 'f', decimals);
}

// Fills told apart without colour: black, white, grey.
QBrush barBrush(int series)
{
    switch (series % 3) {
    case 0:
        return QBrush(Qt::black);
    case 1:
        return QBrush(Qt::white);
    default:
        return QBrush(QColor(150, 150, 150));
    }
}

void drawMarker(QPainter &painter, const QPointF &at, int series, double size = 2.4)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    switch (series % 3) {
    case 0:
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, size, size);
        break;
    case 1:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size));
        break;
    default:
        painter.drawLine(at + QPointF(-size, -size), at + QPointF(size, size));
        painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
        break;
    }
    painter.restore();
}

class Document
{
public:
    Document(QPainter &painter, QPdfWriter &writer) : m_painter(painter), m_writer(writer)
    {
        m_width = writer.width();
        m_bottom = writer.height();
    }

    double width() const { return m_width; }
    double height() const { return m_bottom; }

    void ensureSpace(double height)
    {
        if (m_y + height > m_bottom && m_y > 0)
            newPage();
    }

    void newPage()
    {
        m_writer.newPage();
        m_y = 0;
    }

    void skip(double height) { m_y += height; }

    // Wrapped text over the page width (less `indent`); returns its height.
    double paragraph(const QString &text, const QFont &f, double indent = 0, bool framed = false)
    {
        m_painter.setFont(f);
        const double inner = framed ? 6 : 0;
        const QRectF room(indent + inner, 0, m_width - indent - 2 * inner, 1e6);
        const QRectF needed = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        const double height = needed.height() + 2 * inner;
        ensureSpace(height);
        if (framed) {
            m_painter.setPen(QPen(Qt::black, 1.2));
            m_painter.setBrush(QColor(235, 235, 235));
            m_painter.drawRect(QRectF(indent, m_y, m_width - indent, height));
        }
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(indent + inner, m_y + inner, room.width(), needed.height()),
                           Qt::TextWordWrap, text);
        m_y += height;
        return height;
    }

    void details(const QList<QPair<QString, QString>> &lines)
    {
        const QFont label = font(10, true);
        const QFont value = font(10);
        double labelWidth = 0;
        for (const auto &line : lines)
            labelWidth = std::max(
                labelWidth,
                QFontMetricsF(label, &m_writer).horizontalAdvance(line.first + QLatin1Char(':')));
        const double lineHeight = QFontMetricsF(value, &m_writer).height() + 2;
        for (const auto &line : lines) {
            ensureSpace(lineHeight);
            m_painter.setPen(Qt::black);
            m_painter.setFont(label);
            m_painter.drawText(QRectF(0, m_y, labelWidth, lineHeight), Qt::AlignLeft,
                               line.first + QLatin1Char(':'));
            m_painter.setFont(value);
            m_painter.drawText(QRectF(labelWidth + 8, m_y, m_width - labelWidth - 8, lineHeight),
                               Qt::AlignLeft, line.second);
            m_y += lineHeight;
        }
    }

    void table(const ReportTable &table)
    {
        if (table.columns.isEmpty())
            return;
        const int count = table.columns.size();
        const QFont head = font(8.5, true);
        const QFont body = font(8.5);
        const QFontMetricsF headMetrics(head, &m_writer);
        const QFontMetricsF bodyMetrics(body, &m_writer);
        const double pad = 8;

        // Each column as wide as its widest value or the longest word of its title, then
        // grown towards its whole title while the page has room.
        QVector<double> widths(count, 0);
        QVector<double> wanted(count, 0);
        for (int i = 0; i < count; ++i) {
            for (const QString &word : table.columns.at(i).split(QLatin1Char(' ')))
                widths[i] = std::max(widths[i], headMetrics.horizontalAdvance(word));
            for (const QStringList &row : table.rows)
                widths[i] = std::max(widths[i], bodyMetrics.horizontalAdvance(row.value(i)));
            widths[i] += pad;
            wanted[i] =
                std::max(widths[i], headMetrics.horizontalAdvance(table.columns.at(i)) + pad);
        }
        double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (int i = 0; i < count && total < m_width; ++i) {
            const double grow = std::min(wanted[i] - widths[i], m_width - total);
            widths[i] += grow;
            total += grow;
        }
        if (total > m_width) {
            for (double &w : widths)
                w *= m_width / total;
            total = m_width;
        }

        double headHeight = 0;
        for (int i = 0; i < count; ++i)
            headHeight =
                std::max(headHeight, headMetrics
                                         .boundingRect(QRectF(0, 0, widths[i] - pad, 1e4),
                                                       Qt::TextWordWrap, table.columns.at(i))
                                         .height());
        headHeight += 4;
        const double rowHeight = bodyMetrics.height() + 4;

        auto alignment = [](int column) {
            return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        };
        auto drawHead = [&] {
            m_painter.setFont(head);
            m_painter.setPen(Qt::black);
            double x = 0;
            for (int i = 0; i < count; ++i) {
                m_painter.drawText(QRectF(x + pad / 2, m_y, widths[i] - pad, headHeight),
                                   alignment(i) | Qt::TextWordWrap, table.columns.at(i));
                x += widths[i];
            }
            m_y += headHeight;
            m_painter.setPen(QPen(Qt::black, 0.8));
            m_painter.drawLine(QPointF(0, m_y), QPointF(total, m_y));
        };

        ensureSpace(headHeight + 2 * rowHeight);
        drawHead();
        for (int r = 0; r < table.rows.size(); ++r) {
            if (m_y + rowHeight > m_bottom) {
                newPage();
                drawHead();
            }
            if (r % 2 == 1) {
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(QColor(238, 238, 238));
                m_painter.drawRect(QRectF(0, m_y, total, rowHeight));
            }
            m_painter.setFont(body);
            m_painter.setPen(Qt::black);
            double x = 0;
            for (int i = 0; i < count; ++i) {
                m_painter.drawText(QRectF(x + pad / 2, m_y, widths[i] - pad, rowHeight),
                                   alignment(i), table.rows.at(r).value(i));
                x += widths[i];
            }
            m_y += rowHeight;
        }
        m_painter.setPen(QPen(Qt::black, 0.8));
        m_painter.drawLine(QPointF(0, m_y), QPointF(total, m_y));
    }

    void chart(const ReportChart &chart)
    {
        ensureSpace(ChartHeight);
        drawChart(QRectF(0, m_y, m_width, ChartHeight), chart);
        m_y += ChartHeight;
    }

private:
    void drawChart(const QRectF &area, const ReportChart &chart);

    QPainter &m_painter;
    QPdfWriter &m_writer;
    double m_width = 0;
    double m_bottom = 0;
    double m_y = 0;
};

void Document::drawChart(const QRectF &area, const ReportChart &chart)
{
    QPainter &p = m_painter;
    p.save();
    const QFont titleFont = font(9.5, true);
    const QFont small = font(7.5);
    const QFont axisFont = font(8);
    const QFontMetricsF smallMetrics(small, &m_writer);
    const bool bars = chart.kind == ReportChart::Kind::Bars;
    const bool marks = bars && !chart.marks.isEmpty();

    p.setPen(Qt::black);
    p.setFont(titleFont);
    p.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft, chart.title);

    // The legend, right below the title.
    p.setFont(small);
    double x = area.left();
    const double legendY = area.top() + 16;
    auto legendEntry = [&](const QString &name, auto drawSymbol) {
        drawSymbol(QPointF(x + 5, legendY + 5));
        p.setPen(Qt::black);
        const double w = smallMetrics.horizontalAdvance(name);
        p.drawText(QRectF(x + 13, legendY, w + 2, 10), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 13 + w + 14;
    };
    for (int s = 0; s < chart.series.size(); ++s) {
        legendEntry(chart.series.at(s).name, [&](const QPointF &at) {
            if (bars) {
                p.setPen(QPen(Qt::black, 0.8));
                p.setBrush(barBrush(s));
                p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
            } else {
                drawMarker(p, at, s);
            }
        });
    }
    if (marks) {
        legendEntry(chart.marksTitle + QStringLiteral(": ") +
                        QCoreApplication::translate("ReportWriter", "yes"),
                    [&](const QPointF &at) { drawMarker(p, at, 0, 3); });
        legendEntry(chart.marksTitle + QStringLiteral(": ") +
                        QCoreApplication::translate("ReportWriter", "no"),
                    [&](const QPointF &at) {
                        p.setPen(QPen(Qt::black, 0.8));
                        p.setBrush(Qt::white);
                        p.drawEllipse(at, 3.0, 3.0);
                    });
    }

    const double marksHeight = marks ? 12 : 0;
    const QRectF plot(area.left() + 52, area.top() + 34, area.width() - 62,
                      area.height() - 34 - 32 - marksHeight);

    // The y axis starts at 0.
    double top = 0;
    bool any = false;
    for (const ChartSeries &series : chart.series) {
        for (double v : series.values) {
            if (!std::isnan(v)) {
                top = std::max(top, v);
                any = true;
            }
        }
        for (const QPointF &point : series.points) {
            top = std::max(top, point.y());
            any = true;
        }
    }
    double yStep;
    if (chart.yMaximum > 0) {
        top = chart.yMaximum;
        yStep = niceStep(top, 5);
    } else {
        yStep = niceStep(std::max(top, 1.0), 5);
        // Room above the highest bar for its value.
        top = std::max(yStep, std::ceil(top * 1.08 / yStep) * yStep);
    }
    auto yAt = [&](double v) {
        return plot.bottom() - v / top * plot.height();
    };

    p.setFont(small);
    for (double v = 0; v <= top + yStep / 2; v += yStep) {
        const double y = yAt(v);
        p.setPen(QPen(QColor(200, 200, 200), 0.5));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left() - 40, y - 6, 36, 12), Qt::AlignRight | Qt::AlignVCenter,
                   tickText(v, yStep));
    }

    const double labelsTop = plot.bottom() + 3;
    if (bars) {
        const int n = chart.categories.size();
        const int seriesCount = std::max(1, int(chart.series.size()));
        const double slot = n > 0 ? plot.width() / n : plot.width();
        const double group = std::min(slot * 0.75, seriesCount * 56.0);
        const double barWidth = group / seriesCount;
        const bool valueLabels = n * seriesCount <= 16;
        for (int c = 0; c < n; ++c) {
            const double left = plot.left() + c * slot + (slot - group) / 2;
            for (int s = 0; s < chart.series.size(); ++s) {
                const double v = chart.series.at(s).values.value(c, std::nan(""));
                if (std::isnan(v))
                    continue;
                const QRectF bar(left + s * barWidth, yAt(v), barWidth, plot.bottom() - yAt(v));
                p.setPen(QPen(Qt::black, 0.8));
                p.setBrush(barBrush(s));
                p.drawRect(bar);
                if (valueLabels) {
                    p.setPen(Qt::black);
                    p.setFont(small);
                    p.drawText(
                        QRectF(bar.left() - 10, bar.top() - 11, bar.width() + 20, 10),
                        Qt::AlignHCenter | Qt::AlignBottom,
                        QLocale::c().toString(v, 'f', v == std::floor(v) || v >= 100 ? 0 : 1));
                }
            }
        }
        // Every k-th category label, so that the labels never run into each other.
        double widest = 0;
        for (const QString &label : chart.categories)
            widest = std::max(widest, smallMetrics.horizontalAdvance(label));
        const int every = std::max(1, int(std::ceil((widest + 4) / slot)));
        p.setPen(Qt::black);
        p.setFont(small);
        for (int c = 0; c < n; c += every) {
            const double centre = plot.left() + (c + 0.5) * slot;
            p.drawText(QRectF(centre - slot * every / 2, labelsTop, slot * every, 11),
                       Qt::AlignHCenter | Qt::AlignTop, chart.categories.at(c));
        }
        if (marks) {
            const double y = labelsTop + 16;
            p.drawText(QRectF(area.left(), y - 6, 48, 12), Qt::AlignRight | Qt::AlignVCenter,
                       chart.marksTitle);
            for (int c = 0; c < n && c < chart.marks.size(); ++c) {
                const QPointF at(plot.left() + (c + 0.5) * slot, y);
                if (chart.marks.at(c)) {
                    drawMarker(p, at, 0, 3);
                } else {
                    p.setPen(QPen(Qt::black, 0.8));
                    p.setBrush(Qt::white);
                    p.drawEllipse(at, 3.0, 3.0);
                }
            }
        }
    } else {
        const double right = std::max(1.0, chart.xMaximum);
        const double xStep = niceStep(right, 8);
        auto xAt = [&](double v) {
            return plot.left() + v / right * plot.width();
        };
        p.setFont(small);
        for (double v = 0; v <= right + xStep / 2; v += xStep) {
            const double xx = xAt(std::min(v, right));
            p.setPen(QPen(Qt::black, 0.8));
            p.drawLine(QPointF(xx, plot.bottom()), QPointF(xx, plot.bottom() + 3));
            p.drawText(QRectF(xx - 20, labelsTop + 1, 40, 11), Qt::AlignHCenter | Qt::AlignTop,
                       tickText(v, xStep));
        }
        p.setClipRect(plot.adjusted(-4, -4, 4, 4));
        for (int s = 0; s < chart.series.size(); ++s) {
            for (const QPointF &point : chart.series.at(s).points)
                drawMarker(p, QPointF(xAt(point.x()), yAt(point.y())), s);
        }
        p.setClipping(false);
    }

    if (!any) {
        p.setPen(Qt::black);
        p.setFont(axisFont);
        p.drawText(plot, Qt::AlignCenter,
                   QCoreApplication::translate("ReportWriter", "No values to show"));
    }

    // Axes and their titles.
    p.setPen(QPen(Qt::black, 0.9));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setFont(axisFont);
    p.drawText(QRectF(plot.left(), area.bottom() - 13, plot.width(), 12),
               Qt::AlignHCenter | Qt::AlignBottom, chart.xTitle);
    // A long title shrinks to the height of the plot.
    QFont yFont = axisFont;
    while (QFontMetricsF(yFont, &m_writer).horizontalAdvance(chart.yTitle) > plot.height() + 30 &&
           yFont.pointSizeF() > 5.5)
        yFont.setPointSizeF(yFont.pointSizeF() - 0.5);
    p.setFont(yFont);
    p.translate(area.left() + 1, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2 - 30, 0, plot.height() + 60, 12),
               Qt::AlignHCenter | Qt::AlignTop, chart.yTitle);
    p.restore();
}

} // namespace

namespace ReportWriter {

bool draw(const ParticipantReport &report, QIODevice *device)
{
    QPdfWriter writer(device);
    writer.setResolution(PointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(Margin, Margin, Margin, Margin),
                                     QPageLayout::Point));
    writer.setCreator(QStringLiteral("Zuvuzizov"));
    writer.setTitle(tr("Participant %1").arg(report.userId));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Document doc(painter, writer);

    doc.paragraph(tr("Participant %1").arg(report.userId), font(18, true));
    doc.skip(6);
    doc.details(report.details);
    if (!report.note.isEmpty()) {
        doc.skip(6);
        doc.paragraph(report.note, font(9.5, true), 0, true);
    }

    for (const ReportSection &section : report.sections) {
        doc.skip(16);
        // A heading stays with its table, when the two fit on a page at all.
        doc.ensureSpace(
            std::min(doc.height() * 0.9, 70 + 26 + section.measures.rows.size() * 14.5));
        doc.paragraph(section.title, font(14, true));
        doc.skip(2);
        QString info = section.when;
        if (!section.age.isEmpty())
            info += QStringLiteral("  \u00b7  ") + tr("age %1").arg(section.age);
        doc.paragraph(info, font(9));
        doc.paragraph(tr("File: %1").arg(section.fileName), font(8));
        if (!section.warning.isEmpty()) {
            doc.skip(4);
            doc.paragraph(tr("Warning: %1").arg(section.warning), font(9.5, true), 0, true);
        }
        doc.skip(8);
        doc.table(section.measures);
        for (const ReportChart &chart : section.charts) {
            doc.skip(ChartGap);
            doc.chart(chart);
        }
    }
    return painter.end();
}

bool write(const ParticipantReport &report, const QString &path, QString *error, WriteFault *fault)
{
    // Drawn whole in memory first: the PDF writer does not say when a write of the
    // device fails, and a report is small. The file then goes out in one checked write.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!draw(report, &buffer)) {
        if (error)
            *error = tr("The report could not be drawn.");
        return false;
    }
    buffer.close();
    return OutputFile::writeWhole(path, pdf, error, fault);
}

} // namespace ReportWriter
